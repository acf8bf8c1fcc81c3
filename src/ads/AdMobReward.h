// AdMobReward: rewarded videos of one AdMob ad unit through AdMob's one
// shared rewarded-video object. It loads at once and after every closed
// video. It offers Order and ShowReward without being an IReward, so a
// reward manager does not take it.
#pragma once

#include <string>

#include "ads/AdmobData.h"
#include "ads/IRewardAdListener.h"
#include "ads/RewardListenerRef.h"
#include "platform/AdMobSdk.h"
#include "platform/Events.h"

namespace Quorvin::Monetization {

class AdMobReward {
public:
    AdMobReward(platform::AdMobSdk& sdk, const RewardAdmobData& data);
    ~AdMobReward();
    AdMobReward(const AdMobReward&) = delete;
    AdMobReward& operator=(const AdMobReward&) = delete;

    int Order() const { return m_order; }
    // False when no video is loaded; otherwise shows it, and the listener
    // hears when AdMob reports the reward earned.
    bool ShowReward(IRewardAdListener* listener);

private:
    platform::AdMobSdk& m_sdk;
    std::string m_unitId;
    int m_order = 0;
    RewardListenerRef m_listener;
    platform::ListenerKey m_earnedKey;
    platform::ListenerKey m_closedKey;
};

}  // namespace Quorvin::Monetization
