// OveloAdInterstitial: interstitial videos of the host engine vendor's video-ad
// service. It starts the service if nobody has yet and shows the "video"
// placement when the service has an advert ready.
#pragma once

#include "ads/IInterstitial.h"
#include "ads/OveloAdData.h"
#include "platform/OveloAdsSdk.h"

namespace Quorvin::Monetization {

class OveloAdInterstitial : public IInterstitial {
public:
    OveloAdInterstitial(platform::OveloAdsSdk& sdk, const OveloAdData& data);

    int Order() const override { return m_order; }
    bool ShowInterstitial() override;

private:
    platform::OveloAdsSdk& m_sdk;
    int m_order = 0;
};

}  // namespace Quorvin::Monetization
