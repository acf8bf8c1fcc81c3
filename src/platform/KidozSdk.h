// The Kidoz network as its adapters reach it: one interstitial and one
// rewarded video, each loaded without showing itself, and their
// notifications. Start-up with the app's credentials belongs to whoever
// creates the adapters. The desktop build ships no implementation;
// notifications arrive on the main thread.
#pragma once

#include <string>

#include "platform/Events.h"

namespace platform {

class KidozSdk {
public:
    virtual ~KidozSdk() = default;

    virtual void LoadInterstitial(bool autoShow) = 0;
    virtual bool IsInterstitialLoaded() const = 0;
    virtual void ShowInterstitial() = 0;

    virtual void LoadRewarded(bool autoShow) = 0;
    virtual bool IsRewardedLoaded() const = 0;
    virtual void ShowRewarded() = 0;

    Event<> interstitialClosed;
    Event<std::string> interstitialLoadFailed;  // the network's message
    Event<> rewardedDone;                       // the user earned the reward
    Event<> rewardedClosed;
};

}  // namespace platform
