// The grown-ups' gate against a child tapping at random: the real gate (its
// shipped card, keys and close button) over a scene of its own, driven by
// taps at random points of a 540x960 screen through the event system, a
// quarter of a second apart. A trial is one child: the gate is asked again
// each time its card closes, ten times, from a fresh data folder. Prints the
// share of first openings that let the link through and the share of trials
// in which any of the ten did. Seeded: the same figures on every run.
#include <cstdio>
#include <filesystem>
#include <random>
#include <string>

#include "coloring/ColoringTypes.h"
#include "core/QuorEngine.h"
#include "platform/EventSystem.h"
#include "platform/Files.h"
#include "platform/GameObject.h"
#include "platform/Input.h"
#include "platform/LinkOpener.h"
#include "platform/Log.h"
#include "platform/ProcessScope.h"
#include "platform/Runtime.h"
#include "platform/TypeRegistry.h"
#include "platform/WallClock.h"
#include "platform/headless/HeadlessBackend.h"
#include "prompts/GrownUpsGate.h"

namespace fs = std::filesystem;

int main(int argc, char** argv) {
    using namespace platform;
    const int trials = argc > 1 ? std::atoi(argv[1]) : 4000;
    constexpr int kReopenings = 10;
    constexpr int kTapsPerOpening = 40;  // then the child gives up and the card is closed
    constexpr float kFrame = 1.0f / 60.0f;
    constexpr float kBetweenTaps = 0.25f;

    LogCapture quiet;
    const fs::path dir = fs::temp_directory_path() / ("pf-gate-trial-" + std::to_string(::getpid()));
    fs::create_directories(dir / "assets" / "scenes");
    fs::create_directory_symlink(fs::path(PF_BENCH_ASSETS_DIR) / "resources", dir / "assets" / "resources");
    fs::create_directory_symlink(fs::path(PF_BENCH_ASSETS_DIR) / "templates", dir / "assets" / "templates");
    Files::WriteAllText((dir / "assets" / "scenes" / "trial.json").string(),
                        R"({"objects": [{"name": "Engine", "components": [{"type": "QuorEngine",
                            "m_systemTemplates": ["template:Systems/GrownUpsGate"]}]}]})");
    RecordingLinkOpener links;
    ProcessScope process;
    process.AssetsRoot((dir / "assets").string()).Links(&links).RandomSeed(7);
    TypeRegistry registry;
    Puddlefern::Coloring::RegisterGameTypes(registry);
    std::mt19937 child(2027);
    std::uniform_real_distribution<float> x(0, 540), y(0, 960);

    int firstPassed = 0, anyPassed = 0;
    long long taps = 0;
    for (int t = 0; t < trials; ++t) {
        const fs::path data = dir / ("data" + std::to_string(t));
        process.DataPath(data.string());
        Runtime runtime;
        runtime.SetRegistry(registry);
        runtime.SetAssetsRoot((dir / "assets").string());
        runtime.SetScreenSize({540, 960});
        runtime.SetBuildList({{"Trial", "trial.json"}});
        if (!runtime.LoadSceneNow("Trial")) return 1;
        EventSystem events(runtime);
        runtime.SetInputStage(&events);
        // The wall clock runs with the frames, so a lock ends as it would for the child.
        const std::int64_t start = 1'800'000'000;
        auto step = [&](float dt) {
            runtime.Step(dt);
            WallClock::SetTestNow(start + static_cast<std::int64_t>(runtime.time()));
        };
        for (int i = 0; i < 3; ++i) step(kFrame);
        auto* gate = Quorvin::Core::QuorEngine::Instance()->GetSystem<Prompts::GrownUpsGate>();
        if (!gate) return 1;
        const std::size_t opened = links.Opened().size();
        for (int r = 0; r < kReopenings && links.Opened().size() == opened; ++r) {
            OpenURL("https://example.org/away");
            for (int k = 0; k < kTapsPerOpening && gate->IsShown(); ++k, ++taps) {
                const Vector2 at{x(child), y(child)};
                Input::PushPointer(0, PointerAction::Down, at);
                step(kFrame);
                Input::PushPointer(0, PointerAction::Up, at);
                step(kFrame);
                step(kBetweenTaps);
            }
            if (gate->IsShown()) gate->OnClose();
            for (int i = 0; i < 3; ++i) step(kBetweenTaps);  // the card has gone
            if (r == 0 && links.Opened().size() > opened) ++firstPassed;
        }
        if (links.Opened().size() > opened) ++anyPassed;
        runtime.SetInputStage(nullptr);
        Input::Reset();
        fs::remove_all(data);
    }
    fs::remove_all(dir);
    WallClock::SetTestNow(std::nullopt);
    std::printf("grown-ups' gate, random taps on a 540x960 screen, %d trials (%lld taps)\n", trials, taps);
    std::printf("  passed at the first opening:      %5d  (%.2f %%)\n", firstPassed, 100.0 * firstPassed / trials);
    std::printf("  passed within ten openings:       %5d  (%.2f %%)\n", anyPassed, 100.0 * anyPassed / trials);
    return 0;
}
