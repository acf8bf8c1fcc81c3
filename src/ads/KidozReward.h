// KidozReward: rewarded videos of the Kidoz network. Nothing is loaded at
// construction, so the first request loads and is refused; every closed
// video loads the next one.
#pragma once

#include "ads/IReward.h"
#include "ads/RewardListenerRef.h"
#include "platform/Events.h"
#include "platform/KidozSdk.h"

namespace Quorvin::Monetization {

class KidozReward : public IReward {
public:
    KidozReward(platform::KidozSdk& sdk, int order);
    ~KidozReward() override;
    KidozReward(const KidozReward&) = delete;
    KidozReward& operator=(const KidozReward&) = delete;

    int Order() const override { return m_order; }
    bool ShowReward(IRewardAdListener* listener) override;

private:
    platform::KidozSdk& m_sdk;
    int m_order = 0;
    RewardListenerRef m_listener;  // stays remembered after a reward
    platform::ListenerKey m_doneKey;
    platform::ListenerKey m_closedKey;
};

}  // namespace Quorvin::Monetization
