// The advert system as the app ships it: built by an engine from its
// template, with one interstitial and one reward manager and no provider.
// It never shows, loads or opens anything, and a frame of it is nothing but
// its managers' update, which allocates nothing.
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "AllocationCount.h"
#include "ads/AdInterstitialManager.h"
#include "ads/AdRewardManager.h"
#include "ads/AdSystem.h"
#include "ads/AdsTypes.h"
#include "core/CoreTypes.h"
#include "core/QuorEngine.h"
#include "platform/Files.h"
#include "platform/GameObject.h"
#include "platform/LinkOpener.h"
#include "platform/Log.h"
#include "platform/PlatformTypes.h"
#include "platform/Runtime.h"
#include "platform/Scene.h"
#include "platform/TypeRegistry.h"
#include "platform/headless/HeadlessBackend.h"

namespace adstest {
namespace {

using namespace Quorvin::Monetization;

// Records every update it is given.
class SpyManager : public platform::Component, public IAdsManager {
    PF_COMPONENT_NOFIELDS(SpyManager)
public:
    // One entry per call, the object's name and the frame time with the six decimals of to_string,
    // for example "A 0.500000". The log pointer starts as null and must be set before the first
    // update.
    void UpdateAdManager(float dt) override { log->push_back(name() + " " + std::to_string(dt)); }
    std::vector<std::string>* log = nullptr;
};

// B is inactive and C sits below it, yet both are collected and updated. The order is that of the
// hierarchy, each parent before its children: A, B, C.
TEST(AdSystemTest, UpdatesEveryManagerBelowItOnceAFrameInOrder) {
    platform::Runtime runtime;
    runtime.NewEmptyScene("Test");
    platform::Scene& scene = *runtime.ActiveScene();
    platform::GameObject* root = scene.CreateObject("AdSystem");
    auto* system = root->AddComponent<AdSystem>();
    std::vector<std::string> log;
    auto* a = scene.CreateObject("A", root)->AddComponent<SpyManager>();
    platform::GameObject* hidden = scene.CreateObject("B", root);
    hidden->SetActive(false);
    auto* b = hidden->AddComponent<SpyManager>();
    auto* c = scene.CreateObject("C", hidden)->AddComponent<SpyManager>();
    // All three write to one log, so it shows the order between managers as well as the number of
    // calls.
    for (auto* m : {a, b, c}) m->log = &log;

    system->InitSystem();
    ASSERT_EQ(system->m_adsManagers.size(), 3u);
    EXPECT_EQ(system->GetManager<SpyManager>(), a);
    EXPECT_EQ(system->GetManager<AdRewardManager>(), nullptr);
    system->UpdateSystem(0.5f);
    EXPECT_EQ(log, (std::vector<std::string>{"A 0.500000", "B 0.500000", "C 0.500000"}));
}

// The shipped template, built by an engine in a first scene as the menu does.
class ShippedAdSystemTest : public ::testing::Test {
protected:
    // Builds an assets root in a temporary directory: the scene is written by the test, while
    // templates is a link to the real assets, so the advert system under test is the shipped one.
    // The steps depend on each other: the directory must exist before anything is put in it, and
    // the types are registered before the runtime is given the registry.
    void SetUp() override {
        std::string tmpl = (std::filesystem::temp_directory_path() / "pf-ads-XXXXXX").string();
        // mkdtemp replaces the six X characters in place, so tmpl holds the real path only after
        // this call.
        ASSERT_NE(mkdtemp(tmpl.data()), nullptr);
        m_dir = tmpl;
        std::filesystem::create_directories(m_dir + "/scenes");
        std::filesystem::create_directory_symlink(std::string(PF_ASSETS_DIR) + "/templates", m_dir + "/templates");
        ASSERT_TRUE(platform::Files::WriteAllText(m_dir + "/scenes/first.json", R"({"objects": [{"name": "Engine",
            "components": [{"type": "QuorEngine", "m_systemTemplates": ["template:Systems/AdSystem"]}]}]})"));
        // Installed before the runtime exists, so a link opened while the scene loads would be
        // recorded too.
        platform::LinkOpener::SetCurrent(&m_links);
        platform::RegisterPlatformTypes(m_registry);
        Quorvin::Core::RegisterCoreTypes(m_registry);
        RegisterAdsTypes(m_registry);
        m_runtime = std::make_unique<platform::Runtime>();
        m_runtime->SetRegistry(m_registry);
        m_runtime->SetAssetsRoot(m_dir);
        m_runtime->SetBuildList({{"First", "first.json"}});
    }
    // The runtime goes first, while the link opener and the registry still exist. The opener is
    // then cleared, because m_links dies with this fixture and the global pointer would outlive
    // it. remove_all deletes the templates link itself and does not follow it, so the real assets
    // stay; the error code keeps a failed removal from throwing.
    void TearDown() override {
        m_runtime.reset();
        platform::LinkOpener::SetCurrent(nullptr);
        std::error_code ec;
        std::filesystem::remove_all(m_dir, ec);
    }

