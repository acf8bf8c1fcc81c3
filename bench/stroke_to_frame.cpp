// Stroke to frame on the colouring screen: a finger moving along a long
// stroke over a 1024x1024 picture, for each brush look (marker, crayon,
// glitter pen) and the eraser in each of the three sizes. Each frame paints
// the piece of the stroke since the last one, uploads the texels it changed
// and draws the screen's damage, through the same frame loop, event system,
// UI renderer and software rasteriser as a headless run of the app. Prints
// the median and worst frame against the target (8.3 ms on a phone's
// 540x960, 16.7 ms on a tablet's 2048x1536), an idle frame of the same run,
// and the share of the screen repainted per frame. "Stay inside" is off so
// that every piece paints.
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <string>
#include <vector>

#include "support/BenchProcess.h"
#include "support/OffscreenGame.h"
#include "support/MedianTime.h"
#include "coloring/ColoringLevel.h"
#include "coloring/ColoringObject.h"
#include "coloring/ColoringPersister.h"
#include "coloring/ColoringToolPicker.h"
#include "coloring/ColoringTypes.h"
#include "coloring/TexturePickerController.h"
#include "platform/EventSystem.h"
#include "platform/FontEngine.h"
#include "platform/GameObject.h"
#include "platform/Input.h"
#include "platform/Log.h"
#include "platform/ProcessScope.h"
#include "platform/Resources.h"
#include "platform/Runtime.h"
#include "platform/Scene.h"
#include "platform/TypeRegistry.h"
#include "platform/UiRenderer.h"
#include "platform/software/FontSource.h"
#include "platform/software/FreeTypeFontEngine.h"
#include "platform/software/SoftwareRenderer.h"

using Clock = std::chrono::steady_clock;

struct Screen {
    int width, height;
    float target;      // ms
    float picture[4];  // the picture's box on screen, top-left coordinates: x0, y0, x1, y1
};

static bool Run(const Screen& sc, const std::string& assets) {
    using namespace platform;
    using namespace Puddlefern::Coloring;
    OffscreenGame game(sc.width, sc.height);
    if (!game.Open(assets, "Game", 10)) return false;
    Runtime& runtime = game.runtime;
    SoftwareRenderer& screen = game.screen;
    const float dt = 1.0f / 60;

    auto* looks = game.Find<TexturePickerController>();
    auto* tools = game.Find<ColoringToolPicker>();
    auto* level = game.Find<ColoringLevel>();
    if (!looks || !tools || !level) return false;
    if (ColoringPersister* persister = level->Persister()) {
        DrawingChoices choices = persister->Drawing();
        choices.StayInside = false;
        persister->SetDrawing(choices);
    }

    // The stroke: passes to and fro across the picture, 35 frames a pass
    // (a finger crossing a phone's picture in about half a second).
    const float x0 = sc.picture[0] + 20, x1 = sc.picture[2] - 20, y0 = sc.picture[1] + 20, y1 = sc.picture[3] - 20;
    const int passes = 8, framesPerPass = 35;
    auto at = [&](float x, float yFromTop) { return Vector2{x, static_cast<float>(sc.height) - yFromTop}; };
    std::printf("stroke to frame, 1024x1024 picture, %dx%d software screen (%.2f Mpx), target %.1f ms\n", sc.width,
                sc.height, sc.width * sc.height / 1e6, sc.target);
    const struct {
        const char* name;
        int look;  // the look button: 0 solid, 1 glitter, 2 pencil
        int tool;
    } kinds[] = {{"marker", 0, 1}, {"crayon", 2, 1}, {"glitter", 1, 1}, {"eraser", 0, 2}};
    const char* sizes[] = {"small", "medium", "large"};
    for (const auto& kind : kinds) {
        looks->SelectTexture(kind.look);
        tools->SelectTool(kind.tool);
        for (int size = 0; size < 3; ++size) {
            while (static_cast<int>(tools->GetBrushSize()) != size) tools->NextSize();
            for (int i = 0; i < 30; ++i) runtime.Step(dt);  // panels and buttons settle
            std::vector<double> frames, idle;
            long long repainted = 0;
            Input::PushPointer(0, PointerAction::Down, at(x0, y0));
            runtime.Step(dt);
            for (int p = 0; p < passes; ++p) {
                const float y = y0 + (y1 - y0) * static_cast<float>(p) / (passes - 1);
                for (int f = 1; f <= framesPerPass; ++f) {
                    float t = static_cast<float>(f) / framesPerPass;
                    if (p % 2) t = 1 - t;
                    const float yPrev = p ? y0 + (y1 - y0) * static_cast<float>(p - 1) / (passes - 1) : y;
                    const float yy = f < 4 ? yPrev + (y - yPrev) * static_cast<float>(f) / 4 : y;  // the turn
                    Input::PushPointer(0, PointerAction::Move, at(x0 + (x1 - x0) * t, yy));
                    const long long before = screen.stats().repaintedPixels;
                    auto t0 = Clock::now();
                    runtime.Step(dt);
                    frames.push_back(Ms(Clock::now() - t0));
                    repainted += screen.stats().repaintedPixels - before;
                }
            }
            Input::PushPointer(0, PointerAction::Up, at(x0, y1));
            runtime.Step(dt);
            for (int i = 0; i < 20; ++i) {
                auto t0 = Clock::now();
                runtime.Step(dt);
                idle.push_back(Ms(Clock::now() - t0));
            }
            std::sort(frames.begin(), frames.end());
            std::printf(
                "  %-7s %-6s frame median %6.2f ms  worst %6.2f ms  idle frame %5.2f ms  repainted %4.1f%% of the "
                "screen a frame\n",
                kind.name, sizes[size], Median(frames), frames.back(), Median(idle),
                100.0 * static_cast<double>(repainted) / static_cast<double>(frames.size()) / (sc.width * sc.height));
        }
    }
    // Each stroke is one undo step: the figures above are of strokes that painted.
    ColoringObject* canvas = level->colorObject();
    const std::size_t steps = canvas && canvas->undoController() ? canvas->undoController()->records().size() : 0;
    std::printf("  strokes recorded for undo: %zu of 12\n", steps);
    return steps == 12;
}

int main() {
    BenchProcess bench;
    const std::string& assets = bench.assets;
    const Screen screens[] = {
        {540, 960, 8.3f, {40, 150, 500, 610}},
        {2048, 1536, 16.7f, {216, 80, 1590, 1456}},
    };
    for (const Screen& sc : screens)
        if (!Run(sc, assets)) return 1;
    return 0;
}
