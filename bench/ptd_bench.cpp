// The pretend scene controller at scale: a scene of 500 pretend objects with
// 5 components each (updated ones, event receivers with two receiver entries
// and an activator, a plain one), built in memory and started through a
// scene starter. Prints the median time of one frame of the controller's
// passes with no events, and of one broadcast that reaches every object
// (every receiver walks its entries; one in five reacts), with the number of
// heap allocations per frame and per broadcast in the steady state.
#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <new>
#include <string>
#include <vector>

#include "core/SceneStarter.h"
#include "platform/FieldTypes.h"
#include "platform/GameObject.h"
#include "platform/Log.h"
#include "platform/ProcessScope.h"
#include "platform/Runtime.h"
#include "platform/Scene.h"
#include "pretend/objects/IUpdateableComponent.h"
#include "pretend/objects/PtdComponentActive.h"
#include "pretend/objects/PtdComponentBase.h"
#include "pretend/objects/PtdGameController.h"
#include "pretend/objects/PtdObject.h"

// ---------------------------------------------------------------- allocation count
#include "support/AllocationCount.h"
#include "support/MedianTime.h"

namespace {

using namespace Quorvin::Pretend;

// Updated every frame and hears events.
class BenchMover : public PtdComponentActive, public IUpdateableComponent {
    PF_COMPONENT_NOFIELDS(BenchMover)
public:
    void UpdateComponent(float dt) override { m_t += dt; }
    float m_t = 0;
};

// Hears events through the standard pattern; reacts to its own event id.
class BenchReceiver : public PtdComponentActive {
    PF_COMPONENT_NOFIELDS(BenchReceiver)
public:
    bool OnReceiveEvent(const BaseSenderEv& ev, EventScope scope) override {
        return Receive(ev, scope, m_receivers, [&](const BaseReceiverEv&) { ++m_hits; });
    }
    std::vector<BaseReceiverEv> m_receivers;
    int m_hits = 0;
};

// Updated every frame, no events.
class BenchTicker : public PtdComponentBase, public IUpdateableComponent {
    PF_COMPONENT_NOFIELDS(BenchTicker)
public:
    void UpdateComponent(float dt) override { m_t += dt; }
    float m_t = 0;
};

class BenchPlain : public PtdComponentBase {
    PF_COMPONENT_NOFIELDS(BenchPlain)
};

}  // namespace

int main() {
    using namespace platform;
    LogCapture quiet;  // the scene has no persister: its notice stays out of the figures
    ProcessScope process;
    constexpr int kObjects = 500;
    constexpr int kPerObject = 5;

    Runtime runtime;
    Scene* scene = runtime.NewEmptyScene("Bench");
    GameObject* main = scene->CreateObject("Main");
    const ActivatorEv never(EventScope::Global, "never_sent");
    for (int i = 0; i < kObjects; ++i) {
        GameObject* obj = scene->CreateObject("obj" + std::to_string(i), main);
        obj->AddComponent<PtdObject>();
        obj->AddComponent<BenchMover>()->m_activateEvs = {never};
        for (int k = 0; k < 2; ++k) {
            auto* r = obj->AddComponent<BenchReceiver>();
            r->m_activateEvs = {never};
            // The first entry never matches; the second matches "tick" from
            // every object for one receiver in five.
            r->m_receivers = {BaseReceiverEv(EventScope::Global, "tock"),
                              BaseReceiverEv((i + k) % 5 == 0 ? EventScope::Global : EventScope::Sibling, "tick",
                                             Quorvin::ComparisonType::Match, "", Quorvin::ComparisonType::Contain)};
        }
        obj->AddComponent<BenchTicker>();
        obj->AddComponent<BenchPlain>();
    }
    GameObject* holder = scene->CreateObject("PtdController");
    auto* gc = holder->AddComponent<PtdGameController>();
    gc->m_screenId = "bench";
    gc->m_mainScreen = main;
    auto* starter = scene->CreateObject("SceneStarter")->AddComponent<Quorvin::Core::SceneStarter>();
    starter->m_sceneControllerObjs = {holder};
    runtime.Step(1.0f / 60);  // the starter's first frame: gather, init, load, start
    if (!gc->HasStarted() || gc->Objects().size() != static_cast<std::size_t>(kObjects)) {
        std::printf("the scene did not start\n");
        return 1;
    }

    const float dt = 1.0f / 60;
    for (int i = 0; i < 200; ++i) gc->UpdateSceneController(dt);  // warm
    long long before = g_allocs.load();
    constexpr int kFrames = 2000;
    double frameUs = MedianUs(kFrames, [&] { gc->UpdateSceneController(dt); });
    long long frameAllocs = g_allocs.load() - before;

    PtdObject* sender = gc->Objects()[kObjects / 2].get();
    const BaseSenderEv ev("bench", "tick");
    for (int i = 0; i < 50; ++i) gc->BroadcastEvent(sender, ev);
    before = g_allocs.load();
    constexpr int kBroadcasts = 2000;
    double broadcastUs = MedianUs(kBroadcasts, [&] { gc->BroadcastEvent(sender, ev); });
    long long broadcastAllocs = g_allocs.load() - before;

    const int comps = kObjects * kPerObject;
    std::printf("pretend scene: %d objects x %d components (%d updated, %d receiving events)\n", kObjects, kPerObject,
                kObjects * 2, kObjects * 3);
    std::printf("frame of the controller's passes, no events: %8.1f us median (%.0f ns per component)  target <= 500 us\n",
                frameUs, frameUs * 1000 / comps);
    std::printf("broadcast reaching every object:             %8.1f us median (%.0f ns per component)  target <= 250 us\n",
                broadcastUs, broadcastUs * 1000 / comps);
    std::printf("heap allocations: %.2f per frame over %d frames, %.2f per broadcast over %d broadcasts\n",
                static_cast<double>(frameAllocs) / kFrames, kFrames, static_cast<double>(broadcastAllocs) / kBroadcasts,
                kBroadcasts);
    return 0;
}
