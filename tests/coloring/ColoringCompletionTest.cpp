// Finishing a picture on the colouring screen: the regions that count (the
// size floor leaves specks out), the celebration and the star once every
// counted region holds a colour, an undo that un-finishes it, and the badge
// on the level select's thumbnail.
#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <filesystem>
#include <string>
#include <vector>

#include "LaunchFixture.h"
#include "coloring/ColoringCompletion.h"
#include "coloring/PictureProgress.h"
#include "platform/Texture2D.h"

namespace launchtest {
namespace {

using platform::Texture2D;
using Puddlefern::Coloring::ColoringCompletion;
using Puddlefern::Coloring::PictureProgress;

// A picture drawn as text: '#' line, '.' paper, a letter paper coloured in.
Texture2D Draw(const std::vector<std::string>& rows, bool coloured) {
    // The list needs at least one row, and the first row sets the width, so the others must be
    // just as long.
    const int w = static_cast<int>(rows[0].size()), h = static_cast<int>(rows.size());
    Texture2D t(w, h);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            // Texture rows count up from the bottom while the text starts at the top, so the row
            // index is flipped: with 7 rows, y = 0 reads rows[6].
            const char c = rows[static_cast<std::size_t>(h - 1 - y)][static_cast<std::size_t>(x)];
            // With `coloured` false a letter comes out as plain paper, the same as '.'.
            t.SetPixel32(x, y,
                         c == '#'                ? platform::Color32{40, 40, 40, 255}
                         : c == '.' || !coloured ? platform::Color32{255, 255, 255, 255}
                                                 : platform::Color32{230, 40, 40, 255});
        }
    return t;
}

TEST(PictureProgressTest, CountsRegionsAboveTheFloorAndThoseHoldingAColour) {
    // Four rooms of 9 pixels and a 1-pixel speck in the wall.
    const std::vector<std::string> art = {
        "...#...", "...#...", "...#...", "###.###", "...#...", "...#...", "...#...",
    };
    struct Case {
        const char* name;
        int floor;
        std::vector<std::string> painted;
        int regions, coloured;
    };
    // A region counts when it has at least `floor` pixels: the speck is out at 2 and in at 1, and
    // rooms of 9 are out at 10. The speck meets the rooms only at corners, which does not join
    // them. A room with 3 of its 9 pixels painted does not yet hold a colour.
    const Case cases[] = {
        {"nothing coloured", 2, art, 4, 0},
        {"one room", 2, {"aaa#...", "aaa#...", "aaa#...", "###.###", "...#...", "...#...", "...#..."}, 4, 1},
        {"every room, not the speck",
         2,
         {"aaa#bbb", "aaa#bbb", "aaa#bbb", "###.###", "ccc#ddd", "ccc#ddd", "ccc#ddd"},
         4,
         4},
        {"a room less than half coloured",
         2,
         {"a..#bbb", "a..#bbb", "a..#bbb", "###.###", "ccc#ddd", "ccc#ddd", "ccc#ddd"},
         4,
         3},
        {"the speck counts with no floor",
         1,
         {"aaa#bbb", "aaa#bbb", "aaa#bbb", "###.###", "ccc#ddd", "ccc#ddd", "ccc#ddd"},
         5,
         4},
        {"a floor above every room", 10, art, 0, 0},
    };
    // Regions are always found on the uncoloured drawing; the painted one is only measured against
    // them.
    const Texture2D line = Draw(art, false);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        PictureProgress r;
        r.Build(line, c.floor);
        EXPECT_EQ(r.Count(), c.regions);
        EXPECT_EQ(r.Coloured(Draw(c.painted, true)), c.coloured);
    }
    PictureProgress r;
    r.Build(line, 2);
    EXPECT_EQ(r.Coloured(Texture2D(3, 3)), 0) << "a picture of another size holds nothing";
    // Asked to stop (the screen closed while its regions were being found on another thread).
    const std::atomic<bool> stop{true};
    // The same object held four regions from the build before, so a count of 0 shows that a
    // stopped build also clears earlier results.
    r.Build(line, 2, &stop);
    EXPECT_EQ(r.Count(), 0) << "a build asked to stop leaves no regions";
    // This painting has every room coloured and would give 4 if any old regions were left.
    EXPECT_EQ(r.Coloured(Draw(cases[2].painted, true)), 0);
    // The point (-1, -1) stands for no region. The extra parentheses keep the macro from splitting
    // its argument at the comma inside the braces.
    EXPECT_EQ(r.LargestRegionPoint(), (platform::Vector2{-1, -1}));
}

