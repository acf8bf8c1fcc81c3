// Scriptable stand-ins for the four advert networks: each says whether it
// has an advert ready as a test sets it, counts what the adapters ask of it
// (ready queries, loads, shows) and fires its notifications on demand.
#pragma once

#include <algorithm>
#include <functional>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "platform/AdMobSdk.h"
#include "platform/AppLovinSdk.h"
#include "platform/KidozSdk.h"
#include "platform/OveloAdsSdk.h"

namespace adstest {

// What a test reads back from any fake: how often it was asked whether an
// advert is ready, told to load and told to show.
struct NetworkCounts {
    int asks = 0;
    int loads = 0;
    int shows = 0;
    // Every ready query also appends `tag` here, when set, so that a test
    // sees in which order several networks were asked.
    std::vector<int>* askLog = nullptr;
    int tag = -1;

    void Ask() {
        ++asks;
        if (askLog) askLog->push_back(tag);
    }
};

class FakeAdMobInterstitial : public platform::AdMobInterstitialAd {
public:
    FakeAdMobInterstitial(std::string unit, NetworkCounts& counts) : unitId(std::move(unit)), m_counts(counts) {}
    void LoadAd() override {
        ++m_counts.loads;
        if (fillOnLoad) loaded = true;
    }
    bool IsLoaded() const override {
        m_counts.Ask();
        return loaded;
    }
    void Show() override {
        ++m_counts.shows;
        loaded = false;
    }
    std::string unitId;
    bool loaded = false;
    bool fillOnLoad = false;

private:
    NetworkCounts& m_counts;
};

class FakeAdMobBanner : public platform::AdMobBannerView {
public:
    explicit FakeAdMobBanner(std::string unit) : unitId(std::move(unit)) {}
    void LoadAd() override { ++loads; }
    void Show() override { visible = true; }
    void Hide() override { visible = false; }
    std::string unitId;
    int loads = 0;
    bool visible = false;
};

class FakeAdMob : public platform::AdMobSdk {
public:
    void Initialize(std::function<void()> onInitialized) override { pendingInit.push_back(std::move(onInitialized)); }
    std::unique_ptr<platform::AdMobInterstitialAd> CreateInterstitial(const std::string& unitId) override {
        auto ad = std::make_unique<FakeAdMobInterstitial>(unitId, counts);
        ad->loaded = ready;
        ad->fillOnLoad = fillOnLoad;
        interstitials.push_back(ad.get());
        return ad;
    }
    std::unique_ptr<platform::AdMobBannerView> CreateBanner(const std::string& unitId) override {
        auto b = std::make_unique<FakeAdMobBanner>(unitId);
        banners.push_back(b.get());
        return b;
    }
    void LoadRewardedVideo(const std::string& unitId) override {
        ++counts.loads;
        rewardedLoads.push_back(unitId);
    }
    bool IsRewardedVideoLoaded() const override {
        counts.Ask();
        return ready;
    }
    void ShowRewardedVideo() override { ++counts.shows; }

    // The start-up completes (as on a later frame).
    void FinishInit() {
        auto calls = std::move(pendingInit);
        pendingInit.clear();
        for (auto& c : calls) c();
    }
    // Whether the interstitial (set before it is created) and the rewarded video are ready.
    void SetReady(bool r) {
        ready = r;
        for (auto* i : interstitials) i->loaded = r;
    }

    bool ready = false;
    bool fillOnLoad = false;
    mutable NetworkCounts counts;
    std::vector<FakeAdMobInterstitial*> interstitials;  // owned by the adapters
    std::vector<FakeAdMobBanner*> banners;              // owned by the adapters
    std::vector<std::string> rewardedLoads;
    std::vector<std::function<void()>> pendingInit;
};

class FakeAppLovin : public platform::AppLovinSdk {
public:
    void SetSdkKey(const std::string& key) override { sdkKey = key; }
    void InitializeSdk() override { ++inits; }
    bool HasPreloadedInterstitial() const override {
        counts.Ask();
        return ready;
    }
    void PreloadInterstitial() override { ++counts.loads; }
    void ShowInterstitial() override {
        ++counts.shows;
        ready = false;
    }
    void SetReady(bool r) { ready = r; }

    std::string sdkKey;
    int inits = 0;
    bool ready = false;
    mutable NetworkCounts counts;
};

class FakeKidoz : public platform::KidozSdk {
public:
    void LoadInterstitial(bool autoShow) override {
        ++counts.loads;
        autoShows += autoShow;
    }
    bool IsInterstitialLoaded() const override {
        counts.Ask();
        return ready;
    }
    void ShowInterstitial() override {
        ++counts.shows;
        ready = false;
    }
    void LoadRewarded(bool autoShow) override {
        ++counts.loads;
        autoShows += autoShow;
    }
    bool IsRewardedLoaded() const override {
        counts.Ask();
        return ready;
    }
    void ShowRewarded() override {
        ++counts.shows;
        ready = false;
    }
    void SetReady(bool r) { ready = r; }

    bool ready = false;
    int autoShows = 0;
    mutable NetworkCounts counts;
};

class FakeOveloAds : public platform::OveloAdsSdk {
public:
    bool IsInitialized() const override { return !gameIds.empty(); }
    void Initialize(const std::string& gameId) override { gameIds.push_back(gameId); }
    bool IsReady() const override {
        counts.Ask();
        return ready;
    }
    bool IsReady(const std::string&) const override {
        counts.Ask();
        return ready;
    }
    void Show(const std::string& placementId) override {
        ++counts.shows;
        shownPlacements.push_back(placementId);
    }
    void AddListener(platform::OveloAdsListener* l) override { listeners.push_back(l); }
    void RemoveListener(platform::OveloAdsListener* l) override {
        listeners.erase(std::remove(listeners.begin(), listeners.end(), l), listeners.end());
    }
    // The service reports how a showing ended, to every listener.
    void Finish(const std::string& placementId, platform::OveloAdsShowResult result) {
        auto copy = listeners;
        for (auto* l : copy) l->OnAdsFinish(placementId, result);
    }
    void SetReady(bool r) { ready = r; }

    bool ready = false;
    mutable NetworkCounts counts;
    std::vector<std::string> gameIds;
    std::vector<std::string> shownPlacements;
    std::vector<platform::OveloAdsListener*> listeners;
};

}  // namespace adstest
