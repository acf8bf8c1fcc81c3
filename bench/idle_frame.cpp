// Frames that change nothing on a screen of many pretend objects: a canvas
// with 500 images (stickers), drawn by the UI renderer into a 540x960
// software screen through the whole frame loop (input, updates, the draw-list
// walk, the renderer's comparison). Prints the median frame with nothing
// changing and with every object moving each frame, against a frame of the
// same loop with the canvas alone, and the heap allocations of an idle frame,
// for 500 and for 5000 objects (an idle frame should not grow with them).
#include <cstdio>
#include <string>

#include "platform/Canvas.h"
#include "platform/EventSystem.h"
#include "platform/GameObject.h"
#include "platform/Image.h"
#include "platform/Log.h"
#include "platform/ProcessScope.h"
#include "platform/RectTransform.h"
#include "platform/Runtime.h"
#include "platform/Scene.h"
#include "platform/UiRenderer.h"
#include "platform/software/SoftwareRenderer.h"
#include "support/AllocationCount.h"
#include "support/MedianTime.h"

namespace {

struct Figures {
    double empty, idle, idleAllocs, moving;
};

// One run of the frame loop over a canvas of `objects` images.
Figures Run(int objects) {
    using namespace platform;
    constexpr int kFrames = 600;
    const float dt = 1.0f / 60;
    Figures f{};
    Runtime runtime;
    SoftwareRenderer screen(540, 960);
    EventSystem events(runtime);
    UiRenderer renderer(runtime, screen);
    runtime.SetInputStage(&events);
    runtime.SetRenderStage(&renderer);
    runtime.SetScreenSize(screen.OutputSize());
    Scene* scene = runtime.NewEmptyScene("Bench");
    GameObject* root = scene->CreateObject("Canvas");
    root->AddComponent<Canvas>();
    root->transform()->SetSizeDelta({540, 960});
    for (int i = 0; i < 5; ++i) runtime.Step(dt);
    f.empty = MedianUs(kFrames, [&] { runtime.Step(dt); });

    GameObject* board = scene->CreateObject("Board", root);
    // Rows of 20 on the screen; past 500 the rest lie over the same spots.
    for (int i = 0; i < objects; ++i) {
        GameObject* obj = scene->CreateObject("Sticker" + std::to_string(i), board);
        auto* image = obj->AddComponent<Image>();
        image->color = Color(static_cast<float>(i % 7) / 7, 0.5f, 0.8f, 1);
        obj->transform()->SetSizeDelta({24, 24});
        const int k = i % 500;
        obj->transform()->SetAnchoredPosition(
            {static_cast<float>(k % 20 * 26 - 250), static_cast<float>(k / 20 * 30 - 400)});
    }
    for (int i = 0; i < 5; ++i) runtime.Step(dt);
    const long long before = g_allocs.load();
    f.idle = MedianUs(kFrames, [&] { runtime.Step(dt); });
    f.idleAllocs = static_cast<double>(g_allocs.load() - before) / kFrames;
    int frame = 0;
    f.moving = MedianUs(kFrames / 4, [&] {
        ++frame;
        for (int i = 0; i < board->childCount(); ++i) {
            RectTransform* t = board->GetChild(i)->transform();
            t->SetAnchoredPosition(t->anchoredPosition() + Vector2{frame % 2 ? 1.0f : -1.0f, 0});
        }
        runtime.Step(dt);
    });
    runtime.SetInputStage(nullptr);
    runtime.SetRenderStage(nullptr);
    return f;
}

}  // namespace

int main() {
    platform::LogCapture quiet;
    platform::ProcessScope process;
    for (int objects : {500, 5000}) {
        const Figures f = Run(objects);
        std::printf("a canvas with %d images (stickers), 540x960 software screen, the whole frame loop:\n", objects);
        std::printf("  empty canvas frame (reference):   %8.1f us median\n", f.empty);
        std::printf("  nothing changes:                  %8.1f us median  target <= 100 us   %.2f allocations a frame\n",
                    f.idle, f.idleAllocs);
        std::printf("  every object moves each frame:    %8.1f us median  target <= 300 us at 500 (drawing included)\n",
                    f.moving);
    }
    return 0;
}
