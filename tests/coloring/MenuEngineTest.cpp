// The menu's engine builds the app's systems in their order: persisters,
// audio, adverts, cross-promotion, the two prompts, the grown-ups' gate,
// pretend play, the app.
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>
#include <typeinfo>
#include <vector>

#include "ads/AdSystem.h"
#include "audio/AudioSystem.h"
#include "coloring/ColoringSystem.h"
#include "coloring/ColoringTypes.h"
#include "core/GamePersisters.h"
#include "core/QuorEngine.h"
#include "crosspromo/CrossPromoManager.h"
#include "platform/Files.h"
#include "platform/LinkOpener.h"
#include "platform/Resources.h"
#include "platform/Runtime.h"
#include "platform/TypeRegistry.h"
#include "platform/headless/HeadlessBackend.h"
#include "platform/software/SimulatedAudio.h"
#include "pretend/objects/PtdSystem.h"
#include "prompts/GrownUpsGate.h"
#include "prompts/PrivacyPolicyManager.h"
#include "prompts/RateGameManager.h"

namespace {

// The Menu scene is loaded for real and the engine it leaves behind is asked for its system list.
// Each position is then tested for its type, so a swapped, missing or extra system fails, and the
// message gives the index of the wrong one.
TEST(MenuEngine, BuildsTheSystemsInTheirOrder) {
    std::string dir = (std::filesystem::temp_directory_path() / "pf-menu-engine-XXXXXX").string();
    // mkdtemp overwrites the six X's in place, which is why it gets the string's own buffer: from
    // here on dir holds the name of the folder really made.
    ASSERT_NE(mkdtemp(dir.data()), nullptr);
    platform::Files::SetPersistentDataPath(dir);
    platform::Resources::SetAssetsRoot(PF_ASSETS_DIR);
    platform::SimulatedAudio audio;
    platform::RecordingLinkOpener links;
    // Both devices are locals registered by address. They are set before the scene loads, so that
    // they are current while the systems are built, and unset again before they go out of scope.
    platform::AudioDevice::SetCurrent(&audio);
    platform::LinkOpener::SetCurrent(&links);
    platform::TypeRegistry registry;
    Puddlefern::Coloring::RegisterGameTypes(registry);
    {
        // The inner block ends the runtime's life while the registry, both devices and the data
        // folder still exist, so nothing it does on its way out meets a device already gone.
        platform::Runtime runtime;
        runtime.SetRegistry(registry);
        runtime.SetAssetsRoot(PF_ASSETS_DIR);
        runtime.SetScreenSize({540, 960});
        ASSERT_TRUE(runtime.LoadBuildList());
        ASSERT_TRUE(runtime.LoadSceneNow("Menu"));
        auto* engine = Quorvin::Core::QuorEngine::Instance();
        ASSERT_NE(engine, nullptr);
        using IsSystem = bool (*)(Quorvin::Core::ISystem*);
        // The lambdas capture nothing and so convert to plain function pointers. A dynamic_cast of
        // a pointer gives null for another type, so a wrong system yields false instead of an
        // exception.
        std::vector<IsSystem> order = {
            [](Quorvin::Core::ISystem* s) { return dynamic_cast<Quorvin::Serialization::GamePersisters*>(s) != nullptr; },
            [](Quorvin::Core::ISystem* s) { return dynamic_cast<Quorvin::Audio::AudioSystem*>(s) != nullptr; },
            [](Quorvin::Core::ISystem* s) { return dynamic_cast<Quorvin::Monetization::AdSystem*>(s) != nullptr; },
            [](Quorvin::Core::ISystem* s) { return dynamic_cast<CrossPromo::CrossPromoManager*>(s) != nullptr; },
            [](Quorvin::Core::ISystem* s) { return dynamic_cast<RateGameSystem::RateGameManager*>(s) != nullptr; },
            [](Quorvin::Core::ISystem* s) { return dynamic_cast<PrivacyPolicy::PrivacyPolicyManager*>(s) != nullptr; },
            [](Quorvin::Core::ISystem* s) { return dynamic_cast<Prompts::GrownUpsGate*>(s) != nullptr; },
            [](Quorvin::Core::ISystem* s) { return dynamic_cast<Quorvin::Pretend::PtdSystem*>(s) != nullptr; },
            [](Quorvin::Core::ISystem* s) { return dynamic_cast<Puddlefern::Coloring::ColoringSystem*>(s) != nullptr; },
        };
        const auto& systems = engine->Systems();
        // A fatal check, because the loop indexes systems by the length of order and would read
        // past the end of a shorter list.
        ASSERT_EQ(systems.size(), order.size());
        for (std::size_t i = 0; i < order.size(); ++i) EXPECT_TRUE(order[i](systems[i].get())) << "system " << i;
    }
    platform::AudioDevice::SetCurrent(nullptr);
    platform::LinkOpener::SetCurrent(nullptr);
    platform::Files::SetPersistentDataPath("");
    // With an error code, remove_all does not throw, so a folder that cannot be deleted does not
    // fail the test.
    std::error_code ec;
    std::filesystem::remove_all(dir, ec);
}

}  // namespace
