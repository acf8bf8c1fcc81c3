// Settings of the video-ad service adapters as authored in the editor: the
// app's game ids, the show order and whether the providers are made at all.
// The adapters read the Android id.
#pragma once

#include <string>

namespace Quorvin::Monetization {

struct OveloAdData {
    std::string m_gameIdIOS;
    std::string m_gameIdAndroid;
    int m_showOrder = 0;
    bool m_shouldLoad = false;

    const std::string& GameId() const { return m_gameIdAndroid; }

    template <class V>
    void Fields(V& v) {
        v("m_gameIdIOS", m_gameIdIOS);
        v("m_gameIdAndroid", m_gameIdAndroid);
        v("m_showOrder", m_showOrder);
        v("m_shouldLoad", m_shouldLoad);
    }
};

}  // namespace Quorvin::Monetization
