// Touch and particle components at scale, in a scene built in memory and
// started through a scene starter: four particle controllers of 200
// particles each (confetti, dust, splash, spread), looping, timed one frame
// of a controller's update at a time once every particle is under way; and
// a finger dragged across a scroll strip of 100 cells through the event
// system, with the heap allocations of each frame of the drag.
#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <new>
#include <string>
#include <vector>

#include "audio/AudioTypes.h"
#include "core/CoreTypes.h"
#include "core/SceneStarter.h"
#include "platform/Canvas.h"
#include "platform/EventSystem.h"
#include "platform/GameObject.h"
#include "platform/Image.h"
#include "platform/Log.h"
#include "platform/PlatformTypes.h"
#include "platform/ProcessScope.h"
#include "platform/RectTransform.h"
#include "platform/Runtime.h"
#include "platform/Scene.h"
#include "platform/Sprite.h"
#include "platform/Texture2D.h"
#include "platform/TypeRegistry.h"
#include "pretend/PretendTypes.h"
#include "pretend/objects/PtdGameController.h"
#include "pretend/objects/PtdObject.h"
#include "pretend/particles/PtdParticleController.h"
#include "pretend/touch/PtdScrollable.h"
#include "tween/TweenTypes.h"
#include "ui/UiTypes.h"

// ---------------------------------------------------------------- allocation count
#include "support/AllocationCount.h"
#include "support/MedianTime.h"

namespace {

using namespace Quorvin::Pretend;
using platform::GameObject;
using platform::Vector2;
using Clock = std::chrono::steady_clock;

GameObject* Box(platform::Scene* scene, const std::string& name, GameObject* parent, Vector2 pos, Vector2 size) {
    GameObject* g = scene->CreateObject(name, parent);
    g->transform()->SetAnchoredPosition(pos);
    g->transform()->SetSizeDelta(size);
    return g;
}

}  // namespace

