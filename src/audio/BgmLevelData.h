// The music playlists: one entry per track (clip name, number of plays,
// fade-in, start delay) and one list of entries per scene index.
#pragma once

#include <string>
#include <utility>
#include <vector>

namespace Quorvin::Audio {

struct BgmLevelData {
    std::string m_name;
    int m_loopCount = 0;  // number of plays, handed to the player as it is
    bool m_isFadeOnStart = false;
    // Despite its name, the delay in seconds before the track starts.
    float m_fadeSpeed = 0;

    BgmLevelData() = default;
    BgmLevelData(std::string name, int loopCount, bool isFadeOnStart, float fadeSpeed)
        : m_name(std::move(name)), m_loopCount(loopCount), m_isFadeOnStart(isFadeOnStart), m_fadeSpeed(fadeSpeed) {}

    template <class V>
    void Fields(V& v) {
        v("m_name", m_name);
        v("m_loopCount", m_loopCount);
        v("m_isFadeOnStart", m_isFadeOnStart);
        v("m_fadeSpeed", m_fadeSpeed);
    }
};

struct BgmLevelsData {
    std::vector<BgmLevelData> m_bgmLevels;  // the playlist of one scene index

    template <class V>
    void Fields(V& v) {
        v("m_bgmLevels", m_bgmLevels);
    }
};

}  // namespace Quorvin::Audio
