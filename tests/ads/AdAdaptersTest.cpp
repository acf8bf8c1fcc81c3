// What each network adapter asks of its network on its own: loading at
// construction, reloading after a closed or refused advert, the ids it
// reads from its settings, and the AdMob banner's start-up.
#include <gtest/gtest.h>

#include <memory>

#include "FakeAdNetworks.h"
#include "ads/AdMobBanner.h"
#include "ads/AdMobInterstitial.h"
#include "ads/AdMobReward.h"
#include "ads/AppLovinInterstitial.h"
#include "ads/KidozInterstitial.h"
#include "ads/OveloAdInterstitial.h"
#include "ads/OveloAdReward.h"
#include "platform/Log.h"

namespace adstest {
namespace {

using namespace Quorvin::Monetization;

// Counts rewards instead of keeping a flag, so a reward paid twice would show.
struct Asker : IRewardAdListener {
    void OnRewarded() override { ++rewards; }
    int rewards = 0;
};

// The load count is the trace here: 1 from construction, 2 after the refused show, 3 after the
// close. The single entry in interstitials, checked at the start and again at the end, shows that
// each reload goes through the same network object.
TEST(AdAdaptersTest, AdMobInterstitialReusesOneObjectAndReloadsAfterCloseAndRefusal) {
    platform::LogCapture log;
    FakeAdMob net;
    AdMobInterstitial ad(net, {"ios-unit", "android-unit", 4, true});
    EXPECT_EQ(ad.Order(), 4);
    ASSERT_EQ(net.interstitials.size(), 1u);
    FakeAdMobInterstitial& slot = *net.interstitials[0];
    EXPECT_EQ(slot.unitId, "android-unit");
    EXPECT_EQ(net.counts.loads, 1);
    EXPECT_TRUE(log.Contains("load admob ads"));

    EXPECT_FALSE(ad.ShowInterstitial());  // nothing loaded: reload
    EXPECT_EQ(net.counts.loads, 2);
    slot.loaded = true;
    EXPECT_TRUE(ad.ShowInterstitial());
    EXPECT_TRUE(log.Contains("show admob ads"));
    EXPECT_EQ(net.counts.shows, 1);
    slot.closed.Invoke();  // the user closed it: load the next
    EXPECT_EQ(net.counts.loads, 3);
    EXPECT_EQ(net.interstitials.size(), 1u);
}

// Construction starts the SDK but loads nothing: the load count is still only 1 after the refused
// show, and that one load is the refusal's own.
TEST(AdAdaptersTest, AppLovinStartsTheSdkWithItsKey) {
    platform::LogCapture log;
    FakeAppLovin net;
    AppLovinInterstitial ad(net, {"sdk-key", 2, true});
    EXPECT_EQ(net.sdkKey, "sdk-key");
    EXPECT_EQ(net.inits, 1);
    EXPECT_EQ(ad.Order(), 2);
    EXPECT_TRUE(log.Contains("init applovin"));
    EXPECT_FALSE(ad.ShowInterstitial());
    EXPECT_TRUE(log.Contains("show applovin ads intertitial"));
    EXPECT_EQ(net.counts.loads, 1);
    EXPECT_EQ(net.counts.shows, 0);
}

TEST(AdAdaptersTest, KidozInterstitialLoadsWithoutShowingAndLogsFailedLoads) {
    platform::LogCapture log;
    FakeKidoz net;
    {
        KidozInterstitial ad(net, 1);
        EXPECT_EQ(net.counts.loads, 1);
        EXPECT_TRUE(log.Contains("load kidoz interstitial"));
        net.interstitialClosed.Invoke();
        EXPECT_EQ(net.counts.loads, 2);
        // A failed load is logged and not tried again at once: the count stays at 2 until the
        // refused show below brings it to 3.
        net.interstitialLoadFailed.Invoke("no fill");
        EXPECT_TRUE(log.Contains("failed to load this moronic kidoz ad"));
        EXPECT_TRUE(log.Contains("no fill"));
        EXPECT_FALSE(ad.ShowInterstitial());
        EXPECT_TRUE(log.Contains("unable to load kidoz interstitial"));
        EXPECT_EQ(net.counts.loads, 3);
        // Loading must not put an advert on the screen by itself, so no load may have asked the
        // network to show on arrival.
        EXPECT_EQ(net.autoShows, 0);
    }
    // A provider that is gone no longer hears the network.
    net.interstitialClosed.Invoke();
    EXPECT_EQ(net.counts.loads, 3);
}

// The interstitial adapter starts the service only if it has not been started, so the first one's
// game id wins and "other-game" is never passed on. The reward adapter starts it regardless, which
// makes the second entry in gameIds.
TEST(AdAdaptersTest, VideoAdServiceStartsWithTheAndroidGameId) {
    FakeOveloAds net;
    OveloAdInterstitial first(net, {"ios-game", "android-game", 0, true});
    OveloAdInterstitial second(net, {"ios-game", "other-game", 0, true});  // already started: left alone
    EXPECT_EQ(net.gameIds, std::vector<std::string>{"android-game"});
    OveloAdReward reward(net, {"ios-game", "android-game", 3, true});  // starts it again
    EXPECT_EQ(net.gameIds.size(), 2u);
    EXPECT_EQ(reward.Order(), 3);
    net.SetReady(true);
    EXPECT_TRUE(first.ShowInterstitial());
    EXPECT_EQ(net.shownPlacements, std::vector<std::string>{"video"});
}

// An asker counts as waiting only after a show that succeeded, and the first earned event uses
// that up. The event after the refused request therefore pays nobody, and of the two events after
// the successful one only the first pays.
TEST(AdAdaptersTest, AdMobRewardLoadsForItsUnitAndRewardsTheAsker) {
    FakeAdMob net;
    AdMobReward ad(net, {"ios-unit", "android-unit", 1});
    EXPECT_EQ(net.rewardedLoads, std::vector<std::string>{"android-unit"});
    Asker asker;
    EXPECT_FALSE(ad.ShowReward(&asker));
    net.rewardedVideoEarned.Invoke();
    EXPECT_EQ(asker.rewards, 0);  // nothing was shown for it
    net.SetReady(true);
    EXPECT_TRUE(ad.ShowReward(&asker));
    net.rewardedVideoEarned.Invoke();
    net.rewardedVideoEarned.Invoke();
    EXPECT_EQ(asker.rewards, 1);
    net.rewardedVideoClosed.Invoke();
    // The two loads are the one at construction and the one after the close; the refused request
    // above added none.
    EXPECT_EQ(net.rewardedLoads, (std::vector<std::string>{"android-unit", "android-unit"}));
}

TEST(AdAdaptersTest, AdMobBannerIsMadeOnceTheSdkHasStartedAndShownWhenLoaded) {
    FakeAdMob net;
    {
        AdMobBanner banner(net, {"ios-unit", "ios-app", "android-unit", "android-app"});
        banner.Show(true);  // nothing to show yet
        EXPECT_TRUE(net.banners.empty());
        // The banner object is created from the SDK's start-up callback, so it exists only from
        // here on. It starts loading at once but stays hidden until its loaded event arrives.
        net.FinishInit();
        ASSERT_EQ(net.banners.size(), 1u);
        FakeAdMobBanner& view = *net.banners[0];
        EXPECT_EQ(view.unitId, "android-unit");
        EXPECT_EQ(view.loads, 1);
        EXPECT_FALSE(view.visible);
        view.loaded.Invoke();
        EXPECT_TRUE(view.visible);
        banner.Show(false);
        EXPECT_FALSE(view.visible);
    }
    // A banner gone before the SDK finished starting makes nothing.
    { AdMobBanner early(net, {"", "", "late-unit", ""}); }
    net.FinishInit();
    // The one banner counted is the view made in the block above; the early adapter was destroyed
    // before the callback and must not be called by it.
    EXPECT_EQ(net.banners.size(), 1u);
}

}  // namespace
}  // namespace adstest
