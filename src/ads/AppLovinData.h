// Settings of the AppLovin interstitial adapter as authored in the editor:
// the SDK key, the show order and whether the provider is made at all.
#pragma once

#include <string>

namespace Quorvin::Monetization {

struct InterstitialAppLovinData {
    std::string m_unitId;  // the SDK key
    int m_showOrder = 0;
    bool m_shouldLoad = false;

    const std::string& UnitId() const { return m_unitId; }

    template <class V>
    void Fields(V& v) {
        v("m_unitId", m_unitId);
        v("m_showOrder", m_showOrder);
        v("m_shouldLoad", m_shouldLoad);
    }
};

}  // namespace Quorvin::Monetization
