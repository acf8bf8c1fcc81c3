// The pretend mechanics at scale, each in a scene built in memory and
// started through a scene starter:
// - collisions: 1,000 colliders on a grid over the canvas and a dropped
//   object lying between them (so its task never fires and keeps being
//   tested): the candidate pick of a drop plus one frame of the task test;
// - gravity: 200 objects falling towards five grounds: one frame of the
//   ground controller.
// Prints medians and the targets.
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <string>
#include <vector>

#include "core/SceneStarter.h"
#include "platform/Canvas.h"
#include "platform/GameObject.h"
#include "platform/Log.h"
#include "platform/ProcessScope.h"
#include "platform/RectTransform.h"
#include "platform/Runtime.h"
#include "platform/Scene.h"
#include "pretend/mechanics/PtdCollider.h"
#include "pretend/mechanics/PtdCollisionController.h"
#include "pretend/mechanics/PtdGravityable.h"
#include "pretend/mechanics/PtdGroundController.h"
#include "pretend/mechanics/PtdGroundable.h"
#include "pretend/objects/PtdGameController.h"
#include "pretend/objects/PtdObject.h"
#include "support/MedianTime.h"

namespace {

using namespace Quorvin::Pretend;
using platform::GameObject;
using platform::Vector2;
using Clock = std::chrono::steady_clock;

// Canvas (1080x1920) / Root / Main, as the pretend scenes lay it out.
struct BenchScene {
    // The runtime is a member, so each bench scene lives and ends with its own BenchScene. The raw
    // pointers below are only handles into it, and gc stays null until Start.
    platform::Runtime runtime;
    platform::Scene* scene = nullptr;
    GameObject* main = nullptr;
    PtdGameController* gc = nullptr;

    BenchScene() {
        // This size fixes the coordinates that both benches count on: around the centre, x runs
        // from -540 to 540 and y from -960 to 960.
        runtime.SetScreenSize({1080, 1920});
        scene = runtime.NewEmptyScene("Bench");
        GameObject* canvas = scene->CreateObject("Canvas");
        canvas->AddComponent<platform::Canvas>();
        GameObject* root = Stretch(scene->CreateObject("Root", canvas));
        main = Stretch(scene->CreateObject("Main", root));
    }
    // Pins the anchors to the parent's corners with no extra size, so the rect matches its parent.
    // Returns its argument so that creating and stretching fit in one expression.
    static GameObject* Stretch(GameObject* g) {
        g->transform()->SetAnchorMin({0, 0});
        g->transform()->SetAnchorMax({1, 1});
        g->transform()->SetSizeDelta({0, 0});
        return g;
    }
    // Creates a pretend object directly under Main. Callers add their mechanic's component to the
    // result, and do so before Start, whose single step gathers the scene.
    GameObject* Add(const std::string& name, Vector2 pos, Vector2 size) {
        GameObject* g = scene->CreateObject(name, main);
        g->transform()->SetAnchoredPosition(pos);
        g->transform()->SetSizeDelta(size);
        g->AddComponent<PtdObject>();
        return g;
    }
    // Call once, after the objects are in place. The starter does its work inside the one Step, so
    // HasStarted can be read straight after it.
    bool Start() {
        GameObject* holder = scene->CreateObject("PtdController");
        gc = holder->AddComponent<PtdGameController>();
        gc->m_screenId = "bench";
        gc->m_mainScreen = main;
        // Main's parent is Root; Main itself serves as both the main screen and the layer group.
        gc->m_objectRoot = main->transform()->parent();
        gc->m_layerGroup = main->transform();
        auto* starter = scene->CreateObject("SceneStarter")->AddComponent<Quorvin::Core::SceneStarter>();
        starter->m_sceneControllerObjs = {holder};
        runtime.Step(1.0f / 60);
        return gc->HasStarted();
    }
    // Finds a controller by its dynamic type: the first match in list order, or null when there is
    // none. It goes through gc, so it needs Start to have run.
    template <class T>
    T* Mechanic() const {
        for (const auto& c : gc->Controllers())
            if (auto* m = dynamic_cast<T*>(c.get())) return m;
        return nullptr;
    }
};

// Makes the object's whole rect one collider area named id. The trigger names "never", an id that
// no collider here carries; the grid uses "area" and the dropped object "dropped".
PtdCollider* AddCollider(GameObject* g, const std::string& id) {
    auto* c = g->AddComponent<PtdCollider>();
    c->m_colliders = {ColliderData(id, g->transform())};
    CollisionData trigger(id, "never");
    trigger.m_senderEv = BaseSenderEv("bench", "hit");
    c->m_collisionTriggers = {trigger};
    return c;
}

}  // namespace

