/*
 * Carries the listener of one request from ShowReward to the earned callback, while the closed
 * callback loads the next video.
 */
#include "ads/AdMobReward.h"

namespace Quorvin::Monetization {

AdMobReward::AdMobReward(platform::AdMobSdk& sdk, const RewardAdmobData& data)
    : m_sdk(sdk), m_unitId(data.UnitId()), m_order(data.m_showOrder) {
    m_earnedKey = m_sdk.rewardedVideoEarned.AddListener([this] {
        if (IRewardAdListener* listener = m_listener.get()) {
            // Forgotten before the call, so a repeated report rewards nobody and a request made
            // inside OnRewarded keeps its new listener.
            m_listener.Reset();
            listener->OnRewarded();
        }
    });
    m_closedKey = m_sdk.rewardedVideoClosed.AddListener([this] { m_sdk.LoadRewardedVideo(m_unitId); });
    m_sdk.LoadRewardedVideo(m_unitId);
}

AdMobReward::~AdMobReward() {
    // Both callbacks capture this, so neither may outlive the adapter.
    m_sdk.rewardedVideoEarned.RemoveListener(m_earnedKey);
    m_sdk.rewardedVideoClosed.RemoveListener(m_closedKey);
}

bool AdMobReward::ShowReward(IRewardAdListener* listener) {
    if (!m_sdk.IsRewardedVideoLoaded()) return false;
    m_listener = RewardListenerRef(listener);
    m_sdk.ShowRewardedVideo();
    return true;
}

}  // namespace Quorvin::Monetization
