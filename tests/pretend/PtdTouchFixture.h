// A pretend scene from tests/pretend/scenes run through the real frame loop
// and event system, with the persisters, the audio system (its sounds
// recorded) and the pretend system, and fingers driven in screen pixels.
#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "PtdTestComponents.h"
#include "PtdTouchTestComponents.h"
#include "audio/AudioTypes.h"
#include "core/CoreTypes.h"
#include "platform/AudioClip.h"
#include "platform/EventSystem.h"
#include "platform/Files.h"
#include "platform/GameObject.h"
#include "platform/Input.h"
#include "platform/PlatformTypes.h"
#include "platform/RectTransform.h"
#include "platform/Resources.h"
#include "platform/Runtime.h"
#include "platform/Scene.h"
#include "platform/TypeRegistry.h"
#include "pretend/PretendTypes.h"
#include "support/RecordingAudio.h"
#include "support/TempDir.h"
#include "support/TestScope.h"
#include "pretend/objects/PtdGameController.h"
#include "pretend/objects/PtdObject.h"
#include "tween/TweenTypes.h"
#include "ui/UiTypes.h"

namespace ptdtest {

class PtdTouchFixture : public ::testing::Test {
protected:
    static constexpr float kFrame = 1.0f / 60.0f;
    using Strings = std::vector<std::string>;
    using Vector2 = platform::Vector2;

    void SetUp() override {
        m_dir = m_temp.path();
        MakePtdTestFolders(m_dir);
        pftest::Scope().AssetsRoot(m_dir + "/assets").DataPath(m_dir + "/data").Audio(&m_audio);
        RegisterTypesForPtdScenes(m_registry);
        Journal().clear();
    }
    void TearDown() override {
        m_events.reset();
        m_runtime.reset();
        // The recorder is a member of this fixture, so the scope must let go of it before the
        // fixture is destroyed.
        pftest::Scope().Audio(nullptr);
        Journal().clear();
    }

    // A new run of the scene file, with the scene's mechanics and a journal
    // of the drag reports after them.
    void Launch(const std::string& file, Vector2 screen = {540, 960}) {
        // The event system was built on the runtime, so it goes first. Resetting the runtime here
        // also ends the old one before make_unique builds the next, so the two never overlap.
        m_events.reset();
        m_runtime.reset();
        m_runtime = std::make_unique<platform::Runtime>();
        m_runtime->SetRegistry(m_registry);
        m_runtime->SetAssetsRoot(m_dir + "/assets");
        m_runtime->SetScreenSize(screen);
        // "PtdTouch.json" gives the scene name "PtdTouch"; a name without a dot is kept whole.
        m_scene = file.substr(0, file.find('.'));
        m_runtime->SetBuildList({{m_scene, file}});
        ASSERT_TRUE(m_runtime->LoadSceneNow(m_scene));
        m_events = std::make_unique<platform::EventSystem>(*m_runtime);
        m_runtime->SetInputStage(m_events.get());
        // Replaced between loading the scene and its first frame, so it counts on the controller
        // not having built its mechanics by then.
        Controller()->m_makeControllers = [](IGameController& gc, platform::RectTransform* layerGroup) {
            ComponentControllers out = CreateComponentControllers(gc, layerGroup);
            out.push_back(std::make_unique<DragReportJournal>());
            return out;
        };
        Frames(1);
        // Drops the sounds of the first frame, so a test sees only those it causes itself.
        Sounds();
    }
    void Frames(int n) {
        for (int i = 0; i < n; ++i) m_runtime->Step(kFrame);
    }
    // Rounds to the nearest whole frame: 0.27 s is 16.2 frames, and adding 0.5 before the cast
    // gives 16.
    void Seconds(float s) { Frames(static_cast<int>(s / kFrame + 0.5f)); }

