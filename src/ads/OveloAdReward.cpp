/*
 * Registers itself as a listener of the video-ad service, and pays out in OnAdsFinish what
 * ShowReward was asked for.
 */
#include "ads/OveloAdReward.h"

#include "platform/Log.h"

namespace Quorvin::Monetization {

OveloAdReward::OveloAdReward(platform::OveloAdsSdk& sdk, const OveloAdData& data) : m_sdk(sdk), m_order(data.m_showOrder) {
    // Registered before Initialize, so that reports made during the start are heard too.
    m_sdk.AddListener(this);
    m_sdk.Initialize(data.GameId());
}

// The service holds a plain pointer to this object, which has to be withdrawn before it dangles.
OveloAdReward::~OveloAdReward() { m_sdk.RemoveListener(this); }

bool OveloAdReward::ShowReward(IRewardAdListener* listener) {
    platform::Log::Info("show rewarded video");
    m_listener = RewardListenerRef(listener);
    if (!m_sdk.IsReady(kPlacement)) return false;
    m_sdk.Show(kPlacement);
    return true;
}

void OveloAdReward::OnAdsReady(const std::string&) {}
void OveloAdReward::OnAdsError(const std::string&) {}
void OveloAdReward::OnAdsStart(const std::string&) {}

void OveloAdReward::OnAdsFinish(const std::string& placementId, platform::OveloAdsShowResult result) {
    // The service reports every placement to every listener: only a watched
    // rewarded video earns the reward, not an interstitial video.
    if (result != platform::OveloAdsShowResult::Finished || placementId != kPlacement) return;
    if (IRewardAdListener* listener = m_listener.get()) {
        // Cleared first, so one request pays once and a new request made inside OnRewarded is not
        // wiped.
        m_listener.Reset();
        listener->OnRewarded();
    }
}

}  // namespace Quorvin::Monetization
