// AdMobInterstitial: interstitials of one AdMob ad unit. It loads at once,
// reloads after every advert the user closes and after every refused
// showing, and reuses one interstitial object for all loads.
#pragma once

#include <memory>
#include <string>

#include "ads/AdmobData.h"
#include "ads/IInterstitial.h"
#include "platform/AdMobSdk.h"
#include "platform/Events.h"

namespace Quorvin::Monetization {

class AdMobInterstitial : public IInterstitial {
public:
    AdMobInterstitial(platform::AdMobSdk& sdk, const InterstitialAdmobData& data);
    ~AdMobInterstitial() override;
    AdMobInterstitial(const AdMobInterstitial&) = delete;
    AdMobInterstitial& operator=(const AdMobInterstitial&) = delete;

    int Order() const override { return m_order; }
    // Nothing loaded: reloads and returns false. Otherwise shows it.
    bool ShowInterstitial() override;

private:
    void Reload();

    platform::AdMobSdk& m_sdk;
    std::string m_unitId;
    int m_order = 0;
    std::unique_ptr<platform::AdMobInterstitialAd> m_interstitial;
    platform::ListenerKey m_closedKey;
};

}  // namespace Quorvin::Monetization
