// Tap to frame on the colouring screen, for each of the three looks: the time
// from a tap on the largest region of a 1024x1024 picture to the end of the
// frame that shows it (the fill, the texture upload and the drawing of the
// screen's damage), through the same frame loop, event system, UI renderer and
// software rasteriser as a headless run of the app (the web page draws the
// same way). Prints the median and worst of many taps against the 8.3 ms
// target (half a 60 Hz frame) and an idle frame of the same run, on a phone
// and on a tablet's pixels; and a tap on a small region (a paw), which should
// repaint only that region's box.
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <string>
#include <vector>

#include "support/BenchProcess.h"
#include "support/OffscreenGame.h"
#include "support/MedianTime.h"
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

struct Screen {
    int width, height;
    // Top-left pixel coordinates as in a screenshot: the largest region (the
    // paper around the cat), a small one (a front paw), swatches "1" and "2".
    float region[2], small[2], red[2], orange[2];
};

static bool Run(const Screen& sc, const std::string& assets) {
    using namespace platform;
    OffscreenGame game(sc.width, sc.height);
    if (!game.Open(assets, "Game", 10)) return false;
    Runtime& runtime = game.runtime;
    SoftwareRenderer& screen = game.screen;
    const float dt = 1.0f / 60;

    // The look is chosen as its button would choose it: 0 solid, 1 glitter, 2 pencil.
    auto* looks = game.Find<Puddlefern::Coloring::TexturePickerController>();
    if (!looks) return false;

    auto at = [&](const float p[2]) { return Vector2{p[0], static_cast<float>(sc.height) - p[1]}; };
    const Vector2 red = at(sc.red), orange = at(sc.orange);
    std::printf("tap to frame, 1024x1024 picture, %dx%d software screen (%.2f Mpx)\n", sc.width, sc.height,
                sc.width * sc.height / 1e6);
    const struct {
        const char* name;
        int button;
    } kinds[] = {{"solid", 0}, {"pencil", 2}, {"glitter", 1}};
    for (const float* where : {sc.region, sc.small}) {
        const Vector2 region = at(where);
        for (const auto& kind : kinds) {
            looks->SelectTexture(kind.button);
            for (int i = 0; i < 30; ++i) runtime.Step(dt);  // the picker's panel settles
            std::vector<double> taps, idle;
            long long repainted = 0;
            for (int i = 0; i < 40; ++i) {
                Vector2 swatch = i % 2 ? red : orange;
                Input::PushPointer(0, PointerAction::Down, swatch);
                runtime.Step(dt);
                Input::PushPointer(0, PointerAction::Up, swatch);
                runtime.Step(dt);
                Input::PushPointer(0, PointerAction::Down, region);
                runtime.Step(dt);
                Input::PushPointer(0, PointerAction::Up, region);  // the click fills
                const long long before = screen.stats().repaintedPixels;
                auto t0 = Clock::now();
                runtime.Step(dt);
                taps.push_back(Ms(Clock::now() - t0));
                repainted += screen.stats().repaintedPixels - before;
                t0 = Clock::now();
                runtime.Step(dt);
                idle.push_back(Ms(Clock::now() - t0));
            }
            std::sort(taps.begin(), taps.end());
            std::printf(
                "  %-5s %-8s tap frame median %6.2f ms  worst %6.2f ms  (target 8.3 ms)  idle frame %5.2f ms"
                "  repainted %4.1f%% of the screen\n",
                where == sc.region ? "large" : "small", kind.name, Median(taps), taps.back(), Median(idle),
                100.0 * static_cast<double>(repainted) / 40 / (sc.width * sc.height));
        }
    }
    return true;
}

int main() {
    BenchProcess bench;
    const std::string& assets = bench.assets;
    const Screen screens[] = {
        {540, 960, {60, 175}, {232, 548}, {100, 740}, {168, 740}},
        {2048, 1536, {290, 194}, {790, 1274}, {1741, 479}, {1895, 479}},
    };
    for (const Screen& sc : screens)
        if (!Run(sc, assets)) return 1;
    return 0;
}
