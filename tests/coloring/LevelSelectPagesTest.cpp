// The paged level select on the shipped scene: page arithmetic, wrapping
// and the two containers, saved thumbnails (over their whole texture, with
// the line art standing in for a missing or broken file, made again from a
// newer picture), the bound on a book's size and opening a picture.
#include "LaunchFixture.h"

#include "coloring/ColoringLevelSelectPages.h"
#include "coloring/ColoringLevelSelectThumbnail.h"
#include "platform/Image.h"
#include "platform/Log.h"
#include "platform/Text.h"
#include "platform/Texture2D.h"
#include "pretend/objects/PtdPersister.h"

namespace launchtest {
namespace {

using Puddlefern::Coloring::ColoringLevelSelectPages;
using Puddlefern::Coloring::ColoringLevelSelectThumbnail;

class LevelSelectPagesTest : public LaunchTest {
protected:
    // The book holds `pictures` pictures; the level select opens with `current` chosen last.
    void OpenPages(int pictures, int current) {
        Copy("templates/Systems/GamePersisters.json",
             {{R"("m_totalLevel": 48)", "\"m_totalLevel\": " + std::to_string(pictures)}});
        Launch("LevelSelectPages.json");
        Coloring()->CurrentLevelIndex = current;
        Open("LevelSelect");
        view = Get<ColoringLevelSelectPages>("PagedView");
        ASSERT_TRUE(view);
    }
    ColoringLevelSelectThumbnail* Slot(int container, int i) {
        return view->m_levelThumbnail[container].m_levelImage[i].get();
    }
    // What the visible container shows: the picture index of each shown slot, -1 for a hidden one.
    std::vector<int> Shown() {
        std::vector<int> out;
        int c = view->ActivePlaceholder();
        for (int i = 0; i < 6; ++i) {
            ColoringLevelSelectThumbnail* s = Slot(c, i);
            out.push_back(s->gameObject()->activeSelf() ? std::stoi(s->Level()) : -1);
        }
        return out;
    }
    std::string Counter() { return view->m_pageText->text(); }
    void SaveThumb(int level, int w, int h, platform::Color32 colour) {
        platform::Texture2D t(w, h);
        std::vector<platform::Color32> px(static_cast<size_t>(w * h), colour);
        t.SetPixels32(px);
        auto png = t.EncodeToPNG();
        ASSERT_TRUE(platform::Files::WriteAllBytes(m_dir + "/data/thumb0_" + std::to_string(level) + ".png", png));
    }