    // Looked up afresh on each call, so it finds the new controller after a scene change; a
    // pointer kept by a test would not.
    PtdGameController* Controller() const {
        return m_runtime->ActiveScene()->Find("PtdController")->GetComponent<PtdGameController>();
    }
    PtdObject* Object(const std::string& id) const { return Controller()->GetObjectById(id); }
    template <class T>
    T* Comp(const std::string& id) const {
        // An unknown id gives null here, whereas Rt and Centre need the object to exist.
        PtdObject* o = Object(id);
        return o ? o->gameObject()->GetComponent<T>() : nullptr;
    }
    platform::RectTransform* Rt(const std::string& id) const { return Object(id)->RootTransform(); }
    // The screen point at the centre of an object's rectangle.
    Vector2 Centre(platform::GameObject* g) const {
        Vector2 c[4];
        g->transform()->GetWorldCorners(c);
        // Corners 0 and 2 are diagonal, so their mean is the centre: (10, 20) and (50, 60) give
        // (30, 40).
        return (c[0] + c[2]) * 0.5f;
    }
    Vector2 Centre(const std::string& id) const { return Centre(Object(id)->gameObject()); }

    void Down(Vector2 p) { m_events->Process({0, platform::PointerAction::Down, p}); }
    void Move(Vector2 p) { m_events->Process({0, platform::PointerAction::Move, p}); }
    void Up(Vector2 p) { m_events->Process({0, platform::PointerAction::Up, p}); }
    // Down at `from`, `steps` moves a frame apart to `from + by`, up there.
    void Drag(Vector2 from, Vector2 by, int steps = 4, const std::function<void()>& beforeUp = {}) {
        Down(from);
        Frames(1);
        for (int i = 1; i <= steps; ++i) {
            Move(from + by * (static_cast<float>(i) / static_cast<float>(steps)));
            Frames(1);
        }
        if (beforeUp) beforeUp();
        Up(from + by);
        Frames(1);
    }
    void Tap(Vector2 p) {
        Down(p);
        Frames(1);
        Up(p);
        Frames(1);
    }
    // Drags the object `id` by `by` from its centre, lets it glide to rest
    // and returns its anchored position then.
    Vector2 DragToRest(const std::string& id, Vector2 by) {
        Drag(Centre(id), by);
        Seconds(2);
        return Rt(id)->anchoredPosition();
    }
    // A strip object at x = 0 scrolling along x within [-400, 0] follows a
    // drag along its axis only, glides on within its limits and sends nothing.
    void ExpectDragsScrollTheStripWithinItsLimits(const std::string& id) {
        SCOPED_TRACE(id);
        Heard();
        const float y = Rt(id)->anchoredPosition().y;
        const Vector2 nudged = DragToRest(id, {-60, 0});  // 120 units left, then a glide
        EXPECT_LT(nudged.x, -100);
        EXPECT_GE(nudged.x, -400);
        EXPECT_FLOAT_EQ(nudged.y, y);
        EXPECT_EQ(DragToRest(id, {-400, 80}), (Vector2{-400, y}));  // the low limit; across is ignored
        EXPECT_EQ(DragToRest(id, {450, 0}), (Vector2{0, y}));       // the high limit
        EXPECT_TRUE(Heard().empty());
    }

    // Event ids the Ear heard since the last call, in order.
    Strings Heard() {
        Strings out;
        for (const auto& line : JournalOf("Heard:ear:")) {
            // The prefix "Heard:ear:" is 10 characters long, so in "Heard:ear:grab:<scope>" the
            // next colon is at 14 and the id is "grab".
            auto a = line.find(':', 10);
            out.push_back(line.substr(10, a - 10));
        }
        // Clears the heard lines of every tag, not just the ear's, but leaves hook and drag report
        // lines in the journal.
        Journal().erase(std::remove_if(Journal().begin(), Journal().end(),
                                       [](const std::string& l) { return l.rfind("Heard:", 0) == 0; }),
                        Journal().end());
        return out;
    }
    Strings Sounds() {
        Strings out = std::move(m_audio.started);
        // A moved-from vector has no guaranteed content, so it is emptied explicitly.
        m_audio.started.clear();
        return out;
    }
    // The scene must hold an object "Ear" with a recorder, which acts as the sender.
    void Send(const std::string& eventId) { Comp<PtdTestRecorder>("Ear")->BroadcastEvent(BaseSenderEv("ear", eventId)); }

    pftest::TempDir m_temp{"pf-ptdtouch"};
    std::string m_dir;
    std::string m_scene;
    platform::TypeRegistry m_registry;
    pftest::RecordingAudio m_audio;
    std::unique_ptr<platform::Runtime> m_runtime;
    // Declared after the runtime, so it is destroyed before it even without TearDown.
    std::unique_ptr<platform::EventSystem> m_events;
};

}  // namespace ptdtest
