// AppLovinInterstitial: interstitials of the AppLovin network. It starts
// the SDK with the app's key, shows only an advert the SDK has ready and
// otherwise asks it to load one for next time.
#pragma once

#include "ads/AppLovinData.h"
#include "ads/IInterstitial.h"
#include "platform/AppLovinSdk.h"

namespace Quorvin::Monetization {

class AdInterstitialManager;

class AppLovinInterstitial : public IInterstitial {
public:
    AppLovinInterstitial(platform::AppLovinSdk& sdk, const InterstitialAppLovinData& data);

    int Order() const override { return m_order; }
    // True only when the SDK had an interstitial ready and shows it.
    bool ShowInterstitial() override;
    void StartInterstitial(AdInterstitialManager& manager);

private:
    platform::AppLovinSdk& m_sdk;
    int m_order = 0;
};

}  // namespace Quorvin::Monetization
