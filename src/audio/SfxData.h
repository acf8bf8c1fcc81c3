// SfxData: one sound request as components carry it in scene data: the
// clip name, extra repetitions, fade-in, delay, and whether it must be the
// only player of that clip or should stop that clip instead of playing it.
#pragma once

#include <string>
#include <utility>

namespace Quorvin::Audio {

struct SfxData {
    std::string m_sfxName;  // empty plays nothing
    int m_loopCount = 0;    // extra plays after the first; negative: endless
    bool m_isFadeOnPlay = false;
    float m_delay = 0;  // seconds before the first play
    bool m_shouldUnique = false;
    bool m_shouldStop = false;

    SfxData() = default;
    explicit SfxData(std::string sfxName) : m_sfxName(std::move(sfxName)) {}

    template <class V>
    void Fields(V& v) {
        v("m_sfxName", m_sfxName);
        v("m_loopCount", m_loopCount);
        v("m_isFadeOnPlay", m_isFadeOnPlay);
        v("m_delay", m_delay);
        v("m_shouldUnique", m_shouldUnique);
        v("m_shouldStop", m_shouldStop);
    }
};

}  // namespace Quorvin::Audio