int main() {
    platform::LogCapture quiet;  // no persister in these scenes: its notice stays out of the figures
    platform::ProcessScope process;
    const float dt = 1.0f / 60;

    // ---- collisions: 25 columns x 40 rows of 30 x 30 areas, 43.2 x 48 apart.
    double dropUs = 0, checkUs = 0;
    std::size_t candidates = 0;
    {
        BenchScene s;
        constexpr int kCols = 25, kRows = 40;
        for (int r = 0; r < kRows; ++r)
            for (int c = 0; c < kCols; ++c) {
                // Cell centres: column 0 lies at x = -540 + 21.6 = -518.4 and column 24 at 518.4;
                // rows run from y = -936 to 936.
                const Vector2 pos{-540 + 43.2f * (float(c) + 0.5f), -960 + 48.0f * (float(r) + 0.5f)};
                AddCollider(s.Add("c" + std::to_string(r * kCols + c), pos, {30, 30}), "area");
            }
        // Lying in the gap between two rows, across two columns.
        GameObject* dropped = s.Add("dropped", {-540 + 43.2f * 12, -960 + 48.0f * 20}, {30, 8});
        AddCollider(dropped, "dropped");
        // 1,000 grid objects plus the dropped one.
        if (!s.Start() || s.gc->Objects().size() != kCols * kRows + 1) {
            std::printf("the collision scene did not start\n");
            return 1;
        }
        PtdCollisionController* collision = s.Mechanic<PtdCollisionController>();
        PtdObject* obj = dropped->GetComponent<PtdObject>();
        // Untimed warm-up. It drops through the game controller, while the timed loop below calls
        // the collision controller directly.
        for (int i = 0; i < 200; ++i) {
            s.gc->ProcessComponentInteraction(obj);
            collision->UpdateController(dt);
        }
        dropUs = MedianUs(2000, [&] {
            collision->ProcessInteraction(obj);
            collision->UpdateController(dt);
        });
        // Needs the task left pending by the last drop above; without it there would be nothing to
        // test.
        checkUs = MedianUs(2000, [&] { collision->UpdateController(dt); });
        candidates = collision->Tasks().empty() ? 0 : collision->Tasks()[0]->CheckedColliders().size();
        // Thousands of drops of the same object must still leave exactly one task. More would
        // inflate both figures, and none would mean that the task had ended.
        if (collision->Tasks().size() != 1) {
            std::printf("expected one pending task, found %zu\n", collision->Tasks().size());
            return 1;
        }
    }

    // ---- gravity: 200 objects falling from the top towards five grounds below.
    double fallUs = 0;
    {
        BenchScene s;
        constexpr int kFallers = 200;
        std::vector<PtdObject*> fallers;
        for (int i = 0; i < 5; ++i) {
            // Ground centres run from x = -432 to 432, with their top edges at y = -880.
            GameObject* g = s.Add("ground" + std::to_string(i), {-432 + 216.0f * float(i), -900}, {200, 40});
            g->AddComponent<PtdGroundable>()->m_groundArea = g->transform();
        }
        for (int i = 0; i < kFallers; ++i) {
            GameObject* g = s.Add("faller" + std::to_string(i), {-500 + 5.0f * float(i), 800}, {40, 40});
            g->AddComponent<PtdGravityable>();
            fallers.push_back(g->GetComponent<PtdObject>());
        }
        if (!s.Start()) {
            std::printf("the gravity scene did not start\n");
            return 1;
        }
        PtdGroundController* ground = s.Mechanic<PtdGroundController>();
        std::vector<double> t;
        // 100 rounds of 30 frames give 3,000 samples. Each round lifts every faller back to y =
        // 800, keeping its x, and drops it again; this reset stays outside the timed part.
        for (int round = 0; round < 100; ++round) {
            for (PtdObject* f : fallers) {
                f->RootTransform()->SetAnchoredPosition({f->RootTransform()->anchoredPosition().x, 800});
                ground->ProcessInteraction(f);
            }
            // 30 frames fall about 525 units: none reaches a ground.
            for (int frame = 0; frame < 30; ++frame) {
                auto a = Clock::now();
                ground->UpdateController(dt);
                t.push_back(std::chrono::duration<double, std::micro>(Clock::now() - a).count());
            }
        }
        std::sort(t.begin(), t.end());
        fallUs = t[t.size() / 2];
        // Confirms that the load was real: after the last round each faller must still be falling
        // and not have begun to land.
        for (PtdObject* f : fallers)
            if (!f->GetPtdComponent<PtdGravityable>()->ShouldFall() || f->GetPtdComponent<PtdGravityable>()->BeganLanded()) {
                std::printf("a faller landed early\n");
                return 1;
            }
    }

    // The counts in these texts are literals, so change them together with kCols, kRows, kFallers
    // and the number of grounds.
    std::printf("collision: 1000 colliders, a drop with %zu candidates (a task that never fires)\n", candidates);
    std::printf("  candidate pick + one frame of the task test: %8.1f us median  target <= 50 us\n", dropUs);
    std::printf("  one frame of the task test alone:            %8.1f us median\n", checkUs);
    std::printf("gravity: 200 falling objects, 5 grounds\n");
    std::printf("  one frame of the ground controller:          %8.1f us median  target <= 200 us\n", fallUs);
    // Targets are only printed. A slow result still exits with 0; 1 means that a scene failed one
    // of the checks above.
    return 0;
}
