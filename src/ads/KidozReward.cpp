/*
 * Remembers who asked in ShowReward and rewards them from the SDK's done event, while the closed
 * event loads the next video.
 */
#include "ads/KidozReward.h"

namespace Quorvin::Monetization {

KidozReward::KidozReward(platform::KidozSdk& sdk, int order) : m_sdk(sdk), m_order(order) {
    m_doneKey = m_sdk.rewardedDone.AddListener([this] {
        if (IRewardAdListener* listener = m_listener.get()) listener->OnRewarded();
    });
    m_closedKey = m_sdk.rewardedClosed.AddListener([this] { m_sdk.LoadRewarded(false); });
}

KidozReward::~KidozReward() {
    m_sdk.rewardedDone.RemoveListener(m_doneKey);
    m_sdk.rewardedClosed.RemoveListener(m_closedKey);
}

bool KidozReward::ShowReward(IRewardAdListener* listener) {
    m_listener = RewardListenerRef(listener);
    if (m_sdk.IsRewardedLoaded()) {
        m_sdk.ShowRewarded();
        return true;
    }
    // This request is still refused, so the caller can try another provider; the load serves a
    // later one.
    m_sdk.LoadRewarded(false);
    return false;
}

}  // namespace Quorvin::Monetization
