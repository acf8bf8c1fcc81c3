// KidozInterstitial: interstitials of the Kidoz network, made once the SDK
// has started. It loads at once and after every closed advert, logs failed
// loads, and asks for a load whenever it has nothing to show.
#pragma once

#include "ads/IInterstitial.h"
#include "platform/Events.h"
#include "platform/KidozSdk.h"

namespace Quorvin::Monetization {

class KidozInterstitial : public IInterstitial {
public:
    KidozInterstitial(platform::KidozSdk& sdk, int order);
    ~KidozInterstitial() override;
    KidozInterstitial(const KidozInterstitial&) = delete;
    KidozInterstitial& operator=(const KidozInterstitial&) = delete;

    int Order() const override { return m_order; }
    bool ShowInterstitial() override;

private:
    platform::KidozSdk& m_sdk;
    int m_order = 0;
    platform::ListenerKey m_closedKey;
    platform::ListenerKey m_failedKey;
};

}  // namespace Quorvin::Monetization
