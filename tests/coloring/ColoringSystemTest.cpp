// The app system and the menu: music per scene, stored volumes and the
// toggles, the rate prompt on the way to the sticker scene, the menu's faces
// and buttons. Runs the shipped menu and system templates.
#include "LaunchFixture.h"

#include "coloring/ColoringMenu.h"
#include "crosspromo/CrossPromoManager.h"
#include "platform/Json.h"
#include "platform/Log.h"
#include "prompts/RateGameManager.h"

namespace launchtest {
namespace {

using Puddlefern::Coloring::ColoringSystem;
constexpr const char* kMenu = "bg_kids_menu";
constexpr const char* kGame = "bg_kids_gameplay";

class ColoringSystemTest : public LaunchTest {};

TEST_F(ColoringSystemTest, TheMenuRestartsItsMusicAndOtherScenesKeepTheGameplayMusic) {
    Launch();
    ColoringSystem* app = System<ColoringSystem>();
    ASSERT_TRUE(app);
    // The gameplay music began at engine start and was stopped by the menu.
    EXPECT_EQ(Playing(kMenu), 1);
    EXPECT_EQ(Playing(kGame), 0);
    EXPECT_EQ(app->GetCurrentBGM(), kMenu);

    Open("LevelSelect");
    EXPECT_EQ(Playing(kMenu), 0);
    EXPECT_EQ(Playing(kGame), 1);
    EXPECT_EQ(app->GetCurrentBGM(), kGame);
    int gameStarts = m_audio.Starts(kGame);
    Open("Game");
    Open("Sticker");
    EXPECT_EQ(m_audio.Starts(kGame), gameStarts);  // kept running, not restarted
    EXPECT_EQ(Playing(kGame), 1);

    // Back on the menu, and then the menu again: its music starts from the
    // beginning each time, on one player only.
    int menuStarts = m_audio.Starts(kMenu);
    Open("Menu");
    EXPECT_EQ(m_audio.Starts(kMenu), menuStarts + 1);
    EXPECT_EQ(Playing(kGame), 0);
    Open("Menu");
    EXPECT_EQ(m_audio.Starts(kMenu), menuStarts + 2);
    EXPECT_EQ(Playing(kMenu), 1);
    EXPECT_EQ(app->IndexScene(), 0);
}

TEST_F(ColoringSystemTest, SwitchesTheCrossPromotionPopupOffAtStart) {
    Launch();
    auto* promo = System<CrossPromo::CrossPromoManager>();
    ASSERT_NE(promo, nullptr);
    EXPECT_FALSE(promo->IsSystemAdsOn());
}

TEST_F(ColoringSystemTest, WithOneTrackTheMenuMusicPlaysEverywhere) {
    Copy("templates/Systems/ColoringSystem.json", {{R"("m_isUsingOneBGM": false)", R"("m_isUsingOneBGM": true)"}});
    Launch();
    int menuStarts = m_audio.Starts(kMenu);
    EXPECT_EQ(menuStarts, 1);
    Open("LevelSelect");
    Open("Game");
    Open("Menu");
    EXPECT_EQ(m_audio.Starts(kMenu), menuStarts);
    EXPECT_EQ(Playing(kMenu), 1);
    // The gameplay music of the engine start is never stopped in this mode.
    EXPECT_EQ(Playing(kGame), 1);
    EXPECT_EQ(System<ColoringSystem>()->GetCurrentBGM(), kMenu);
}

TEST_F(ColoringSystemTest, StoredVolumesApplyAtStartAndEachClassKeepsItsOwn) {
    ASSERT_TRUE(WriteData("coloring.txt", R"({"Ver":1,"Bgm":0,"Sfx":1,"IsFirstTime":[],"SelectedLevels":[]})"));
    Launch();
    ColoringSystem* app = System<ColoringSystem>();
    EXPECT_FALSE(app->IsBGMOn());
    EXPECT_TRUE(app->IsSoundOn());
    EXPECT_FLOAT_EQ(Sfx()->BGMVolume(), 0);
    // With the music off and the sound on, an effect is still heard.
    Sfx()->PlaySound("pop", 1, 0, false);
    Run(kFrame);
    bool heard = false;
    for (const auto& p : Sfx()->m_sources)
        if (p && p->GetAudioName() == "pop") heard = p->Volume() == 1;
    EXPECT_TRUE(heard);

    // Toggling twice restores full volume, whatever it was, and stores it.
    app->SetSoundOn(!app->IsSoundOn());
    app->SetSoundOn(!app->IsSoundOn());
    EXPECT_FLOAT_EQ(Sfx()->Volume(), 1);
    app->SetBGMOn(true);
    EXPECT_FLOAT_EQ(Sfx()->BGMVolume(), 1);
    ASSERT_TRUE(Persisters()->SaveAll());
    auto saved = platform::JsonText::Parse(DataFile("coloring.txt"));
    ASSERT_TRUE(saved);
    EXPECT_EQ((*saved)["Bgm"].get<double>(), 1.0);
    EXPECT_EQ((*saved)["Sfx"].get<double>(), 1.0);
}

TEST_F(ColoringSystemTest, TheRatePromptIsDueOnTheWayToTheStickerScene) {
    struct Case {
        const char* name;
        int recorded;
        bool reviewLink;
        bool shows;
        int left;  // recorded pictures afterwards
    };
    const Case cases[] = {
        {"threshold reached", 5, true, true, 0},
        {"one short", 4, true, false, 4},
        {"no review link: not shown, still reset", 5, false, false, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::filesystem::remove(m_dir + "/data/coloring.txt");
        std::filesystem::remove(m_dir + "/data/ratedata.txt");
        Edits edits;
        if (c.reviewLink)
            edits.push_back({R"("m_rateGameUrlAndroid": "")", R"("m_rateGameUrlAndroid": "https://example.org/r")"});
        Copy("templates/Systems/RateGameManager.json", edits);
        Launch();
        auto* p = Coloring();
        for (int i = 0; i < c.recorded; ++i) {
            p->CurrentLevelIndex = i;
            p->RecordSelectedLevel();
            p->RecordSelectedLevel();  // the same picture twice counts once
        }
        ASSERT_EQ(p->GetTotalSelectedLevel(), c.recorded);
        auto* rate = System<RateGameSystem::RateGameManager>();
        ASSERT_EQ(rate->m_showCounter, 5);

        // Another scene change without the sticker flag decides nothing.
        Open("Game");
        EXPECT_FALSE(rate->IsShown());
        EXPECT_EQ(p->GetTotalSelectedLevel(), c.recorded);

        p->IsToStickerScene = true;
        Open("Sticker");
        EXPECT_FALSE(p->IsToStickerScene);
        EXPECT_EQ(rate->IsShown(), c.shows);
        EXPECT_EQ(p->GetTotalSelectedLevel(), c.left);
        if (c.left == 0) {
            EXPECT_NE(DataFile("coloring.txt").find(R"("SelectedLevels":[])"), std::string::npos);
        }
    }
}

class ColoringMenuTest : public LaunchTest {
protected:
    bool Active(const char* name) { return Find(name) && Find(name)->activeSelf(); }
};

TEST_F(ColoringMenuTest, TheTogglesShowTheirFacesAndSwitchTheLiveVolumesAcrossScenes) {
    ASSERT_TRUE(WriteData("coloring.txt", R"({"Ver":1,"Bgm":0,"Sfx":1,"IsFirstTime":[],"SelectedLevels":[]})"));
    Launch();
    EXPECT_FALSE(Active("SoundOff"));
    EXPECT_TRUE(Active("MusicOff"));
    EXPECT_FALSE(Active("MusicOn"));

    Tap(Find("Sound"));
    Tap(Find("Music"));
    EXPECT_TRUE(Active("SoundOff"));
    EXPECT_TRUE(Active("MusicOn"));
    EXPECT_FALSE(Active("MusicOff"));
    EXPECT_FLOAT_EQ(Sfx()->Volume(), 0);
    EXPECT_FLOAT_EQ(Sfx()->BGMVolume(), 1);

    // The switches hold in other scenes and the menu shows them again.
    Open("LevelSelect");
    int popStarts = m_audio.Starts("pop");
    Tap(Find("Home"));  // the pop-up's "pop" plays, silently
    EXPECT_EQ(m_audio.Starts("pop"), popStarts + 1);
    for (const auto& p : Sfx()->m_sources)
        if (p && p->GetAudioName() == "pop") {
            EXPECT_FLOAT_EQ(p->Volume(), 0);
        }
    Open("Menu");
    EXPECT_TRUE(Active("SoundOff"));
    EXPECT_TRUE(Active("MusicOn"));
    EXPECT_FALSE(Active("MusicOff"));
}

TEST_F(ColoringMenuTest, TheTogglesAreStoredAndTheNextLaunchStartsWithThem) {
    Launch();
    Tap(Find("Sound"));
    Tap(Find("Music"));
    EXPECT_FLOAT_EQ(Coloring()->SoundVolume(), 0);
    EXPECT_FLOAT_EQ(Coloring()->BGMVolume(), 0);
    Open("LevelSelect");
    Tap(Find("Home"));
    Tap(Find("Yes"));  // back to the menu: the level select saves every persister
    Run(0.2f);
    ASSERT_EQ(SceneName(), "Menu");
    auto saved = platform::JsonText::Parse(DataFile("coloring.txt"));
    ASSERT_TRUE(saved);
    EXPECT_EQ((*saved)["Sfx"].get<double>(), 0);
    EXPECT_EQ((*saved)["Bgm"].get<double>(), 0);

    Launch();
    ColoringSystem* app = System<ColoringSystem>();
    EXPECT_FALSE(app->IsSoundOn());
    EXPECT_FALSE(app->IsBGMOn());
    EXPECT_TRUE(Active("SoundOff"));
    EXPECT_TRUE(Active("MusicOff"));
    // And on again: stored as 1.
    Tap(Find("Sound"));
    Tap(Find("Music"));
    EXPECT_FLOAT_EQ(Coloring()->SoundVolume(), 1);
    EXPECT_FLOAT_EQ(Coloring()->BGMVolume(), 1);
}

// The colouring screen's fill sound, heard through the app's sound manager.
TEST_F(ColoringMenuTest, AFillThatChangesThePictureIsHeardAndOneThatChangesNothingIsNot) {
    Copy("scenes/Game.json", {});
    std::filesystem::create_directory_symlink(std::string(PF_ASSETS_DIR) + "/templates/Coloring",
                                              m_dir + "/assets/templates/Coloring");
    Launch();
    Open("Game");
    const platform::Vector2 tummy{270, 490};  // the cat's tummy on the 540x960 screen
    const int before = m_audio.Starts("fill");
    TapAt(tummy);
    EXPECT_EQ(m_audio.Starts("fill"), before + 1);
    TapAt(tummy);  // the same colour again: nothing changes
    EXPECT_EQ(m_audio.Starts("fill"), before + 1);
    TapAt({20, 200});  // beside the picture, on the background
    EXPECT_EQ(m_audio.Starts("fill"), before + 1);
}

TEST_F(ColoringMenuTest, PlayOpensTheLevelSelectWithoutSaving) {
    Launch();
    std::string before = DataFile("coloring.txt");
    Coloring()->CurrentLevelIndex = 3;
    Coloring()->RecordSelectedLevel();  // in memory only
    Tap(Find("Play"));
    Run(0.1f);
    EXPECT_EQ(SceneName(), "LevelSelect");
    EXPECT_EQ(DataFile("coloring.txt"), before);
}

TEST_F(ColoringMenuTest, MoreGamesOpensTheAppSystemsLinkAndNeverAnEmptyOne) {
    Launch();
    // Without a link there is no button to press.
    EXPECT_FALSE(Active("MoreGames"));
    Tap(Find("MoreGames"));
    EXPECT_TRUE(m_links.Opened().empty());

    Copy("templates/Systems/ColoringSystem.json",
         {{R"("MoreAndroid1": "")", R"("MoreAndroid1": "https://example.org/android")"},
          {R"("MoreAmazon": "")", R"("MoreAmazon": "https://example.org/amazon")"}});
    Launch();
    EXPECT_TRUE(Active("MoreGames"));
    Tap(Find("MoreGames"));
    EXPECT_EQ(m_links.Opened(), std::vector<std::string>{"https://example.org/android"});

    Copy("templates/Systems/ColoringSystem.json",
         {{R"("IsAmazon": false)", R"("IsAmazon": true)"},
          {R"("MoreAmazon": "")", R"("MoreAmazon": "https://example.org/amazon")"}});
    Launch();
    Tap(Find("MoreGames"));
    EXPECT_EQ(m_links.Opened().back(), "https://example.org/amazon");
}

}  // namespace
}  // namespace launchtest
