// The advert system of the menu's engine as shipped: nothing adds a provider
// to its managers or reports an occasion while the menu runs.
#include "LaunchFixture.h"

#include "ads/AdInterstitialManager.h"
#include "ads/AdRewardManager.h"
#include "ads/AdSystem.h"

namespace launchtest {
namespace {

using Quorvin::Monetization::AdInterstitialManager;
using Quorvin::Monetization::AdRewardManager;
using Quorvin::Monetization::AdSystem;

TEST_F(LaunchTest, TheAdvertSystemStaysIdleWhileTheMenuRuns) {
    Launch();
    auto* engine = Quorvin::Core::QuorEngine::Instance();
    ASSERT_NE(engine, nullptr);
    auto* ads = engine->GetSystem<AdSystem>();
    ASSERT_NE(ads, nullptr);
    auto* interstitials = ads->GetManager<AdInterstitialManager>();
    auto* rewards = ads->GetManager<AdRewardManager>();
    ASSERT_NE(interstitials, nullptr);
    ASSERT_NE(rewards, nullptr);
    Run(5.0f);
    EXPECT_FALSE(interstitials->HasInitialized());
    EXPECT_TRUE(interstitials->Interstitials().empty());
    EXPECT_TRUE(rewards->Rewards().empty());
    EXPECT_FALSE(rewards->IsRewardPending());
    EXPECT_TRUE(m_links.Opened().empty());
}

}  // namespace
}  // namespace launchtest
