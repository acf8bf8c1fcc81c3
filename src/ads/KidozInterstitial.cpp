/*
 * Keeps an interstitial loading ahead of need, with the SDK's closed event and a refused showing
 * both starting the next load.
 */
#include "ads/KidozInterstitial.h"

#include "platform/Log.h"

namespace Quorvin::Monetization {

KidozInterstitial::KidozInterstitial(platform::KidozSdk& sdk, int order) : m_sdk(sdk), m_order(order) {
    platform::Log::Info("load kidoz interstitial");
    m_sdk.LoadInterstitial(false);
    m_closedKey = m_sdk.interstitialClosed.AddListener([this] { m_sdk.LoadInterstitial(false); });
    // Only logs: a failed load is not retried here, but by the next ShowInterstitial that finds
    // nothing ready.
    m_failedKey = m_sdk.interstitialLoadFailed.AddListener([](std::string message) {
        platform::Log::Error("failed to load this moronic kidoz ad");
        platform::Log::Error(message);
    });
}

KidozInterstitial::~KidozInterstitial() {
    // The closed callback captures this and must be gone before the object is.
    m_sdk.interstitialClosed.RemoveListener(m_closedKey);
    m_sdk.interstitialLoadFailed.RemoveListener(m_failedKey);
}

bool KidozInterstitial::ShowInterstitial() {
    platform::Log::Info("show kidoz interstitial");
    if (m_sdk.IsInterstitialLoaded()) {
        m_sdk.ShowInterstitial();
        return true;
    }
    platform::Log::Info("unable to load kidoz interstitial");
    m_sdk.LoadInterstitial(false);
    return false;
}

}  // namespace Quorvin::Monetization
