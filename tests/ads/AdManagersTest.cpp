// The two advert managers over the real network adapters and scriptable
// networks: which provider an interstitial comes from, the rhythm of
// occasions, the reward walk, and the reward's hand-over to whoever asked.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "FakeAdNetworks.h"
#include "ads/AdInterstitialManager.h"
#include "ads/AdMobInterstitial.h"
#include "ads/AdRewardManager.h"
#include "ads/AppLovinInterstitial.h"
#include "ads/KidozInterstitial.h"
#include "ads/KidozReward.h"
#include "ads/OveloAdInterstitial.h"
#include "ads/OveloAdReward.h"
#include "platform/GameObject.h"
#include "platform/Log.h"
#include "platform/Runtime.h"
#include "platform/Scene.h"

namespace adstest {
namespace {

using namespace Quorvin::Monetization;
using platform::OveloAdsShowResult;

enum class Net { AdMob, AppLovin, Kidoz, Ovelo };

// One provider of a table row: which network it wraps, its priority (lower is asked sooner by the
// interstitial manager) and whether its fake has an advert loaded.
struct ProviderSpec {
    Net net;
    int order;
    bool ready;
};

// One fake network per provider, so each provider's questions are its own.
class Networks {
public:
    // Pairs the live counters of a fake with a copy taken just after its adapter was built, so
    // that loads made by a constructor can be subtracted.
    struct Made {
        // Points into a fake held by unique_ptr, so it stays valid when the vectors below grow.
        NetworkCounts* counts;
        NetworkCounts before;  // what construction already asked for
    };

    // Each call makes a new fake, sets its readiness before the adapter is built on it, and then
    // registers its counters. The adapter refers to the fake, so this object has to outlive every
    // provider it returns; the tests declare it before the manager for that reason.
    std::shared_ptr<IInterstitial> MakeInterstitial(const ProviderSpec& p) {
        std::shared_ptr<IInterstitial> ad;
        NetworkCounts* counts = nullptr;
        switch (p.net) {
            case Net::AdMob: {
                auto& sdk = *m_adMob.emplace_back(std::make_unique<FakeAdMob>());
                sdk.SetReady(p.ready);
                ad = std::make_shared<AdMobInterstitial>(sdk, InterstitialAdmobData{"ios", "android", p.order, true});
                counts = &sdk.counts;
                break;
            }
            case Net::AppLovin: {
                auto& sdk = *m_appLovin.emplace_back(std::make_unique<FakeAppLovin>());
                sdk.SetReady(p.ready);
                ad = std::make_shared<AppLovinInterstitial>(sdk, InterstitialAppLovinData{"key", p.order, true});
                counts = &sdk.counts;
                break;
            }
            case Net::Kidoz: {
                auto& sdk = *m_kidoz.emplace_back(std::make_unique<FakeKidoz>());
                sdk.SetReady(p.ready);
                ad = std::make_shared<KidozInterstitial>(sdk, p.order);
                counts = &sdk.counts;
                break;
            }
            case Net::Ovelo: {
                auto& sdk = *m_ovelo.emplace_back(std::make_unique<FakeOveloAds>());
                sdk.SetReady(p.ready);
                ad = std::make_shared<OveloAdInterstitial>(sdk, OveloAdData{"ios", "game", p.order, true});
                counts = &sdk.counts;
                break;
            }
        }
        Track(counts);
        return ad;
    }

    // Only Kidoz and the Ovelo service are covered: a spec that names any other network gets an
    // Ovelo reward.
    std::shared_ptr<IReward> MakeReward(const ProviderSpec& p) {
        std::shared_ptr<IReward> ad;
        NetworkCounts* counts = nullptr;
        if (p.net == Net::Kidoz) {
            auto& sdk = *m_kidoz.emplace_back(std::make_unique<FakeKidoz>());
            sdk.SetReady(p.ready);
            ad = std::make_shared<KidozReward>(sdk, p.order);
            counts = &sdk.counts;
        } else {
            auto& sdk = *m_ovelo.emplace_back(std::make_unique<FakeOveloAds>());
            sdk.SetReady(p.ready);
            ad = std::make_shared<OveloAdReward>(sdk, OveloAdData{"ios", "game", p.order, true});
            counts = &sdk.counts;
        }
        Track(counts);
        return ad;
    }

