// Tap to frame on the colouring screen, for each of the three looks: the time
// from a tap on the largest region of a 1024x1024 picture to the end of the
// frame that shows it (the fill, the texture upload and the drawing of the
// whole screen), through the same frame loop, event system, UI renderer and
// software rasteriser as a headless run of the app. Prints the median and
// worst of many taps, and an idle frame for comparison.
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <string>
#include <vector>

#include "coloring/ColoringTypes.h"
#include "coloring/TexturePickerController.h"
#include "platform/EventSystem.h"
#include "platform/FontEngine.h"
#include "platform/Input.h"
#include "platform/Log.h"
#include "platform/ProcessScope.h"
#include "platform/Resources.h"
#include "platform/Runtime.h"
#include "platform/Scene.h"
#include "platform/GameObject.h"
#include "platform/TypeRegistry.h"
#include "platform/UiRenderer.h"
#include "platform/software/FontSource.h"
#include "platform/software/FreeTypeFontEngine.h"
#include "platform/software/SoftwareRenderer.h"

using Clock = std::chrono::steady_clock;

static double Ms(Clock::duration d) { return std::chrono::duration<double, std::milli>(d).count(); }

static double Median(std::vector<double> v) {
    std::sort(v.begin(), v.end());
    return v.empty() ? 0 : v[v.size() / 2];
}

int main() {
    using namespace platform;
    LogCapture quiet;  // keep the figures readable
    ProcessScope process;
    const std::string assets = PF_BENCH_ASSETS_DIR;
    TypeRegistry registry;
    Puddlefern::Coloring::RegisterGameTypes(registry);

    Runtime runtime;
    runtime.SetRegistry(registry);
    runtime.SetAssetsRoot(assets);
    process.AssetsRoot(assets);
    if (!runtime.LoadBuildList()) return 1;
    FreeTypeFontEngine fonts;
    fonts.Load(FindFontFile(assets));
    process.Fonts(&fonts);
    SoftwareRenderer screen(540, 960);
    EventSystem events(runtime);
    UiRenderer renderer(runtime, screen);
    runtime.SetInputStage(&events);
    runtime.SetRenderStage(&renderer);
    runtime.SetScreenSize(screen.OutputSize());
    if (!runtime.LoadSceneNow("Game")) return 1;
    const float dt = 1.0f / 60;
    for (int i = 0; i < 10; ++i) runtime.Step(dt);

    // The look is chosen as its button would choose it: 0 solid, 1 glitter, 2 pencil.
    Puddlefern::Coloring::TexturePickerController* looks = nullptr;
    for (const auto& root : runtime.ActiveScene()->roots())
        if (!looks) looks = root->GetComponentInChildren<Puddlefern::Coloring::TexturePickerController>(true);
    if (!looks) return 1;

    // The paper around the cat is the picture's largest region; the swatches
    // "1" and "2" of the first page give two colours to alternate.
    const Vector2 region{60, 960 - 175.0f}, red{100, 960 - 740.0f}, orange{168, 960 - 740.0f};
    std::printf("tap to frame, 1024x1024 picture, largest region, 540x960 software screen\n");
    const struct {
        const char* name;
        int button;
    } kinds[] = {{"solid", 0}, {"pencil", 2}, {"glitter", 1}};
    for (const auto& kind : kinds) {
        looks->SelectTexture(kind.button);
        for (int i = 0; i < 30; ++i) runtime.Step(dt);  // the picker's panel settles
        std::vector<double> taps, idle;
        for (int i = 0; i < 40; ++i) {
            Vector2 swatch = i % 2 ? red : orange;
            Input::PushPointer(0, PointerAction::Down, swatch);
            runtime.Step(dt);
            Input::PushPointer(0, PointerAction::Up, swatch);
            runtime.Step(dt);
            Input::PushPointer(0, PointerAction::Down, region);
            runtime.Step(dt);
            Input::PushPointer(0, PointerAction::Up, region);  // the click fills
            auto t0 = Clock::now();
            runtime.Step(dt);
            taps.push_back(Ms(Clock::now() - t0));
            t0 = Clock::now();
            runtime.Step(dt);
            idle.push_back(Ms(Clock::now() - t0));
        }
        std::sort(taps.begin(), taps.end());
        std::printf("  %-8s tap frame median %.2f ms   worst %.2f ms   (budget 16.7 ms)   idle frame median %.2f ms\n",
                    kind.name, Median(taps), taps.back(), Median(idle));
    }
    std::printf("  frames drawn %lld\n", renderer.drawCount());
    runtime.SetInputStage(nullptr);
    runtime.SetRenderStage(nullptr);
    return 0;
}
