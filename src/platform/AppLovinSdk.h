// The AppLovin network as its interstitial adapter reaches it: the SDK key,
// start-up, and one preloaded interstitial. The desktop build ships no
// implementation.
#pragma once

#include <string>

namespace platform {

class AppLovinSdk {
public:
    virtual ~AppLovinSdk() = default;

    virtual void SetSdkKey(const std::string& sdkKey) = 0;
    virtual void InitializeSdk() = 0;

    virtual bool HasPreloadedInterstitial() const = 0;
    virtual void PreloadInterstitial() = 0;
    virtual void ShowInterstitial() = 0;
};

}  // namespace platform