    // Per provider, in making order: what it was asked since construction,
    // as "S" (asked and shown), "L" (asked, refused, told to load),
    // "R" (asked, refused, nothing loaded) or "-" (not asked).
    std::string Outcomes() const {
        std::string out;
        for (const auto& m : m_made) {
            int asks = m.counts->asks - m.before.asks;
            // Only loads since construction count. An AdMob interstitial has already loaded once
            // when it is made, and without the subtraction it would read as L after any refusal.
            int loads = m.counts->loads - m.before.loads;
            int shows = m.counts->shows - m.before.shows;
            // The order of the tests matters: not asked comes first, then shown, so a provider
            // that showed is S even if it loaded as well. Three providers of which the first is
            // not asked, the second refuses and loads and the third shows give "-LS".
            out += asks == 0 ? '-' : shows > 0 ? 'S' : loads > 0 ? 'L' : 'R';
            if (asks > 1 || shows > 1) out += '!';  // asked more than once
        }
        return out;
    }
    const std::vector<int>& AskOrder() const { return m_askLog; }

    // Kept per network and open to the tests, which reach a fake by its index among those of the
    // same network, not by its place among all providers.
    std::vector<std::unique_ptr<FakeAdMob>> m_adMob;
    std::vector<std::unique_ptr<FakeAppLovin>> m_appLovin;
    std::vector<std::unique_ptr<FakeKidoz>> m_kidoz;
    std::vector<std::unique_ptr<FakeOveloAds>> m_ovelo;

private:
    // Called once per provider, after its adapter is built. The tag is the list size before the
    // push, so the first provider gets 0, the second 1, and the ask log reads as indexes in making
    // order. The fake keeps a pointer to m_askLog, so this object must not be moved or copied once
    // a provider has been made.
    void Track(NetworkCounts* counts) {
        counts->askLog = &m_askLog;
        counts->tag = static_cast<int>(m_made.size());
        m_made.push_back({counts, *counts});
    }
    std::vector<Made> m_made;
    std::vector<int> m_askLog;
};

// ------------------------------------------------------------ interstitials

struct ChoiceRow {
    const char* name;
    std::vector<ProviderSpec> providers;  // in the order added
    const char* outcomes;
    // Indexes into providers, in the order they were asked.
    std::vector<int> askOrder;
};

// Each row asks once and checks two things: what became of each provider and in what order they
// were asked. In the first row provider 1 has order 0, refuses and loads, then provider 2 with
// order 1 shows, and provider 0 with order 2 is never reached. In the row with none ready the
// Ovelo provider reads R, because its refusal loads nothing.
TEST(AdInterstitialManagerTest, TriesProvidersByPriorityUntilOneShows) {
    const std::vector<ChoiceRow> rows = {
        {"orders 2, 0, 1 with nothing loaded at 0: 1 shows, 0 loads for next time",
         {{Net::Kidoz, 2, true}, {Net::AdMob, 0, false}, {Net::AppLovin, 1, true}},
         "-LS",
         {1, 2}},
        {"every one ready: the lowest order shows",
         {{Net::AdMob, 3, true}, {Net::Ovelo, 1, true}, {Net::Kidoz, 2, true}},
         "-S-",
         {1}},
        {"equal orders: the one added first", {{Net::Ovelo, 1, true}, {Net::Kidoz, 1, true}}, "S-", {0}},
        {"equal orders, the first has nothing", {{Net::Ovelo, 1, false}, {Net::Kidoz, 1, true}}, "RS", {0, 1}},
        {"negative orders come first", {{Net::Kidoz, 0, true}, {Net::Ovelo, -1, true}}, "-S", {1}},
        {"none ready: each asked once, nothing shown",
         {{Net::Ovelo, 3, false}, {Net::Kidoz, 2, false}, {Net::AppLovin, 1, false}, {Net::AdMob, 0, false}},
         "RLLL",
         {3, 2, 1, 0}},
        {"an AppLovin provider with nothing ready lets the next one show and preloads",
         {{Net::AppLovin, 0, false}, {Net::AdMob, 1, true}},
         "LS",
         {0, 1}},
        {"an AppLovin provider with one ready shows it", {{Net::AppLovin, 0, true}, {Net::AdMob, 1, true}}, "S-", {0}},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        Networks nets;
        AdInterstitialManager manager;
        // Show does nothing before Init. The frequency of 3 has no effect here, since a direct
        // Show does not wait for occasions.
        manager.Init(3);
        for (const auto& p : row.providers) manager.Add(nets.MakeInterstitial(p));
        manager.Show();
        EXPECT_EQ(nets.Outcomes(), row.outcomes);
        EXPECT_EQ(nets.AskOrder(), row.askOrder);
    }
}

struct RhythmRow {
    int frequency;
    int occasions;
    std::vector<int> showingOccasions;  // 1-based
};

// A frequency of N lets N occasions pass and shows on the one after, then counts afresh: 3 gives
// occasions 4 and 8, and 0 shows every time. With 5, five occasions are not enough; the sixth
// would be the first to show.
TEST(AdInterstitialManagerTest, ShowsOnEveryOccasionAfterTheFrequency) {
    const std::vector<RhythmRow> rows = {
        {3, 8, {4, 8}},
        {1, 6, {2, 4, 6}},
        {0, 3, {1, 2, 3}},
        {5, 5, {}},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE("frequency " + std::to_string(row.frequency));
        Networks nets;
        AdInterstitialManager manager;
        manager.Init(row.frequency);
        manager.Add(nets.MakeInterstitial({Net::Ovelo, 0, true}));
        std::vector<int> shown;
        for (int occasion = 1; occasion <= row.occasions; ++occasion) {
            // Comparing the count before and after a single occasion tells exactly which occasion
            // showed, not just how many did.
            int before = nets.m_ovelo[0]->counts.shows;
            manager.AddInterval();
            if (nets.m_ovelo[0]->counts.shows > before) shown.push_back(occasion);
        }
        EXPECT_EQ(shown, row.showingOccasions);
    }
}

TEST(AdInterstitialManagerTest, RhythmStartsAtInitAndRestartsWhenNothingWasReady) {
    Networks nets;
    AdInterstitialManager manager;
    manager.Add(nets.MakeInterstitial({Net::Ovelo, 0, false}));
    FakeOveloAds& net = *nets.m_ovelo[0];

    // Before Init there is no rhythm: occasions and direct requests do nothing.
    for (int i = 0; i < 5; ++i) manager.AddInterval();
    manager.Show();
    EXPECT_FALSE(manager.HasInitialized());
    EXPECT_EQ(net.counts.asks, 0);

    // The five occasions before Init must not have been counted. With frequency 1 the first
    // occasion after Init would otherwise be due already, and two asks would be counted below
    // instead of one.
    manager.Init(1);
    manager.AddInterval();  // 1
    manager.AddInterval();  // 2: due, nothing ready, the count restarts anyway
    EXPECT_EQ(net.counts.asks, 1);
    EXPECT_EQ(net.counts.shows, 0);
    net.SetReady(true);
    // An advert is ready now, so this occasion would show one if the failed attempt had left the
    // count as due. It shows nothing because the count went back to zero.
    manager.AddInterval();  // 3
    EXPECT_EQ(net.counts.shows, 0);
    manager.AddInterval();  // 4
    EXPECT_EQ(net.counts.shows, 1);
}

// A provider kept twice would be asked twice when it refuses, and the outcome would read "L!"
// instead of "L". The null provider must be dropped too, or the list would hold two entries.
TEST(AdInterstitialManagerTest, AProviderAddedTwiceIsKeptAndAskedOnce) {
    Networks nets;
    AdInterstitialManager manager;
    manager.Init(0);
    auto ad = nets.MakeInterstitial({Net::Kidoz, 0, false});
    manager.Add(ad);
    manager.Add(ad);
    manager.Add(nullptr);
    EXPECT_EQ(manager.Interstitials().size(), 1u);
    manager.Show();
    EXPECT_EQ(nets.Outcomes(), "L");
}

// ------------------------------------------------------------ rewards

struct RewardListener : IRewardAdListener {
    void OnRewarded() override { ++rewards; }
    int rewards = 0;
};

// Like ChoiceRow, with the asking order before the outcomes; both use the order in which the
// providers were added.
struct WalkRow {
    const char* name;
    std::vector<ProviderSpec> providers;  // in the order added
    std::vector<int> askOrder;
    const char* outcomes;
};

// The refusal row shows the walk in full. With orders 5, 3, 1 the first provider below 5 is the 3,
// at index 1; it refuses and is left out. Of 5 and 1 the 1 is below, so index 2 is next, and index
// 0 comes last. Taking the lowest each time would give 2, 1, 0.
TEST(AdRewardManagerTest, WalksProvidersComparingWithTheFirstOnly) {
    // The walk takes the first later provider whose order is below the first
    // provider's, not the lowest of all.
    const std::vector<WalkRow> rows = {
        {"A 5, B 3, C 1: B first", {{Net::Ovelo, 5, true}, {Net::Ovelo, 3, true}, {Net::Ovelo, 1, true}}, {1}, "-S-"},
        {"ascending: the first", {{Net::Ovelo, 1, true}, {Net::Kidoz, 3, true}, {Net::Ovelo, 5, true}}, {0}, "S--"},
        {"equal: the first", {{Net::Kidoz, 3, true}, {Net::Ovelo, 3, true}}, {0}, "S-"},
        {"5, 6, 4: the 4", {{Net::Ovelo, 5, true}, {Net::Ovelo, 6, true}, {Net::Ovelo, 4, true}}, {2}, "--S"},
        {"refusals walk again over what is left",
         {{Net::Ovelo, 5, false}, {Net::Kidoz, 3, false}, {Net::Ovelo, 1, false}},
         {1, 2, 0},
         "RLR"},
        {"a Kidoz video not loaded yet loads and the next shows",
         {{Net::Kidoz, 0, false}, {Net::Ovelo, 1, true}},
         {0, 1},
         "LS"},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        Networks nets;
        AdRewardManager manager;
        for (const auto& p : row.providers) manager.Add(nets.MakeReward(p));
        RewardListener asker;
        manager.Show(&asker);
        EXPECT_EQ(nets.AskOrder(), row.askOrder);
        EXPECT_EQ(nets.Outcomes(), row.outcomes);
        // Holds for the row in which every provider refuses as well: the asker is kept although
        // nothing was shown.
        EXPECT_EQ(manager.RewardListener(), &asker);
    }
}

TEST(AdRewardManagerTest, WithoutProvidersARequestIsIgnored) {
    Networks nets;  // outlives the providers the manager holds
    AdRewardManager manager;
    RewardListener asker;
    manager.Show(&asker);
    // With no provider to walk, the request must not leave an asker behind that a later video
    // could reward.
    EXPECT_EQ(manager.RewardListener(), nullptr);
    auto reward = nets.MakeReward({Net::Ovelo, 0, false});
    manager.Add(reward);
    manager.Add(reward);
    EXPECT_EQ(manager.Rewards().size(), 1u);
}

// One way a video can end: the placement it ran in, its result, and whether the asker earns a
// reward by it.
struct FinishRow {
    const char* placement;
    OveloAdsShowResult result;
    bool rewarded;
};

// A reward is not paid inside the network's callback. The callback only marks it pending, and
// UpdateAdManager pays it once more than 0.1 s of frame time has passed. The placement and the
// result must both fit for it to be marked at all.
TEST(AdRewardManagerTest, AWatchedRewardedVideoReachesTheAskerAfterTheDelay) {
    const std::vector<FinishRow> rows = {
        {"rewardedVideo", OveloAdsShowResult::Finished, true},
        {"rewardedVideo", OveloAdsShowResult::Skipped, false},
        {"rewardedVideo", OveloAdsShowResult::Failed, false},
        {"video", OveloAdsShowResult::Finished, false},  // an interstitial video earns nothing
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(std::string(row.placement) + " " + std::to_string(static_cast<int>(row.result)));
        Networks nets;
        AdRewardManager manager;
        manager.Add(nets.MakeReward({Net::Ovelo, 0, true}));
        RewardListener asker;
        manager.Show(&asker);
        ASSERT_EQ(nets.m_ovelo[0]->shownPlacements, std::vector<std::string>{"rewardedVideo"});
        nets.m_ovelo[0]->Finish(row.placement, row.result);
        EXPECT_EQ(manager.IsRewardPending(), row.rewarded);
        // Exactly 0.1 s is not yet more than 0.1 s.
        manager.UpdateAdManager(0.05f);
        // Adding 0.05f to itself gives exactly 0.1f, so this really lands on the limit and not a
        // rounding step beside it. The 0.001f below then crosses it.
        manager.UpdateAdManager(0.05f);
        EXPECT_EQ(asker.rewards, 0);
        manager.UpdateAdManager(0.001f);
        EXPECT_EQ(asker.rewards, row.rewarded ? 1 : 0);
        // Another 1.5 s of frames, far past the delay, must not pay a second time.
        for (int i = 0; i < 30; ++i) manager.UpdateAdManager(0.05f);
        EXPECT_EQ(asker.rewards, row.rewarded ? 1 : 0);
        EXPECT_FALSE(manager.IsRewardPending());
    }
}

TEST(AdRewardManagerTest, EachRequestIsRewardedOnceAndOnlyToWhoeverAskedIt) {
    Networks nets;
    AdRewardManager manager;
    manager.Add(nets.MakeReward({Net::Kidoz, 0, true}));
    FakeKidoz& net = *nets.m_kidoz[0];
    RewardListener first, second;

    manager.Show(&first);
    net.rewardedDone.Invoke();
    manager.UpdateAdManager(0.05f);
    net.rewardedDone.Invoke();  // reported again within 0.1 s: the delay starts again
    // Without the restart 0.05 + 0.08 = 0.13 s would have passed and the reward would be paid
    // here. Counted from the second report it is only 0.08 s, and the next 0.05 s takes it over
    // the limit.
    manager.UpdateAdManager(0.08f);
    EXPECT_EQ(first.rewards, 0);
    manager.UpdateAdManager(0.05f);
    EXPECT_EQ(first.rewards, 1);
    net.rewardedDone.Invoke();  // after the hand-over nobody is waiting
    for (int i = 0; i < 5; ++i) manager.UpdateAdManager(0.05f);
    EXPECT_EQ(first.rewards, 1);

    net.rewardedClosed.Invoke();  // the next video loads by itself
    EXPECT_EQ(net.counts.loads, 1);
    net.SetReady(true);
    manager.Show(&second);
    net.rewardedDone.Invoke();
    for (int i = 0; i < 5; ++i) manager.UpdateAdManager(0.05f);
    // The second video must pay only the second asker, so the first one's count stays where it
    // was.
    EXPECT_EQ(first.rewards, 1);
    EXPECT_EQ(second.rewards, 1);
}

// A listener that is also a scene component, so the manager can notice its destruction; the plain
// RewardListener above has no such lifetime to watch.
class ListenerComponent : public platform::Component, public IRewardAdListener {
    PF_COMPONENT_NOFIELDS(ListenerComponent)
public:
    void OnRewarded() override { ++rewards; }
    int rewards = 0;
};

TEST(AdRewardManagerTest, AnAskerDestroyedBeforeTheHandOverIsNotReached) {
    platform::Runtime runtime;
    runtime.NewEmptyScene("Test");
    platform::GameObject* obj = runtime.ActiveScene()->CreateObject("Asker");
    auto* asker = obj->AddComponent<ListenerComponent>();
    Networks nets;
    AdRewardManager manager;
    manager.Add(nets.MakeReward({Net::Ovelo, 0, true}));
    manager.Show(asker);
    // The reward is already pending when the asker goes, which is the case under test: the delay
    // is still running with nobody left to pay.
    nets.m_ovelo[0]->Finish("rewardedVideo", OveloAdsShowResult::Finished);
    platform::Destroy(obj);
    runtime.Step(0.02f);
    EXPECT_EQ(manager.RewardListener(), nullptr);
    // 0.2 s is past the delay, so the hand-over comes due and clears the pending reward without
    // calling anyone. The asker's own count is not read, since the pointer is no longer valid
    // here.
    manager.UpdateAdManager(0.2f);
    EXPECT_FALSE(manager.IsRewardPending());
}

}  // namespace
}  // namespace adstest
