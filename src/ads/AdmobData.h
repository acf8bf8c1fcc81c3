// Settings of the AdMob adapters as authored in the editor: ad unit and app
// ids per platform, the show order and whether the provider is made at
// all. The adapters read the Android ids; the iOS ids are carried only.
#pragma once

#include <string>

namespace Quorvin::Monetization {

struct BannerAdmobData {
    std::string m_unitIdIOS;
    std::string m_appIdIOS;
    std::string m_unitIdAndroid;
    std::string m_appIdAndroid;

    const std::string& UnitId() const { return m_unitIdAndroid; }
    const std::string& AppId() const { return m_appIdAndroid; }

    template <class V>
    void Fields(V& v) {
        v("m_unitIdIOS", m_unitIdIOS);
        v("m_appIdIOS", m_appIdIOS);
        v("m_unitIdAndroid", m_unitIdAndroid);
        v("m_appIdAndroid", m_appIdAndroid);
    }
};

struct InterstitialAdmobData {
    std::string m_unitIdIOS;
    std::string m_unitIdAndroid;
    int m_showOrder = 0;
    bool m_shouldLoad = false;

    const std::string& UnitId() const { return m_unitIdAndroid; }

    template <class V>
    void Fields(V& v) {
        v("m_unitIdIOS", m_unitIdIOS);
        v("m_unitIdAndroid", m_unitIdAndroid);
        v("m_showOrder", m_showOrder);
        v("m_shouldLoad", m_shouldLoad);
    }
};

struct RewardAdmobData {
    std::string m_unitIdIOS;
    std::string m_unitIdAndroid;
    int m_showOrder = 0;

    const std::string& UnitId() const { return m_unitIdAndroid; }

    template <class V>
    void Fields(V& v) {
        v("m_unitIdIOS", m_unitIdIOS);
        v("m_unitIdAndroid", m_unitIdAndroid);
        v("m_showOrder", m_showOrder);
    }
};

}  // namespace Quorvin::Monetization
