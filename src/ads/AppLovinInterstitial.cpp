#include "ads/AppLovinInterstitial.h"

#include "platform/Log.h"

namespace Quorvin::Monetization {

AppLovinInterstitial::AppLovinInterstitial(platform::AppLovinSdk& sdk, const InterstitialAppLovinData& data)
    : m_sdk(sdk), m_order(data.m_showOrder) {
    platform::Log::Info("init applovin");
    m_sdk.SetSdkKey(data.UnitId());
    m_sdk.InitializeSdk();
}

bool AppLovinInterstitial::ShowInterstitial() {
    platform::Log::Info("show applovin ads intertitial");
    // A showing that cannot happen is reported as such, so that the manager
    // goes on to the next provider.
    if (!m_sdk.HasPreloadedInterstitial()) {
        m_sdk.PreloadInterstitial();
        return false;
    }
    m_sdk.ShowInterstitial();
    return true;
}

void AppLovinInterstitial::StartInterstitial(AdInterstitialManager&) {}

}  // namespace Quorvin::Monetization
