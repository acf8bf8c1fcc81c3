// Frames that change nothing on a screen of many pretend objects: a canvas
// with 500 images (stickers), drawn by the UI renderer into a 540x960
// software screen through the whole frame loop (input, updates, the draw-list
// walk, the renderer's comparison). Prints the median frame with nothing
// changing and with every object moving each frame, against a frame of the
// same loop with the canvas alone, and the heap allocations of an idle frame.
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

int main() {
    using namespace platform;
    LogCapture quiet;
    ProcessScope process;
    constexpr int kObjects = 500;
    constexpr int kFrames = 600;
    const float dt = 1.0f / 60;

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
    const double empty = MedianUs(kFrames, [&] { runtime.Step(dt); });

    GameObject* board = scene->CreateObject("Board", root);
    for (int i = 0; i < kObjects; ++i) {
        GameObject* obj = scene->CreateObject("Sticker" + std::to_string(i), board);
        auto* image = obj->AddComponent<Image>();
        image->color = Color(static_cast<float>(i % 7) / 7, 0.5f, 0.8f, 1);
        obj->transform()->SetSizeDelta({24, 24});
        obj->transform()->SetAnchoredPosition(
            {static_cast<float>(i % 20 * 26 - 250), static_cast<float>(i / 20 * 30 - 400)});
    }
    for (int i = 0; i < 5; ++i) runtime.Step(dt);
    const long long before = g_allocs.load();
    const double idle = MedianUs(kFrames, [&] { runtime.Step(dt); });
    const double idleAllocs = static_cast<double>(g_allocs.load() - before) / kFrames;
    int frame = 0;
    const double moving = MedianUs(kFrames, [&] {
        ++frame;
        for (int i = 0; i < board->childCount(); ++i) {
            RectTransform* t = board->GetChild(i)->transform();
            t->SetAnchoredPosition(t->anchoredPosition() + Vector2{frame % 2 ? 1.0f : -1.0f, 0});
        }
        runtime.Step(dt);
    });
    std::printf("a canvas with %d images (stickers), 540x960 software screen, the whole frame loop:\n", kObjects);
    std::printf("  empty canvas frame (reference):   %8.1f us median\n", empty);
    std::printf("  nothing changes:                  %8.1f us median  target <= 100 us   %.2f allocations a frame\n", idle,
                idleAllocs);
    std::printf("  every object moves each frame:    %8.1f us median  target <= 300 us (drawing included)\n", moving);
    runtime.SetInputStage(nullptr);
    runtime.SetRenderStage(nullptr);
    return 0;
}
