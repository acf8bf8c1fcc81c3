// The back key through the shipped screens: a pop-up on top closes first,
// then each press goes one screen back (colouring -> level select -> menu,
// play scene -> colouring), and on the menu nothing happens.
#include "LaunchFixture.h"

#include <functional>

#include "coloring/MyPicturesPanel.h"
#include "coloring/PictureImport.h"
#include "platform/Input.h"
#include "platform/LinkOpener.h"
#include "prompts/GrownUpsGate.h"

namespace launchtest {
namespace {

class BackKeyTest : public LaunchTest {
protected:
    void SetUp() override {
        LaunchTest::SetUp();
        Copy("scenes/Game.json", {});
        Copy("scenes/Sticker.json", {});
        Copy("templates/Systems/GrownUpsGate.json", {});  // this time the gate asks
        std::filesystem::create_directory_symlink(std::string(PF_ASSETS_DIR) + "/templates/Coloring",
                                                  m_dir + "/assets/templates/Coloring");
    }
    // The key as the backends give it, and time for a squeeze and a scene load.
    void Back() {
        platform::Input::PushKey(platform::KeyCode::Escape);
        Run(1.0f);
    }
    bool Shown(const std::string& name) {
        platform::GameObject* g = Find(name);
        return g && g->activeInHierarchy();
    }
};

TEST_F(BackKeyTest, APopUpClosesFirstThenEachPressGoesOneScreenBack) {
    struct Case {
        const char* scene;            // opened from the menu
        std::function<void()> popUp;  // opens a pop-up there, or nothing
        std::function<bool()> popUpShown;
        const char* after;  // the screen once the pop-up (if any) is gone
    };
    auto gate = [&] { return System<Prompts::GrownUpsGate>(); };
    const Case cases[] = {
        {"Menu", nullptr, nullptr, "Menu"},
        {"Menu", [] { platform::OpenURL("https://example.org/more"); }, [&] { return gate()->IsShown(); }, "Menu"},
        {"LevelSelect", nullptr, nullptr, "Menu"},
        {"LevelSelect", [&] { Tap(Find("Home")); }, [&] { return Shown("ConfPopup"); }, "Menu"},
        // A file waiting to be added shows its card (here the card says why it cannot be used).
        {"LevelSelect", [] { Puddlefern::Coloring::PictureImport::Queue("/no/such/picture.png", false); },
         [&] {
             platform::GameObject* g = Find("MyPictures");
             auto* panel = g ? g->GetComponent<Puddlefern::Coloring::MyPicturesPanel>() : nullptr;
             return panel && panel->IsCardShown();
         },
         "Menu"},
        {"Game", nullptr, nullptr, "LevelSelect"},
        {"Game", [&] { Tap(Find("Delete")); }, [&] { return Shown("ResetPopup"); }, "LevelSelect"},
        {"Game", [] { platform::OpenURL("https://example.org/more"); }, [&] { return gate()->IsShown(); }, "LevelSelect"},
        {"Sticker", nullptr, nullptr, "Game"},
    };
    for (const auto& tc : cases) {
        SCOPED_TRACE(std::string(tc.scene) + (tc.popUp ? " with a pop-up" : ""));
        Launch();
        if (std::string(tc.scene) != "Menu") Open(tc.scene);
        Run(0.5f);
        if (tc.popUp) {
            tc.popUp();
            Run(0.5f);
            ASSERT_TRUE(tc.popUpShown());
            Back();
            EXPECT_FALSE(tc.popUpShown()) << "the pop-up closes first";
            EXPECT_EQ(SceneName(), tc.scene) << "and the screen stays";
            Run(0.5f);
        }
        Back();
        EXPECT_EQ(SceneName(), tc.after);
    }
}

TEST_F(BackKeyTest, TheWholeWayBackEndsOnTheMenu) {
    Launch();
    Open("Game");
    Open("Sticker");
    Run(0.5f);
    for (const char* expected : {"Game", "LevelSelect", "Menu", "Menu"}) {
        Back();
        EXPECT_EQ(SceneName(), expected);
    }
    EXPECT_TRUE(m_links.Opened().empty());
}

}  // namespace
}  // namespace launchtest
