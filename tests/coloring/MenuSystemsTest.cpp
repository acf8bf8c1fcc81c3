// The menu's engine object as shipped: its systems are built in the app's
// order, and the advert system among them stays idle while the menu runs.
#include "LaunchFixture.h"

#include "ads/AdInterstitialManager.h"
#include "ads/AdRewardManager.h"
#include "ads/AdSystem.h"
#include "crosspromo/CrossPromoManager.h"
#include "pretend/PtdSystem.h"
#include "prompts/PrivacyPolicyManager.h"
#include "prompts/RateGameManager.h"

namespace launchtest {
namespace {

using Quorvin::Monetization::AdInterstitialManager;
using Quorvin::Monetization::AdRewardManager;
using Quorvin::Monetization::AdSystem;

// The index of the first system that is a T, or -1.
template <class T>
int IndexOf(const Quorvin::Core::QuorEngine& engine) {
    const auto& systems = engine.Systems();
    // The cast also matches a class derived from T, and the scan stops at the first hit, so a
    // later duplicate does not change the result.
    for (std::size_t i = 0; i < systems.size(); ++i)
        if (dynamic_cast<T*>(systems[i].get())) return static_cast<int>(i);
    return -1;
}

// Looks up each system's position by type and compares all the positions at once, then lets the
// menu run and looks at the state of the two advert managers.
TEST_F(LaunchTest, TheMenuBuildsTheSystemsInOrderWithTheAdvertSystemIdle) {
    Launch();
    auto* engine = Quorvin::Core::QuorEngine::Instance();
    ASSERT_NE(engine, nullptr);
    std::vector<int> order = {IndexOf<Quorvin::Serialization::GamePersisters>(*engine),
                              IndexOf<Quorvin::Audio::AudioSystem>(*engine),
                              IndexOf<AdSystem>(*engine),
                              IndexOf<CrossPromo::CrossPromoManager>(*engine),
                              IndexOf<RateGameSystem::RateGameManager>(*engine),
                              IndexOf<PrivacyPolicy::PrivacyPolicyManager>(*engine),
                              IndexOf<Quorvin::Pretend::PtdSystem>(*engine),
                              IndexOf<Puddlefern::Coloring::ColoringSystem>(*engine)};
    // A type that is not found shows up as -1 in its slot. This is an EXPECT, so the advert checks
    // below still run when the order differs.
    EXPECT_EQ(order, (std::vector<int>{0, 1, 2, 3, 4, 5, 6, 7}));

    auto* ads = engine->GetSystem<AdSystem>();
    // These pointers are dereferenced further down, so a null one has to end the test here.
    ASSERT_NE(ads, nullptr);
    auto* interstitials = ads->GetManager<AdInterstitialManager>();
    auto* rewards = ads->GetManager<AdRewardManager>();
    ASSERT_NE(interstitials, nullptr);
    ASSERT_NE(rewards, nullptr);
    // The managers are checked only after the menu has run for a while, so a provider added during
    // the run would be caught as well as one added at load.
    Run(5.0f);
    EXPECT_FALSE(interstitials->HasInitialized());
    EXPECT_TRUE(interstitials->Interstitials().empty());
    EXPECT_TRUE(rewards->Rewards().empty());
    EXPECT_FALSE(rewards->IsRewardPending());
}

}  // namespace
}  // namespace launchtest
