// The screen framework in a scene read from data (tests/ui/data) through the
// scene loader and run by the frame loop: three screens, a screen manager
// and a bar of navigators tapped through the event system, with the sounds
// they start heard on a recording output.
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "audio/AudioTypes.h"
#include "core/CoreTypes.h"
#include "core/QuorEngine.h"
#include "platform/AudioClip.h"
#include "platform/EventSystem.h"
#include "platform/FieldTypes.h"
#include "platform/Files.h"
#include "platform/GameObject.h"
#include "platform/Input.h"
#include "platform/Log.h"
#include "platform/PlatformTypes.h"
#include "platform/RectTransform.h"
#include "platform/Resources.h"
#include "platform/Runtime.h"
#include "platform/Scene.h"
#include "platform/TypeRegistry.h"
#include "platform/software/SimulatedAudio.h"
#include "tween/TweenTypes.h"
#include "ui/CScreen.h"
#include "ui/CScreenManager.h"
#include "ui/CViewManager.h"
#include "ui/UiTypes.h"
#include "ui/ViewComponent.h"

namespace uitest {
namespace {

using namespace Quorvin::UI;

const char* StateName(ViewState s) {
    switch (s) {
        case ViewState::WillAppear: return "WillAppear";
        case ViewState::DidAppear: return "DidAppear";
        case ViewState::WillDisappear: return "WillDisappear";
        case ViewState::DidDisappear: return "DidDisappear";
    }
    return "?";
}

// Joins the manager like the screens do and records every notice.
class ViewLog : public ViewComponent, public IViewListener {
    PF_COMPONENT_NOFIELDS(ViewLog)
public:
    void Setup(Quorvin::Core::ISceneStarter&, IViewManager& viewManager) override { viewManager.AddViewListener(this); }
    void OnChangeVisibility(const std::string& viewId, ViewState state) override {
        lines.push_back(viewId + " " + StateName(state));
    }
    std::vector<std::string> lines;
};

class RecordingAudio : public platform::SimulatedAudio {
public:
    int Play(std::shared_ptr<platform::AudioClip> clip, float volume, bool loop) override {
        started.push_back(clip ? clip->name : std::string());
        return SimulatedAudio::Play(std::move(clip), volume, loop);
    }
    std::vector<std::string> started;
};

using Strings = std::vector<std::string>;

class ScreensSceneTest : public ::testing::Test {
protected:
    static constexpr float kFrame = 1.0f / 60.0f;

    void SetUp() override {
        std::string tmpl = (std::filesystem::temp_directory_path() / "pf-screens-XXXXXX").string();
        ASSERT_NE(mkdtemp(tmpl.data()), nullptr);
        m_dir = tmpl;
        std::filesystem::copy(std::string(PF_SOURCE_DIR) + "/tests/ui/data", m_dir,
                              std::filesystem::copy_options::recursive);
        platform::Resources::SetAssetsRoot(PF_ASSETS_DIR);
        platform::AudioDevice::SetCurrent(&m_audio);
        platform::RegisterPlatformTypes(m_registry);
        Quorvin::Core::RegisterCoreTypes(m_registry);
        Quorvin::Tween::RegisterTweenTypes(m_registry);
        Quorvin::Audio::RegisterAudioTypes(m_registry);
        RegisterUiTypes(m_registry);
        m_registry.Add<ViewLog>();
    }
    void TearDown() override {
        m_events.reset();
        m_runtime.reset();
        platform::Input::Reset();
        platform::AudioDevice::SetCurrent(nullptr);
        std::error_code ec;
        std::filesystem::remove_all(m_dir, ec);
    }