int main() {
    using namespace platform;
    LogCapture quiet;  // the scene has no persister: its notice stays out of the figures
    ProcessScope process;
    TypeRegistry registry;
    RegisterPlatformTypes(registry);
    Quorvin::Core::RegisterCoreTypes(registry);
    Quorvin::Tween::RegisterTweenTypes(registry);
    Quorvin::UI::RegisterUiTypes(registry);
    Quorvin::Audio::RegisterAudioTypes(registry);
    RegisterPretendTypes(registry);

    Runtime runtime;
    runtime.SetRegistry(registry);
    runtime.SetScreenSize({1080, 1920});
    Scene* scene = runtime.NewEmptyScene("Bench");
    GameObject* canvas = scene->CreateObject("Canvas");
    canvas->AddComponent<Canvas>();
    GameObject* main = Box(scene, "Main", canvas, {0, 0}, {1080, 1920});

    // Particles: 200 of each kind in a 1000 x 1600 area.
    auto texture = std::make_shared<Texture2D>(16, 16);
    auto sprite = Sprite::Create(texture, Rect{0, 0, 16, 16}, {0.5f, 0.5f});
    using Type = PtdParticleController::ParticleType;
    const Type kinds[] = {Type::Confetti, Type::Dust, Type::Splash, Type::Spread};
    const char* names[] = {"confetti", "dust", "splash", "spread"};
    std::vector<PtdParticleController*> controllers;
    for (int k = 0; k < 4; ++k) {
        GameObject* holder = Box(scene, std::string("Particles_") + names[k], main, {0, 0}, {1000, 1600});
        holder->AddComponent<PtdObject>();
        auto* c = holder->AddComponent<PtdParticleController>();
        GameObject* tmpl = Box(scene, "Piece", holder, {0, 0}, {16, 16});
        tmpl->AddComponent<Image>();
        c->m_type = kinds[k];
        c->m_sprites = {sprite};
        c->m_template = tmpl;
        c->m_onStartParticleEv =
            BaseReceiverEv(EventScope::Global, "go", Quorvin::ComparisonType::Match, "", Quorvin::ComparisonType::Contain);
        c->m_isLoop = true;
        c->m_total = 200;
        controllers.push_back(c);
    }

    // The strip: 100 cells side by side.
    GameObject* strip = Box(scene, "Strip", main, {0, -700}, {1000, 200});
    strip->AddComponent<Image>();
    strip->AddComponent<PtdObject>();
    auto* scroll = strip->AddComponent<PtdScrollable>();
    scroll->m_limit = {-20000, 20000};
    for (int i = 0; i < 100; ++i) {
        GameObject* cell =
            Box(scene, "cell" + std::to_string(i), strip, {-450.0f + 100.0f * static_cast<float>(i), 0}, {90, 180});
        cell->AddComponent<Image>();
        cell->AddComponent<PtdObject>();
    }

    GameObject* ear = scene->CreateObject("Ear", main);
    ear->AddComponent<PtdObject>();
    GameObject* holder = scene->CreateObject("PtdController");
    auto* gc = holder->AddComponent<PtdGameController>();
    gc->m_screenId = "bench";
    gc->m_mainScreen = main;
    gc->m_objectRoot = main->transform();
    auto* starter = scene->CreateObject("SceneStarter")->AddComponent<Quorvin::Core::SceneStarter>();
    starter->m_sceneControllerObjs = {holder};
    EventSystem events(runtime);
    runtime.SetInputStage(&events);
    const float dt = 1.0f / 60;
    runtime.Step(dt);
    if (!gc->HasStarted() || scroll->Cells().size() != 100) {
        std::printf("the scene did not start\n");
        return 1;
    }

    // ---- particles
    gc->BroadcastEvent(gc->GetObjectById("Ear"), BaseSenderEv("bench", "go"));
    for (int i = 0; i < 240; ++i) runtime.Step(dt);  // every particle past its delay
    std::printf("particles: 200 per controller, looping\n");
    for (int k = 0; k < 4; ++k) {
        PtdParticleController* c = controllers[static_cast<std::size_t>(k)];
        long long before = g_allocs.load();
        constexpr int kFrames = 2000;
        const double us = MedianUs(kFrames, [&] { c->UpdateComponent(dt); });
        const long long allocs = g_allocs.load() - before;
        std::printf(
            "  %-8s one frame of the controller's update: %7.1f us median  target <= 100 us   %.2f allocations per frame\n",
            names[k], us, static_cast<double>(allocs) / kFrames);
    }
    // Out of the drag's figures: the effects stop and their objects hide.
    for (auto* ctrl : controllers) {
        ctrl->SetIsActive(false);
        ctrl->gameObject()->SetActive(false);
    }

    // ---- a drag across the strip
    Vector2 c[4];
    strip->transform()->GetWorldCorners(c);
    Vector2 finger = (c[0] + c[2]) * 0.5f + Vector2{400, 0};
    events.Process({0, PointerAction::Down, finger});
    runtime.Step(dt);
    for (int i = 0; i < 30; ++i) {  // past the drag threshold and warm
        finger.x -= 3;
        events.Process({0, PointerAction::Move, finger});
        runtime.Step(dt);
    }
    // Each frame of the drag: the finger's move through the event system
    // (hit test, the strip's gesture handler, the scroller), then the
    // frame loop (the pretend scene's pass: the strip, its 100 cells and
    // every other object). Counted in three parts.
    constexpr int kDragFrames = 600;
    long long dispatchAllocs = 0, pretendAllocs = 0, loopAllocs = 0;
    std::vector<double> frameTimes;
    frameTimes.reserve(kDragFrames);
    const float startX = strip->transform()->anchoredPosition().x;
    for (int i = 0; i < kDragFrames; ++i) {
        finger.x -= 3;
        const auto t0 = Clock::now();
        long long a = g_allocs.load();
        events.Process({0, PointerAction::Move, finger});
        long long b = g_allocs.load();
        gc->UpdateSceneController(dt);
        long long c2 = g_allocs.load();
        runtime.Step(dt);  // the rest of a frame (its own pretend pass included)
        long long d = g_allocs.load();
        frameTimes.push_back(std::chrono::duration<double, std::micro>(Clock::now() - t0).count());
        dispatchAllocs += b - a;
        pretendAllocs += c2 - b;
        loopAllocs += d - c2;
    }
    std::sort(frameTimes.begin(), frameTimes.end());
    // The platform's hit test alone, which every pointer event runs.
    long long hitBefore = g_allocs.load();
    for (int i = 0; i < 100; ++i) (void)events.Raycast(finger);
    const double hitAllocs = static_cast<double>(g_allocs.load() - hitBefore) / 100;
    const float moved = strip->transform()->anchoredPosition().x - startX;
    events.Process({0, PointerAction::Up, finger});
    runtime.Step(dt);
    std::printf("drag across a strip of 100 cells (%d frames, strip moved %.0f units):\n", kDragFrames, moved);
    std::printf("  finger move through the event system to the strip: %.2f allocations per frame  target 0\n",
                static_cast<double>(dispatchAllocs) / kDragFrames);
    std::printf("    of which the platform's hit test of one pointer event: %.2f\n", hitAllocs);
    std::printf("  pretend scene pass (strip, 100 cells, the rest):    %.2f allocations per frame  target 0\n",
                static_cast<double>(pretendAllocs) / kDragFrames);
    std::printf("  whole frame loop step (platform stages included):   %.2f allocations per frame\n",
                static_cast<double>(loopAllocs) / kDragFrames);
    std::printf("  median frame: %.1f us\n", frameTimes[frameTimes.size() / 2]);
    return 0;
}
