/*
 * Starts the shared video-ad service on construction unless it already runs, then shows a video
 * whenever the service reports one ready.
 */
#include "ads/OveloAdInterstitial.h"

namespace Quorvin::Monetization {

OveloAdInterstitial::OveloAdInterstitial(platform::OveloAdsSdk& sdk, const OveloAdData& data)
    : m_sdk(sdk), m_order(data.m_showOrder) {
    if (!m_sdk.IsInitialized()) m_sdk.Initialize(data.GameId());
}

bool OveloAdInterstitial::ShowInterstitial() {
    if (!m_sdk.IsReady()) return false;
    m_sdk.Show("video");
    return true;
}

}  // namespace Quorvin::Monetization