    ColoringLevelSelectPages* view = nullptr;
};

TEST_F(LevelSelectPagesTest, OpensOnThePageOfThePictureChosenLast) {
    struct Case {
        int pictures, current;
        const char* counter;
        std::vector<int> shown;
    };
    const Case cases[] = {
        {10, -1, "1 / 2", {0, 1, 2, 3, 4, 5}},                                                     // nothing chosen yet
        {10, 7, "2 / 2", {6, 7, 8, 9, -1, -1}},                                                    // the last page is short
        {24, 23, "4 / 4", {18, 19, 20, 21, 22, 23}}, {48, 47, "8 / 8", {42, 43, 44, 45, 46, 47}},  // the shipped book
        {6, 5, "1 / 1", {0, 1, 2, 3, 4, 5}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.pictures) + " pictures, current " + std::to_string(c.current));
        OpenPages(c.pictures, c.current);
        EXPECT_EQ(Counter(), c.counter);
        EXPECT_EQ(Shown(), c.shown);
        EXPECT_EQ(view->ActivePlaceholder(), 0);
        EXPECT_FALSE(Find("Page2")->activeSelf());
    }
}

TEST_F(LevelSelectPagesTest, PagesWrapBothWaysAndTheContainersTakeTurns) {
    OpenPages(10, -1);
    int turns = m_audio.Starts("levelpageselect");
    Tap(Find("NextButton"));
    EXPECT_EQ(Counter(), "2 / 2");
    EXPECT_EQ(view->ActivePlaceholder(), 1);
    EXPECT_TRUE(Find("Page2")->activeSelf());
    EXPECT_FALSE(Find("Page1")->activeSelf());
    EXPECT_EQ(Shown(), (std::vector<int>{6, 7, 8, 9, -1, -1}));
    Tap(Find("NextButton"));  // past the last page: the first
    EXPECT_EQ(Counter(), "1 / 2");
    EXPECT_EQ(view->ActivePlaceholder(), 0);
    EXPECT_TRUE(Find("Page1")->activeSelf());
    Tap(Find("PrevButton"));  // before the first page: the last
    EXPECT_EQ(Counter(), "2 / 2");
    EXPECT_EQ(m_audio.Starts("levelpageselect"), turns + 3);
    // The pressed button shrinks and springs back.
    platform::GameObject* next = Find("NextButton");
    platform::Input::PushPointer(0, platform::PointerAction::Down, Centre(next));
    platform::Input::PushPointer(0, platform::PointerAction::Up, Centre(next));
    m_runtime->Step(kFrame);
    EXPECT_FLOAT_EQ(next->transform()->localScale().x, 0.9f);
    Run(0.1f);
    EXPECT_FLOAT_EQ(next->transform()->localScale().x, 1);

    OpenPages(6, -1);  // one page: both buttons redraw it
    Tap(Find("NextButton"));
    EXPECT_EQ(Counter(), "1 / 1");
    EXPECT_EQ(Shown(), (std::vector<int>{0, 1, 2, 3, 4, 5}));
    Tap(Find("PrevButton"));
    EXPECT_EQ(Counter(), "1 / 1");
}

TEST_F(LevelSelectPagesTest, ColouredPicturesShowTheirSavedThumbnailOverItsWholeTexture) {
    SaveThumb(2, 210, 210, {230, 40, 40, 255});
    SaveThumb(4, 300, 260, {40, 40, 230, 255});  // not a thumbnail of ours
    ASSERT_TRUE(platform::Files::WriteAllText(m_dir + "/data/thumb0_3.png", "not a picture"));
    platform::LogCapture log;
    OpenPages(10, -1);
    auto sprite = [&](int i) { return Slot(0, i)->m_image->sprite; };
    ASSERT_TRUE(sprite(2) && sprite(2)->texture());
    EXPECT_EQ(sprite(2)->rect(), (platform::Rect{0, 0, 210, 210}));
    EXPECT_EQ(sprite(2)->pivot(), (platform::Vector2{0, 0}));
    EXPECT_EQ(sprite(2)->texture()->GetPixel32(105, 105), (platform::Color32{230, 40, 40, 255}));
    // Not coloured, the file cannot be read or is not 210x210: the book's own thumbnail.
    auto builtIn = [&](int level) { return Coloring()->GetGameThumbSprite(std::to_string(level)); };
    EXPECT_EQ(sprite(0), builtIn(0));
    EXPECT_EQ(sprite(3), builtIn(3));
    EXPECT_EQ(sprite(4), builtIn(4));
    EXPECT_TRUE(log.Contains("thumb0_3.png"));
    EXPECT_TRUE(log.Contains("thumb0_4.png is 300x260, not 210x210; treated as missing"));

    // Without the file the line art is back at the next redraw.
    std::filesystem::remove(m_dir + "/data/thumb0_2.png");
    Tap(Find("NextButton"));
    Tap(Find("PrevButton"));
    EXPECT_EQ(view->ActivePlaceholder(), 0);
    EXPECT_EQ(sprite(2), builtIn(2));
}

TEST_F(LevelSelectPagesTest, AThumbnailOlderThanItsPictureOrMissingIsMadeAgainFromThePicture) {
    const platform::Color32 red{230, 40, 40, 255}, blue{40, 40, 230, 255}, green{40, 200, 40, 255};
    auto savePicture = [&](int level, platform::Color32 colour) {
        platform::Texture2D t(64, 64);
        t.SetPixels32(std::vector<platform::Color32>(64 * 64, colour));
        auto png = t.EncodeToPNG();
        ASSERT_TRUE(platform::Files::WriteAllBytes(m_dir + "/data/texture0_" + std::to_string(level) + ".png", png));
    };
    auto age = [&](const std::string& name, int minutes) {
        std::filesystem::last_write_time(m_dir + "/data/" + name,
                                         std::filesystem::file_time_type::clock::now() - std::chrono::minutes(minutes));
    };
    struct Case {
        int level;
        bool picture, thumb, thumbOlder, thumbWrongSize;
        platform::Color32 want;  // transparent: the built-in thumbnail
    };
    const Case cases[] = {
        {0, true, true, true, false, red},     // a run ended between the two writes
        {1, true, false, false, false, red},   // the thumbnail never got written
        {2, true, true, false, true, red},     // a thumbnail of another size
        {3, true, true, false, false, blue},   // as saved: the thumbnail is shown
        {4, false, true, false, false, blue},  // no picture: the thumbnail alone
        {5, false, true, false, true, {}},
    };
    for (const auto& c : cases) {
        if (c.picture) savePicture(c.level, red);
        if (c.thumb)
            SaveThumb(c.level, c.thumbWrongSize ? 100 : 210, c.thumbWrongSize ? 100 : 210, c.level == 0 ? green : blue);
        if (c.picture) age("texture0_" + std::to_string(c.level) + ".png", 10);
        if (c.thumb) age("thumb0_" + std::to_string(c.level) + ".png", c.thumbOlder ? 20 : 5);
    }
    platform::LogCapture log;
    OpenPages(10, -1);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.level);
        auto sprite = Slot(0, c.level)->m_image->sprite;
        ASSERT_TRUE(sprite && sprite->texture());
        if (c.want.a == 0) {
            EXPECT_EQ(sprite, Coloring()->GetGameThumbSprite(std::to_string(c.level)));
            continue;
        }
        EXPECT_EQ(sprite->rect(), (platform::Rect{0, 0, 210, 210}));
        EXPECT_EQ(sprite->texture()->GetPixel32(105, 105), c.want);
        // A rebuilt thumbnail is written back, so the next visit reads it as it is.
        platform::Texture2D file(1, 1);
        auto bytes = platform::Files::ReadAllBytes(m_dir + "/data/thumb0_" + std::to_string(c.level) + ".png");
        ASSERT_TRUE(bytes && file.LoadImage(*bytes));
        EXPECT_EQ(file.width(), 210);
        EXPECT_EQ(file.GetPixel32(105, 105), c.want);
    }
    EXPECT_TRUE(log.Contains("thumb0_0.png rebuilt from its picture"));
    EXPECT_FALSE(log.Contains("thumb0_3.png rebuilt"));
}