    // Starts the scene, each edit replacing the first occurrence of its text.
    void Start(const std::vector<std::pair<std::string, std::string>>& edits = {}) {
        const std::string file = m_dir + "/scenes/Screens.json";
        auto text = platform::Files::ReadAllText(file);
        ASSERT_TRUE(text);
        for (const auto& [from, to] : edits) {
            auto at = text->find(from);
            ASSERT_NE(at, std::string::npos) << from;
            text->replace(at, from.size(), to);
        }
        ASSERT_TRUE(platform::Files::WriteAllText(file, *text));
        m_runtime = std::make_unique<platform::Runtime>();
        m_runtime->SetRegistry(m_registry);
        m_runtime->SetAssetsRoot(m_dir);
        m_runtime->SetScreenSize({540, 960});
        m_runtime->SetBuildList({{"Screens", "Screens.json"}});
        ASSERT_TRUE(m_runtime->LoadSceneNow("Screens"));
        m_events = std::make_unique<platform::EventSystem>(*m_runtime);
        m_runtime->SetInputStage(m_events.get());
        Step();  // the scene starter's first frame sets everything up
        m_log = Obj("Log")->GetComponent<ViewLog>();
        m_manager = Obj("Screens")->GetComponent<CScreenManager>();
        ASSERT_NE(m_log, nullptr);
        ASSERT_NE(m_manager, nullptr);
        ASSERT_NE(m_manager->ViewManager(), nullptr);
    }
    void Step() { m_runtime->Step(kFrame); }
    void Run(float seconds) {
        for (int i = 0, n = static_cast<int>(seconds / kFrame + 0.5f); i < n; ++i) Step();
    }
    platform::GameObject* Obj(const std::string& name) {
        platform::GameObject* found = nullptr;
        for (const auto& root : m_runtime->ActiveScene()->roots())
            root->Walk(true, [&](const platform::GameObject* g) {
                if (!found && g->name() == name) found = const_cast<platform::GameObject*>(g);
                return !found;
            });
        EXPECT_NE(found, nullptr) << name;
        return found;
    }
    bool Up(const std::string& name) { return Obj(name)->activeSelf(); }
    // A finger down and up on the centre of the object, a frame apart.
    void Tap(const std::string& name) {
        platform::Vector2 c[4];
        Obj(name)->transform()->GetWorldCorners(c);
        platform::Vector2 at = (c[0] + c[2]) * 0.5f;
        m_events->Process({0, platform::PointerAction::Down, at});
        Step();
        m_events->Process({0, platform::PointerAction::Up, at});
        Step();
    }
    // The notices since the last call.
    Strings Notices() {
        Strings out(m_log->lines.begin() + static_cast<std::ptrdiff_t>(m_seen), m_log->lines.end());
        m_seen = m_log->lines.size();
        return out;
    }
    Strings Sounds() {
        Strings out = std::move(m_audio.started);
        m_audio.started.clear();
        return out;
    }

