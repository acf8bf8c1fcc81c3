/*
 * Builds the banner from the SDK's start-up callback rather than in the constructor, so every
 * later step checks that m_banner exists.
 */
#include "ads/AdMobBanner.h"

namespace Quorvin::Monetization {

AdMobBanner::AdMobBanner(platform::AdMobSdk& sdk, const BannerAdmobData& data) : m_sdk(sdk), m_unitId(data.UnitId()) {
    // The SDK may finish starting after this banner is gone.
    std::weak_ptr<bool> alive = m_alive;
    m_sdk.Initialize([this, alive] {
        // m_alive holds the sole strong reference, so destroying this object expires the weak copy
        // and the callback never touches a dangling this.
        if (!alive.expired()) CreateBanner();
    });
}

AdMobBanner::~AdMobBanner() {
    if (m_banner) m_banner->loaded.RemoveListener(m_loadedKey);
}

void AdMobBanner::CreateBanner() {
    if (m_banner) return;
    m_banner = m_sdk.CreateBanner(m_unitId);
    if (!m_banner) return;
    // Registered before LoadAd so that the loaded event cannot be missed.
    m_loadedKey = m_banner->loaded.AddListener([this] { m_banner->Show(); });
    m_banner->LoadAd();
}

void AdMobBanner::Show(bool flag) {
    if (!m_banner) return;
    if (flag)
        m_banner->Show();
    else
        m_banner->Hide();
}

}  // namespace Quorvin::Monetization