TEST_F(LevelSelectPagesTest, ABookOfMoreThanTenThousandPicturesIsRefusedNamingItsTemplate) {
    for (long long pictures : {10'000LL, 10'001LL, 2'147'483'647LL}) {
        SCOPED_TRACE(pictures);
        Copy("templates/Systems/GamePersisters.json",
             {{R"("m_totalLevel": 48)", "\"m_totalLevel\": " + std::to_string(pictures)}});
        platform::LogCapture log;
        Launch("LevelSelectPages.json");
        EXPECT_EQ(SceneName(), "Menu") << "the app runs on";
        if (pictures == 10'000) {
            ASSERT_TRUE(Coloring());
            EXPECT_EQ(Coloring()->GetTotalLevel(), 10'000);
            continue;
        }
        EXPECT_EQ(Coloring(), nullptr);
        EXPECT_TRUE(
            log.Contains("templates/Systems/GamePersisters.json: children[0].components[0].m_levelDatas[0]: "
                         "m_totalLevel: " +
                         std::to_string(pictures) + " pictures, a book holds at most 10000"));
    }
}

TEST_F(LevelSelectPagesTest, TappingAPictureMakesItCurrentSavesAndOpensIt) {
    OpenPages(10, 7);
    auto* ptd = Persisters()->GetPersister<Quorvin::Pretend::PtdPersister>();
    ptd->GetTemp().AddPair({"selectedbg", "beach"});
    Open("Menu");
    Open("LevelSelect");  // each visit forgets the background chosen in the pretend-play scene
    std::string value;
    EXPECT_FALSE(ptd->GetTemp().TryGetString("selectedbg", value));

    view = Get<ColoringLevelSelectPages>("PagedView");
    Coloring()->CurrentGroupIndex = 3;
    Coloring()->RecordSelectedLevel();  // unsaved until the scene changes
    int chimes = m_audio.Starts("levelselect");
    Tap(Slot(0, 2)->gameObject());  // picture 9 of the second page
    Run(0.1f);
    EXPECT_EQ(SceneName(), "Game");
    EXPECT_EQ(Coloring()->CurrentLevelIndex, 8);
    EXPECT_EQ(Coloring()->CurrentGroupIndex, 0);
    EXPECT_EQ(m_audio.Starts("levelselect"), chimes + 1);
    EXPECT_NE(DataFile("coloring.txt").find(R"("SelectedLevels":["7"])"), std::string::npos) << DataFile("coloring.txt");
}

TEST_F(LevelSelectPagesTest, HomeGoesBackToTheMenu) {
    OpenPages(10, -1);
    int pops = m_audio.Starts("pop");
    Tap(Find("Home"));
    Run(0.1f);
    EXPECT_EQ(SceneName(), "Menu");
    EXPECT_EQ(m_audio.Starts("pop"), pops + 1);
}

}  // namespace
}  // namespace launchtest