    std::string m_dir;
    platform::TypeRegistry m_registry;
    platform::RecordingLinkOpener m_links;
    std::unique_ptr<platform::Runtime> m_runtime;
};

TEST_F(ShippedAdSystemTest, StaysIdleAndAFrameOfItAllocatesNothing) {
    // Starts before the scene is loaded, so the empty log checked below covers loading as well as
    // the frames.
    platform::LogCapture log;
    ASSERT_TRUE(m_runtime->LoadSceneNow("First"));
    auto* engine = Quorvin::Core::QuorEngine::Instance();
    ASSERT_NE(engine, nullptr);
    auto* system = engine->GetSystem<AdSystem>();
    ASSERT_NE(system, nullptr);

    ASSERT_EQ(system->m_adsManagers.size(), 2u);
    auto* interstitials = system->GetManager<AdInterstitialManager>();
    auto* rewards = system->GetManager<AdRewardManager>();
    ASSERT_NE(interstitials, nullptr);
    ASSERT_NE(rewards, nullptr);
    // The stored pointers are of the interface type, so the manager is converted to it before
    // comparing. The interstitial manager comes first and is therefore updated first.
    EXPECT_EQ(system->m_adsManagers[0].get(), static_cast<IAdsManager*>(interstitials));

    // Routines and objects are counted before the frames and again after them: equal counts mean
    // that the idle system started no routine and left no object behind.
    const std::size_t routines = m_runtime->RoutineCount();
    std::size_t objects = 0;
    // The comma expression counts the object and then returns true, so the walk goes on to the
    // next one.
    system->gameObject()->Walk(true, [&](const platform::GameObject*) { return ++objects, true; });
    for (int i = 0; i < 600; ++i) m_runtime->Step(1.0f / 60.0f);

    // Ten seconds of frames: nothing constructed, initialised, loaded or opened.
    EXPECT_FALSE(interstitials->HasInitialized());
    EXPECT_TRUE(interstitials->Interstitials().empty());
    EXPECT_TRUE(rewards->Rewards().empty());
    EXPECT_FALSE(rewards->IsRewardPending());
    EXPECT_EQ(rewards->RewardListener(), nullptr);
    EXPECT_TRUE(m_links.Opened().empty());
    EXPECT_EQ(m_runtime->RoutineCount(), routines);
    std::size_t after = 0;
    system->gameObject()->Walk(true, [&](const platform::GameObject*) { return ++after, true; });
    EXPECT_EQ(after, objects);
    EXPECT_TRUE(log.Lines().empty());

    // A frame of the idle system allocates nothing.
    const long long before = g_allocations.load();
    // Calls the system directly instead of stepping the runtime, so only its own update and its
    // managers' are measured. The 600 frames above have already run, so anything allocated once on
    // first use is not counted here.
    for (int i = 0; i < 1000; ++i) system->UpdateSystem(1.0f / 60.0f);
    EXPECT_EQ(g_allocations.load() - before, 0);
}

}  // namespace
}  // namespace adstest