class ColoringCompletionTest : public LaunchTest {
protected:
    // The base set-up runs first, and the scene and templates are then added to the asset folder
    // under its m_dir. The templates are a link to the real folder, not a copy, so a test must not
    // write there.
    void SetUp() override {
        LaunchTest::SetUp();
        Copy("scenes/Game.json", {});
        std::filesystem::create_directory_symlink(std::string(PF_ASSETS_DIR) + "/templates/Coloring",
                                                  m_dir + "/assets/templates/Coloring");
    }
    // Looks the component up by object name, so it is of use only once the Game scene is open.
    ColoringCompletion* Completion() { return Get<ColoringCompletion>("Completion"); }
};

TEST_F(ColoringCompletionTest, EveryRegionColouredCelebratesUndoUnfinishesAndTheThumbnailCarriesABadge) {
    Launch();
    // Set before the scene opens, so that the screen comes up with the picture the IsFinished(0,
    // 0) checks ask about.
    Coloring()->CurrentLevelIndex = 0;
    Open("Game");
    ColoringCompletion* c = Completion();
    ASSERT_NE(c, nullptr);
    Run(0.2f);
    const std::vector<platform::Vector2> points = c->RegionPointsOnScreen();
    ASSERT_GE(points.size(), 5u) << c->Regions();
    ASSERT_EQ(static_cast<int>(points.size()), c->Regions());
    platform::RectTransform* star = Find("ToSticker")->transform();

    // Taps one point in each region but the last, so the picture is a single tap short of
    // finished. Writing i + 1 < size avoids subtracting from an unsigned size.
    for (std::size_t i = 0; i + 1 < points.size(); ++i) TapAt(points[i]);
    Run(1.0f);
    EXPECT_EQ(c->Coloured(), c->Regions() - 1);
    EXPECT_FALSE(c->IsFinished());
    EXPECT_FALSE(Coloring()->IsFinished(0, 0));

    TapAt(points.back());
    // Short on purpose: the celebration is over within a second, so a longer wait here would miss
    // it.
    Run(0.2f);
    EXPECT_TRUE(c->IsFinished());
    EXPECT_TRUE(c->IsCelebrating());
    EXPECT_GT(Find("Sparkle") ? 1 : 0, 0) << "sparkles around the picture";
    EXPECT_TRUE(Coloring()->IsFinished(0, 0));
    Run(1.0f);
    EXPECT_FALSE(c->IsCelebrating()) << "under a second";
    // The bounce goes on after the celebration has ended. This samples the scale at one moment,
    // about 1.2 s after the last tap, so changing the waits above can change the result.
    EXPECT_GT(star->localScale().x, 1.0f) << "the star bounces";

    Tap(Find("Undo"));
    Run(0.3f);
    EXPECT_FALSE(c->IsFinished()) << "an undo un-finishes";
    EXPECT_FALSE(Coloring()->IsFinished(0, 0));
    // The undo took back only the last tap, so one tap finishes the picture again. It has to be
    // finished before leaving, or the level select would have no badge to show.
    TapAt(points.back());
    Run(0.3f);
    ASSERT_TRUE(c->IsFinished());

    Open("LevelSelect");
    Run(0.3f);
    platform::GameObject* badge = Find("FinishedBadge");
    ASSERT_NE(badge, nullptr);
    EXPECT_TRUE(badge->activeInHierarchy());
}

}  // namespace
}  // namespace launchtest
