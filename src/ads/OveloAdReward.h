// OveloAdReward: rewarded videos of the host engine vendor's video-ad service,
// shown from the "rewardedVideo" placement. It hears how each showing went
// and rewards the listener that asked when that placement was watched to
// the end.
#pragma once

#include <string>

#include "ads/IReward.h"
#include "ads/OveloAdData.h"
#include "ads/RewardListenerRef.h"
#include "platform/OveloAdsSdk.h"

namespace Quorvin::Monetization {

class OveloAdReward : public IReward, public platform::OveloAdsListener {
public:
    static constexpr const char* kPlacement = "rewardedVideo";

    OveloAdReward(platform::OveloAdsSdk& sdk, const OveloAdData& data);
    ~OveloAdReward() override;
    OveloAdReward(const OveloAdReward&) = delete;
    OveloAdReward& operator=(const OveloAdReward&) = delete;

    int Order() const override { return m_order; }
    bool ShowReward(IRewardAdListener* listener) override;

    void OnAdsReady(const std::string& placementId) override;
    void OnAdsError(const std::string& message) override;
    void OnAdsStart(const std::string& placementId) override;
    void OnAdsFinish(const std::string& placementId, platform::OveloAdsShowResult result) override;

private:
    platform::OveloAdsSdk& m_sdk;
    int m_order = 0;
    RewardListenerRef m_listener;
};

}  // namespace Quorvin::Monetization
