// The host engine vendor's video-ad service as its adapters reach it: start-up
// with a game id, placements that are ready or not, showing one, and the
// listener that hears how a showing went. The desktop build ships no
// implementation; callbacks arrive on the main thread.
#pragma once

#include <string>

namespace platform {

enum class OveloAdsShowResult { Failed, Skipped, Finished };

class OveloAdsListener {
public:
    virtual ~OveloAdsListener() = default;
    virtual void OnAdsReady(const std::string& placementId) = 0;
    virtual void OnAdsError(const std::string& message) = 0;
    virtual void OnAdsStart(const std::string& placementId) = 0;
    virtual void OnAdsFinish(const std::string& placementId, OveloAdsShowResult result) = 0;
};

class OveloAdsSdk {
public:
    virtual ~OveloAdsSdk() = default;

    virtual bool IsInitialized() const = 0;
    virtual void Initialize(const std::string& gameId) = 0;

    // The default placement, or a named one.
    virtual bool IsReady() const = 0;
    virtual bool IsReady(const std::string& placementId) const = 0;
    // Shows a placement with default show options.
    virtual void Show(const std::string& placementId) = 0;

    virtual void AddListener(OveloAdsListener* listener) = 0;
    virtual void RemoveListener(OveloAdsListener* listener) = 0;
};

}  // namespace platform
