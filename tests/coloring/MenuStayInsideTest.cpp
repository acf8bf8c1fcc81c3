// The menu's "stay inside" toggle for the brush is a grown-ups' choice: it
// switches only once the gate was answered (at once when there is no gate),
// shows its off face while off, and is kept in the drawing choices.
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "coloring/ColoringMenu.h"
#include "coloring/ColoringSystem.h"
#include "coloring/ColoringTypes.h"
#include "core/QuorEngine.h"
#include "platform/AudioDevice.h"
#include "platform/Files.h"
#include "platform/GameObject.h"
#include "platform/LinkGate.h"
#include "platform/Log.h"
#include "platform/Resources.h"
#include "platform/Runtime.h"
#include "platform/Scene.h"
#include "platform/TypeRegistry.h"
#include "platform/software/SimulatedAudio.h"
#include "support/TempDir.h"

namespace {

using Puddlefern::Coloring::ColoringMenu;
using Puddlefern::Coloring::ColoringSystem;

// A gate that answers nothing by itself: it keeps the question and the callback, so the test can
// look at the state in between and then play the grown-up by calling open.
struct HeldGate : platform::LinkGate {
    std::string asked;
    std::function<void()> open;
    void Ask(const std::string& url, std::function<void()> o) override {
        asked = url;
        open = std::move(o);
    }
};

// Three states are walked through: on at the start, off after the gate's answer, and on again
// without a gate. At each one both the system's setting and the button's off face are checked,
// since the two must change together.
TEST(MenuStayInside, SwitchesOnlyPastTheGateAndShowsItsFace) {
    pftest::TempDir data("pf-menu-inside");
    platform::Files::SetPersistentDataPath(data.path());
    platform::Resources::SetAssetsRoot(PF_ASSETS_DIR);
    platform::SimulatedAudio audio;
    platform::AudioDevice::SetCurrent(&audio);
    platform::LogCapture quiet;
    platform::TypeRegistry registry;
    Puddlefern::Coloring::RegisterGameTypes(registry);
    platform::Runtime runtime;
    runtime.SetRegistry(registry);
    runtime.SetAssetsRoot(PF_ASSETS_DIR);
    runtime.SetScreenSize({540, 960});
    ASSERT_TRUE(runtime.LoadBuildList());
    ASSERT_TRUE(runtime.LoadSceneNow("Menu"));
    // One frame of a sixtieth of a second passes before the menu's state is read.
    runtime.Step(1.0f / 60);
    auto* engine = Quorvin::Core::QuorEngine::Instance();
    ASSERT_NE(engine, nullptr);
    ColoringSystem* system = engine->GetSystem<ColoringSystem>();
    platform::GameObject* hub = runtime.ActiveScene()->Find("Menu");
    ColoringMenu* menu = hub ? hub->GetComponent<ColoringMenu>() : nullptr;
    // Fatal, since all three pointers are dereferenced below.
    ASSERT_TRUE(system && menu && menu->m_stayInsideOffBtn);
    EXPECT_TRUE(system->IsStayInside());
    // The data folder is new, so no choice was kept: the setting starts on, with its off face
    // hidden.
    EXPECT_FALSE(menu->m_stayInsideOffBtn->activeSelf());

    HeldGate gate;
    platform::LinkGate::SetCurrent(&gate);
    // With a gate set, the toggle only asks: the setting must stay on until the callback runs.
    menu->ToggleStayInside();
    EXPECT_EQ(gate.asked, "stay inside");
    EXPECT_TRUE(system->IsStayInside()) << "not before the grown-up answered";
    ASSERT_TRUE(gate.open);
    // Running the kept callback is the grown-up's yes; the switch and its face follow within this
    // call, without another frame.
    gate.open();
    EXPECT_FALSE(system->IsStayInside());
    EXPECT_TRUE(menu->m_stayInsideOffBtn->activeSelf());

    // Without a current gate the same toggle takes the direct path and turns the setting from off
    // back to on before it returns.
    platform::LinkGate::SetCurrent(nullptr);
    menu->ToggleStayInside();
    EXPECT_TRUE(system->IsStayInside()) << "no gate: at once";
    EXPECT_FALSE(menu->m_stayInsideOffBtn->activeSelf());
    platform::AudioDevice::SetCurrent(nullptr);
}

}  // namespace