    std::string m_dir;
    platform::TypeRegistry m_registry;
    RecordingAudio m_audio;
    std::unique_ptr<platform::Runtime> m_runtime;
    std::unique_ptr<platform::EventSystem> m_events;
    ViewLog* m_log = nullptr;
    CScreenManager* m_manager = nullptr;
    std::size_t m_seen = 0;
};

TEST_F(ScreensSceneTest, TheDefaultScreenShowsWithItsTweensAtStart) {
    Start();
    EXPECT_TRUE(Up("Home"));
    EXPECT_FALSE(Up("Shop"));
    EXPECT_FALSE(Up("Help"));
    EXPECT_EQ(Notices(), Strings{"home WillAppear"});  // its show id is written in capitals
    EXPECT_TRUE(m_manager->ViewManager()->IsTransitioning());
    Run(0.45f);
    EXPECT_EQ(Notices(), Strings{});
    Run(0.1f);
    EXPECT_EQ(Notices(), Strings{"home DidAppear"});
    EXPECT_FALSE(m_manager->ViewManager()->IsTransitioning());
    EXPECT_EQ(m_manager->ViewManager()->ShowingIds(), Strings{"home"});
}

TEST_F(ScreensSceneTest, ASwitchHidesOneScreenAndShowsTheOtherAndRefusesSwitchesMeanwhile) {
    Start();
    Run(0.6f);
    Notices();

    Tap("ToShop");
    EXPECT_EQ(Notices(), (Strings{"home WillDisappear", "shop WillAppear"}));
    EXPECT_EQ(Sounds(), Strings{"pop"});
    EXPECT_TRUE(Up("Home"));  // until its hide tweens end
    EXPECT_TRUE(Up("Shop"));
    EXPECT_TRUE(Up("Badge"));

    // During the transition every switch is refused, taps play no sound.
    EXPECT_FALSE(m_manager->ShowScreen("home", true));
    Tap("ToHome");
    Tap("ToHelp");
    EXPECT_EQ(Sounds(), Strings{});
    EXPECT_FALSE(Up("Help"));

    Run(0.2f);  // home's hide (0.25 s) has ended, shop's show (0.5 s) goes on
    EXPECT_EQ(Notices(), Strings{"home DidDisappear"});
    EXPECT_FALSE(Up("Home"));
    Run(0.3f);
    EXPECT_EQ(Notices(), Strings{"shop DidAppear"});
    EXPECT_EQ(m_manager->ViewManager()->ShowingIds(), Strings{"shop"});

    // Back home: the badge goes with the shop.
    Tap("ToHome");
    EXPECT_EQ(Notices(), (Strings{"shop WillDisappear", "home WillAppear"}));
    EXPECT_EQ(Sounds(), Strings{"button"});
    EXPECT_FALSE(Up("Badge"));
    Run(0.6f);  // both take 0.5 s: the hide was played first and ends first
    EXPECT_EQ(Notices(), (Strings{"shop DidDisappear", "home DidAppear"}));
    EXPECT_FALSE(Up("Shop"));
}

TEST_F(ScreensSceneTest, SwitchesThatChangeNothingAreRefusedAndUntweenedScreensSwitchAtOnce) {
    Start();
    Run(0.6f);
    Notices();
    EXPECT_FALSE(m_manager->ShowScreen("home", true));   // already up
    EXPECT_FALSE(m_manager->ShowScreen("shop", false));  // already down
    EXPECT_FALSE(m_manager->ShowScreen("nowhere", true));
    EXPECT_FALSE(m_manager->ShowScreen("Home", true));  // ids compare exactly
    Tap("CloseHelp");                                   // help is not up: nothing to hide, no sound
    EXPECT_EQ(Sounds(), Strings{});
    EXPECT_EQ(Notices(), Strings{});

    // Help has no show or hide tweens: it is up at once and says nothing;
    // the home screen it replaces still hides with its tweens.
    Tap("ToHelp");
    EXPECT_TRUE(Up("Help"));
    EXPECT_EQ(Notices(), Strings{"home WillDisappear"});
    EXPECT_EQ(Sounds(), Strings{"pickcolor"});
    Run(0.3f);
    EXPECT_EQ(Notices(), Strings{"home DidDisappear"});

    Tap("CloseHelp");
    EXPECT_FALSE(Up("Help"));
    EXPECT_EQ(Sounds(), Strings{"reset"});
    EXPECT_EQ(Notices(), Strings{});
    EXPECT_FALSE(m_manager->ViewManager()->IsTransitioning());
    EXPECT_EQ(m_manager->ViewManager()->ShowingIds(), Strings{});

    // Nothing is up: showing a screen has nothing to hide first.
    EXPECT_TRUE(m_manager->ShowScreen("shop", true));
    EXPECT_EQ(Notices(), Strings{"shop WillAppear"});
    Run(0.6f);
    EXPECT_EQ(Notices(), Strings{"shop DidAppear"});
    EXPECT_EQ(m_manager->ViewManager()->ShowingIds(), Strings{"shop"});
}

TEST_F(ScreensSceneTest, StackedScreensStayUpAndAHiddenOneLeavesTheStackWhereverItIs) {
    Start({{R"("m_isStackable": false)", R"("m_isStackable": true)"}});
    // A second screen shows while the first one's show is still playing.
    EXPECT_TRUE(m_manager->ViewManager()->IsTransitioning());
    Tap("ToShop");
    EXPECT_EQ(Sounds(), Strings{"pop"});
    Tap("ToHelp");
    EXPECT_TRUE(Up("Home"));
    EXPECT_TRUE(Up("Shop"));
    EXPECT_TRUE(Up("Help"));
    EXPECT_EQ(m_manager->ViewManager()->ShowingIds(), (Strings{"home", "shop", "help"}));
    Run(0.6f);
    Notices();

    // The shop is in the middle of the stack: it is the one that goes.
    EXPECT_TRUE(m_manager->ShowScreen("shop", false));
    EXPECT_EQ(Notices(), Strings{"shop WillDisappear"});
    EXPECT_EQ(m_manager->ViewManager()->ShowingIds(), (Strings{"home", "help"}));
    Run(0.6f);
    EXPECT_EQ(Notices(), Strings{"shop DidDisappear"});
    EXPECT_FALSE(Up("Shop"));
    EXPECT_TRUE(Up("Help"));
    EXPECT_TRUE(Up("Home"));

    Tap("CloseHelp");
    EXPECT_EQ(m_manager->ViewManager()->ShowingIds(), Strings{"home"});
    EXPECT_TRUE(Up("Home"));
}

// A view that is not a scene component, for the manager on its own.
class PlainView : public IView {
public:
    PlainView(std::string id, bool isDefault) : m_data(std::move(id), isDefault) {}
    const ::Quorvin::UI::ViewData& ViewData() const override { return m_data; }
    const std::vector<Quorvin::Tween::TweenRef>& Tweens() const override { return m_tweens; }
    bool Visible() const override { return m_visible; }
    void SetVisible(bool visible) override { m_visible = visible; }

private:
    ::Quorvin::UI::ViewData m_data;
    std::vector<Quorvin::Tween::TweenRef> m_tweens;
    bool m_visible = true;
};

class PlainViews : public IViewComponent {
public:
    void Setup(Quorvin::Core::ISceneStarter&, IViewManager& manager) override {
        for (auto* v : views) manager.AddView(v, v->ViewData().m_isDefault);
    }
    std::vector<PlainView*> views;
};

struct NoScene : Quorvin::Core::ISceneStarter {
    Quorvin::Core::QuorEngine* Engine() const override { return nullptr; }
    std::size_t ControllerCount() const override { return 0; }
    Quorvin::Core::ISceneController* ControllerAt(std::size_t) const override { return nullptr; }
};

TEST(ViewManagerTest, ATakenIdAndASecondDefaultInOneViewModeAreLoggedAndLeftOut) {
    platform::LogCapture log;
    PlainView a("a", true), again("a", false), b("b", true), c("c", false);
    PlainViews setup;
    setup.views = {&a, &again, &b, &c};
    CViewManager manager(Quorvin::Tween::TweenerType::Simultaneous, false, "onshowscreen", "onhidescreen");
    NoScene scene;
    manager.SetupViewComponents(scene, {&setup});
    EXPECT_TRUE(log.Contains("view a is registered twice"));
    EXPECT_TRUE(log.Contains("view b is a second default view"));
    EXPECT_TRUE(a.Visible());
    EXPECT_TRUE(again.Visible());  // never registered, never touched
    EXPECT_FALSE(b.Visible());
    EXPECT_FALSE(c.Visible());
    EXPECT_EQ(manager.ShowingIds(), Strings{"a"});
    EXPECT_TRUE(manager.SwitchView("b", true));
    EXPECT_FALSE(a.Visible());
    EXPECT_EQ(manager.ShowingIds(), Strings{"b"});
}

}  // namespace
}  // namespace uitest
