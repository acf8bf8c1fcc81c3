// The fixture of the mechanics tests: a scene file of tests/pretend/scenes
// run through the real frame loop, event system and pretend controller at
// 60 frames per second on a 1080x1920 screen (one canvas unit per pixel),
// with helpers to drag objects by pointer input and to find objects and
// components.
#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>

#include "PtdTestComponents.h"
#include "PtdTestDropper.h"
#include "support/TestScope.h"
#include "audio/AudioTypes.h"
#include "core/CoreTypes.h"
#include "platform/EventSystem.h"
#include "platform/GameObject.h"
#include "platform/Input.h"
#include "platform/PlatformTypes.h"
#include "platform/RectTransform.h"
#include "platform/Runtime.h"
#include "platform/Scene.h"
#include "platform/TypeRegistry.h"
#include "pretend/PretendTypes.h"
#include "pretend/objects/PtdGameController.h"
#include "pretend/objects/PtdObject.h"
#include "tween/TweenTypes.h"
#include "ui/UiTypes.h"

namespace ptdtest {

class PtdMechanicsTest : public ::testing::Test {
protected:
    static constexpr float kFrame = 1.0f / 60.0f;

    void SetUp() override {
        std::string tmpl = (std::filesystem::temp_directory_path() / "pf-ptdmech-XXXXXX").string();
        ASSERT_NE(mkdtemp(tmpl.data()), nullptr);
        m_dir = tmpl;
        MakePtdTestFolders(m_dir);
        pftest::Scope().DataPath(m_dir + "/data").AssetsRoot(m_dir + "/assets");
        RegisterTypesForPtdScenes(m_registry);
        RegisterPtdMechanicsTestTypes(m_registry);
        Journal().clear();
    }
    void TearDown() override {
        m_events.reset();
        m_runtime.reset();
        Journal().clear();
        std::error_code ec;
        std::filesystem::remove_all(m_dir, ec);
    }

    // Opens scenes/<name>.json and runs its first frame (the scene starts).
    void Launch(const std::string& name) {
        m_events.reset();
        m_runtime.reset();
        m_runtime = std::make_unique<platform::Runtime>();
        m_runtime->SetRegistry(m_registry);
        m_runtime->SetAssetsRoot(m_dir + "/assets");
        m_runtime->SetScreenSize({1080, 1920});
        m_runtime->SetBuildList({{name, name + ".json"}});
        ASSERT_TRUE(m_runtime->LoadSceneNow(name));
        m_events = std::make_unique<platform::EventSystem>(*m_runtime);
        m_runtime->SetInputStage(m_events.get());
        Frames(1);
        ASSERT_TRUE(Controller() && Controller()->HasStarted());
    }
    void Frames(int n) {
        for (int i = 0; i < n; ++i) m_runtime->Step(kFrame);
    }

    PtdGameController* Controller() const {
        platform::GameObject* g = m_runtime->ActiveScene()->Find("PtdController");
        return g ? g->GetComponent<PtdGameController>() : nullptr;
    }
    PtdObject* Obj(const std::string& id) const { return Controller()->GetObjectById(id); }
    platform::RectTransform* Rt(const std::string& id) const { return Obj(id)->RootTransform(); }
    template <class T>
    T* Comp(const std::string& id) const {
        return Obj(id)->GetPtdComponent<T>();
    }
    template <class T>
    T* Mechanic() const {
        for (const auto& c : Controller()->Controllers())
            if (auto* m = dynamic_cast<T*>(c.get())) return m;
        return nullptr;
    }
    // The test recorder with that tag, hidden objects included.
    PtdTestRecorder* Rec(const std::string& tag) const {
        for (const auto& root : m_runtime->ActiveScene()->roots())
            for (auto* r : root->GetComponentsInChildren<PtdTestRecorder>(true))
                if (r->tag == tag) return r;
        return nullptr;
    }
    static platform::Vector2 ScreenPos(const platform::RectTransform* rt) { return rt->position(); }

    // Presses at `from`, moves to `to` in steps (one frame each) and, unless
    // `hold`, releases there. The drag ends in the release frame.
    void Drag(platform::Vector2 from, platform::Vector2 to, bool hold = false, int steps = 4) {
        platform::Input::PushPointer(0, platform::PointerAction::Down, from);
        Frames(1);
        for (int i = 1; i <= steps; ++i) {
            platform::Input::PushPointer(0, platform::PointerAction::Move, from + (to - from) * (float(i) / float(steps)));
            Frames(1);
        }
        if (!hold) Release(to);
    }
    void Release(platform::Vector2 at) {
        platform::Input::PushPointer(0, platform::PointerAction::Up, at);
        Frames(1);
    }
    // Drags object `id` by its centre so that its centre ends at `to` (screen pixels).
    void DragObject(const std::string& id, platform::Vector2 to, bool hold = false) { Drag(ScreenPos(Rt(id)), to, hold); }

    std::string m_dir;
    platform::TypeRegistry m_registry;
    std::unique_ptr<platform::Runtime> m_runtime;
    std::unique_ptr<platform::EventSystem> m_events;
};

}  // namespace ptdtest
