/*
 * Keeps one interstitial stocked: the constructor requests the first ad, closing an ad requests
 * the next, and a failed show requests another.
 */
#include "ads/AdMobInterstitial.h"

#include "platform/Log.h"

namespace Quorvin::Monetization {

AdMobInterstitial::AdMobInterstitial(platform::AdMobSdk& sdk, const InterstitialAdmobData& data)
    : m_sdk(sdk), m_unitId(data.UnitId()), m_order(data.m_showOrder) {
    Reload();
}

AdMobInterstitial::~AdMobInterstitial() {
    if (m_interstitial) m_interstitial->closed.RemoveListener(m_closedKey);
}

void AdMobInterstitial::Reload() {
    platform::Log::Info("load admob ads");
    // Creation and listener registration happen once; later calls only load again, so one close
    // triggers one reload. If creation returned null, the next call retries it.
    if (!m_interstitial) {
        m_interstitial = m_sdk.CreateInterstitial(m_unitId);
        if (!m_interstitial) return;
        m_closedKey = m_interstitial->closed.AddListener([this] { Reload(); });
    }
    m_interstitial->LoadAd();
}

bool AdMobInterstitial::ShowInterstitial() {
    if (!m_interstitial || !m_interstitial->IsLoaded()) {
        // Nothing is ready, so this call only starts a load; a later call can show the ad.
        Reload();
        return false;
    }
    platform::Log::Info("show admob ads");
    m_interstitial->Show();
    return true;
}

}  // namespace Quorvin::Monetization
