// AdRewardManager: shows a rewarded video on request from a provider that
// has one ready, and passes the reward on to whoever asked, from the frame
// update and a tenth of a second after the network reported it, at most
// once per request.
#pragma once

#include <memory>
#include <optional>
#include <vector>

#include "ads/IAdsManager.h"
#include "ads/IReward.h"
#include "ads/IRewardAdListener.h"
#include "ads/RewardListenerRef.h"
#include "core/Timer.h"
#include "platform/Component.h"

namespace Quorvin::Monetization {

class AdRewardManager : public platform::Component, public IAdsManager, public IRewardAdListener {
    PF_COMPONENT_NOFIELDS(AdRewardManager)
public:
    static constexpr float kRewardDelay = 0.1f;  // seconds

    // Adds the provider unless it is already registered (kept in the order added).
    void Add(std::shared_ptr<IReward> reward);
    // Remembers the listener and asks the providers in turn until one shows
    // a video. Without providers the request is ignored.
    void Show(IRewardAdListener* listener);

    // The providers' callback: (re)starts the hand-over delay.
    void OnRewarded() override;
    // Advances the hand-over delay and, once it has passed, rewards the
    // remembered listener and forgets it.
    void UpdateAdManager(float dt) override;

    const std::vector<std::shared_ptr<IReward>>& Rewards() const { return m_rewards; }
    IRewardAdListener* RewardListener() const { return m_rewardListener.get(); }
    bool IsRewardPending() const { return m_rewardedTimer.has_value(); }

private:
    std::vector<std::shared_ptr<IReward>> m_rewards;
    RewardListenerRef m_rewardListener;
    std::optional<Chrono::Timer> m_rewardedTimer;
};

}  // namespace Quorvin::Monetization
