// The AdMob network as its advert adapters reach it: interstitial objects,
// the one shared rewarded-video object and top banners, each with the
// notifications the adapters listen to. The desktop build ships no
// implementation; notifications arrive on the main thread.
#pragma once

#include <functional>
#include <memory>
#include <string>

#include "platform/Events.h"

namespace platform {

// One interstitial slot of an ad unit; loaded again and again.
class AdMobInterstitialAd {
public:
    virtual ~AdMobInterstitialAd() = default;
    // Loads an advert with a default request.
    virtual void LoadAd() = 0;
    virtual bool IsLoaded() const = 0;
    virtual void Show() = 0;

    Event<> closed;  // the user closed a shown advert
};

// A smart-size banner at the top of the screen.
class AdMobBannerView {
public:
    virtual ~AdMobBannerView() = default;
    virtual void LoadAd() = 0;
    virtual void Show() = 0;
    virtual void Hide() = 0;

    Event<> loaded;
};

class AdMobSdk {
public:
    virtual ~AdMobSdk() = default;

    // `onInitialized` runs on a later frame update, once the SDK is ready.
    virtual void Initialize(std::function<void()> onInitialized) = 0;

    virtual std::unique_ptr<AdMobInterstitialAd> CreateInterstitial(const std::string& unitId) = 0;
    virtual std::unique_ptr<AdMobBannerView> CreateBanner(const std::string& unitId) = 0;

    // The rewarded-video object every caller shares.
    virtual void LoadRewardedVideo(const std::string& unitId) = 0;
    virtual bool IsRewardedVideoLoaded() const = 0;
    virtual void ShowRewardedVideo() = 0;

    Event<> rewardedVideoEarned;  // the user earned the reward
    Event<> rewardedVideoClosed;
};

}  // namespace platform
