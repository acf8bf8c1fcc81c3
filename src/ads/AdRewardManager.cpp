#include "ads/AdRewardManager.h"

#include <algorithm>

namespace Quorvin::Monetization {

void AdRewardManager::Add(std::shared_ptr<IReward> reward) {
    if (!reward) return;
    if (std::find(m_rewards.begin(), m_rewards.end(), reward) != m_rewards.end()) return;
    m_rewards.push_back(std::move(reward));
}

void AdRewardManager::Show(IRewardAdListener* listener) {
    if (m_rewards.empty()) return;
    m_rewardListener = RewardListenerRef(listener);
    auto candidates = m_rewards;
    while (!candidates.empty()) {
        // The walk compares every later provider with the first one only and
        // takes the first that is lower; when none is, the first is taken.
        auto chosen = candidates.begin();
        for (auto it = candidates.begin() + 1; it != candidates.end(); ++it)
            if ((*it)->Order() < candidates.front()->Order()) {
                chosen = it;
                break;
            }
        if ((*chosen)->ShowReward(this)) return;
        candidates.erase(chosen);
    }
}

void AdRewardManager::OnRewarded() { m_rewardedTimer.emplace(kRewardDelay); }

void AdRewardManager::UpdateAdManager(float dt) {
    if (!m_rewardedTimer) return;
    if (m_rewardedTimer->UpdateTimer(dt)) return;
    m_rewardedTimer.reset();
    if (IRewardAdListener* listener = m_rewardListener.get()) {
        m_rewardListener.Reset();
        listener->OnRewarded();
    }
}

}  // namespace Quorvin::Monetization
