// The grouped level select: the display order of the groups, the shipped
// groups, the two-column grid and its filtering, telling a tap from a
// scroll on thumbnails and titles, the title bar's centring within its
// limits, coming back to the last group and picture, and the pop-up.
#include "LaunchFixture.h"

#include <algorithm>
#include <cmath>
#include <set>

#include "coloring/ColoringLevelGroupData.h"
#include "coloring/ColoringLevelSelectGroups.h"
#include "coloring/GroupThumb.h"
#include "coloring/GroupThumbController.h"
#include "coloring/GroupTitle.h"
#include "coloring/GroupTitleController.h"
#include "coloring/ScrollController.h"
#include "core/RectTransformExtensions.h"
#include "platform/Text.h"

namespace launchtest {
namespace {

using namespace Puddlefern::Coloring;
namespace RTE = Quorvin::RectTransformExtensions;
using Groups = std::vector<std::vector<int>>;

std::vector<int> DisplayOrder(const Groups& groups, Groups* reordered = nullptr) {
    ColoringLevelGroupData data;
    for (const auto& g : groups) data.m_groupData.push_back({"g", g});
    data.InitGroupData();
    if (reordered) {
        reordered->clear();
        for (const auto& g : data.m_groupData) reordered->push_back(g.m_levelIndex);
    }
    return data.DisplayOrder();
}

TEST(GroupDisplayOrder, FirstPicturesOfEveryGroupComeFirstAndSharedOnesLead) {
    // Two groups of eight, none shared: five of each, then the rest of each.
    EXPECT_EQ(DisplayOrder({{1, 2, 3, 4, 5, 6, 7, 8}, {9, 10, 11, 12, 13, 14, 15, 16}}),
              (std::vector<int>{1, 2, 3, 4, 5, 9, 10, 11, 12, 13, 6, 7, 8, 14, 15, 16}));
    // A group of three lies wholly in the head part.
    EXPECT_EQ(DisplayOrder({{1, 2, 3}, {4, 5, 6, 7, 8, 9, 10}}), (std::vector<int>{1, 2, 3, 4, 5, 6, 7, 8, 9, 10}));
    // Nine pictures, six of them shared: the shared ones move to the head (the
    // one met last first) and all six stay in the head part.
    Groups reordered;
    EXPECT_EQ(DisplayOrder({{1, 2, 3, 4, 5, 6, 7, 8, 9}, {10, 1, 2, 3}, {4, 5, 6, 11}}, &reordered),
              (std::vector<int>{6, 5, 4, 3, 2, 1, 10, 11, 7, 8, 9}));
    EXPECT_EQ(reordered, (Groups{{6, 5, 4, 3, 2, 1, 7, 8, 9}, {3, 2, 1, 10}, {6, 5, 4, 11}}));
    // A picture named twice in one group is shared too; each number once.
    EXPECT_EQ(DisplayOrder({{1, 2, 2, 3}}), (std::vector<int>{2, 1, 3}));
}

class LevelSelectGroupsTest : public LaunchTest {
protected:
    void OpenGroups(int group = 0, int level = -1) {
        Launch();
        Coloring()->CurrentGroupIndex = group;
        Coloring()->CurrentLevelIndex = level;
        Open("LevelSelect");
        view = Get<ColoringLevelSelectGroups>("GroupedView");
        ASSERT_TRUE(view);
        titles = view->m_groupTitleController.get();
        grid = view->m_groupThumbController.get();
    }
    GroupThumb* Thumb(int picture) { return grid->Thumbs()[picture - 1].get(); }
    int Pictures() { return static_cast<int>(grid->Thumbs().size()); }
    std::vector<int> Order() { return view->m_groupData->DisplayOrder(); }
    const std::vector<int>& Group(int title) { return view->m_groupData->m_groupData[title - 1].m_levelIndex; }
    float AreaY() { return RTE::Y(grid->ThumbArea()); }
    float BarX() { return RTE::X(titles->TitleArea()); }
    ScrollController* GridScroll() { return grid->m_verticalScroll.get(); }
    ScrollController* BarScroll() { return titles->m_horizontalScroll.get(); }
    GroupTitle* Title(int t) { return titles->Titles()[t].get(); }
    // The middle of a title's text on screen (the title's rectangle is wider
    // than its text and lies partly under the next title).
    platform::Vector2 TitlePoint(int t) {
        GroupTitle* title = Title(t);
        platform::Vector2 c[4];
        title->transform()->GetWorldCorners(c);
        float scale = title->transform()->lossyScale().x;
        return {c[0].x + title->GetTextWidth() * scale / 2, (c[0].y + c[1].y) / 2};
    }
    // Which pictures are shown, in layout order, and whether each sits in its
    // two-column place from the top.
    std::vector<int> CheckLayout() {
        const float W = RTE::Width(grid->transform()), w = 420, h = 420;
        std::vector<std::pair<float, int>> shown;  // (layout index, picture)
        for (int p = 1; p <= Pictures(); ++p) {
            GroupThumb* t = Thumb(p);
            if (!t->gameObject()->activeSelf()) {
                EXPECT_EQ(t->GetPosition(), (platform::Vector2{0, 0})) << p;
                continue;
            }
            platform::Vector2 pos = t->GetPosition();
            int row = static_cast<int>(std::lround(-pos.y / (h + 30)));
            int column = pos.x > W / 2 - w / 2 ? 1 : 0;
            EXPECT_FLOAT_EQ(pos.x, column == 0 ? W / 2 - W / 4 - w / 2 : W / 2 + W / 4 - w / 2) << p;
            EXPECT_FLOAT_EQ(pos.y, static_cast<float>(-row) * (h + 30)) << p;
            shown.push_back({static_cast<float>(row * 2 + column), p});
        }
        std::sort(shown.begin(), shown.end());
        std::vector<int> out;
        for (std::size_t i = 0; i < shown.size(); ++i) {
            EXPECT_EQ(shown[i].first, static_cast<float>(i)) << "a gap in the grid";
            out.push_back(shown[i].second);
        }
        if (!out.empty()) {
            EXPECT_FLOAT_EQ(RTE::Height(grid->ThumbArea()), static_cast<float>((out.size() + 1) / 2) * (h + 30.0f));
        }
        return out;
    }

    ColoringLevelSelectGroups* view = nullptr;
    GroupTitleController* titles = nullptr;
    GroupThumbController* grid = nullptr;
};

TEST_F(LevelSelectGroupsTest, TheShippedGroupsCoverTheBookAndShareSomePictures) {
    OpenGroups();
    // The book's size as authored is the number of pictures built for it.
    ASSERT_GT(Pictures(), 0);
    EXPECT_TRUE(platform::Resources::LoadSprite("Coloring/Book1/" + std::to_string(Pictures())));
    EXPECT_FALSE(platform::Files::Exists(
        platform::Files::Combine(PF_ASSETS_DIR, "resources/Coloring/Book1/" + std::to_string(Pictures() + 1) + ".png")))
        << "the book holds more pictures than the level select shows";

    const auto& groups = view->m_groupData->m_groupData;
    EXPECT_GE(groups.size(), 4u);
    std::multiset<int> all;
    for (const auto& g : groups) all.insert(g.m_levelIndex.begin(), g.m_levelIndex.end());
    for (int p = 1; p <= Pictures(); ++p) EXPECT_GE(all.count(p), 1u) << "picture " << p << " is in no group";
    EXPECT_EQ(*all.rbegin(), Pictures()) << "a group names a picture the book does not have";
    EXPECT_GT(all.size(), static_cast<std::size_t>(Pictures())) << "no picture is in two groups";
    ASSERT_EQ(titles->Titles().size(), groups.size() + 1);
    EXPECT_EQ(Title(0)->m_text->text(), "All");
    for (int t = 1; t < static_cast<int>(titles->Titles().size()); ++t)
        EXPECT_EQ(Title(t)->m_text->text(), groups[static_cast<std::size_t>(t) - 1].m_groupName);

    // Every title shows its own picture beside the word, so a child who
    // cannot read finds the group; no two titles share one.
    std::set<const platform::Sprite*> icons;
    for (int t = 0; t < static_cast<int>(titles->Titles().size()); ++t) {
        SCOPED_TRACE("title " + std::to_string(t));
        const platform::Image* icon = Title(t)->m_icon.get();
        ASSERT_TRUE(icon);
        EXPECT_TRUE(icon->gameObject()->activeInHierarchy());
        ASSERT_TRUE(icon->sprite);
        if (t > 0) {
            EXPECT_EQ(icon->sprite, groups[static_cast<std::size_t>(t) - 1].m_groupIcon);
        }
        EXPECT_TRUE(icons.insert(icon->sprite.get()).second) << "the same icon as another title";
    }
}

TEST_F(LevelSelectGroupsTest, TitlesFilterTheGridTwoPerRowFromTheTop) {
    OpenGroups();
    EXPECT_EQ(CheckLayout(), Order());  // "All": every picture, in display order

    // Scroll down a little, then choose the first group.
    Drag({270, 300}, {270, 500}, 10);
    Run(0.5f);
    EXPECT_GT(AreaY(), 0);
    int pops = m_audio.Starts("pop");
    TapAt(TitlePoint(1));
    std::vector<int> expected;
    for (int p : Order())
        if (std::find(Group(1).begin(), Group(1).end(), p) != Group(1).end()) expected.push_back(p);
    EXPECT_EQ(CheckLayout(), expected);
    EXPECT_FLOAT_EQ(AreaY(), 0);
    EXPECT_EQ(m_audio.Starts("pop"), pops + 1);
    EXPECT_EQ(view->CurrentGroup(), 1);

    // The selected title again: nothing happens.
    Drag({270, 300}, {270, 400}, 10);
    Run(1.5f);  // the glide has stopped
    float y = AreaY();
    TapAt(TitlePoint(1));
    EXPECT_FLOAT_EQ(AreaY(), y);
    EXPECT_EQ(m_audio.Starts("pop"), pops + 1);

    TapAt(TitlePoint(0));  // "All" again
    EXPECT_EQ(CheckLayout(), Order());
}

TEST_F(LevelSelectGroupsTest, APictureOpensOnATapButNotAfterAScroll) {
    struct Case {
        const char* name;
        platform::Vector2 move;  // screen pixels, from the thumbnail's centre
        int steps;
        bool opens;
    };
    // The event system starts a drag 10 pixels from the press; the picture
    // counts what the finger moves up or down after that.
    const Case cases[] = {
        {"a tap", {0, 0}, 0, true},
        {"4 units after the drag began", {0, 14}, 7, true},
        {"6 units after the drag began", {0, 16}, 8, false},
        {"a long drag", {0, 200}, 20, false},
        {"sideways only", {80, 0}, 8, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        OpenGroups();
        int picture = Order()[2];  // left column, second row
        platform::Vector2 at = Centre(Thumb(picture)->gameObject());
        int chimes = m_audio.Starts("levelselect");
        if (c.steps == 0)
            TapAt(at);
        else
            Drag(at, at + c.move, c.steps);
        Run(0.1f);
        EXPECT_EQ(SceneName(), c.opens ? "Game" : "LevelSelect");
        EXPECT_EQ(m_audio.Starts("levelselect"), chimes + (c.opens ? 1 : 0));
        if (c.opens) {
            EXPECT_EQ(Coloring()->CurrentLevelIndex, picture - 1);
            EXPECT_EQ(Coloring()->CurrentGroupIndex, 0);
        } else if (c.move.y > 100) {
            EXPECT_GT(AreaY(), 100);  // the grid scrolled with the finger
        }
    }
}

TEST_F(LevelSelectGroupsTest, TheTitleBarCentresTheSelectedTitleWithinItsLimits) {
    OpenGroups();
    const float min = BarScroll()->GetMinScrollPos(), max = BarScroll()->GetMaxScrollPos();
    EXPECT_FLOAT_EQ(max, 0);
    EXPECT_LT(min, 0);  // the bar is wider than the screen
    const float half = RTE::Width(titles->transform()) / 2;
    bool clamped = false;
    for (int t = 1; t < static_cast<int>(titles->Titles().size()); ++t) {
        SCOPED_TRACE(t);
        platform::Vector2 at = TitlePoint(t);
        ASSERT_LT(at.x, 540) << "the next title is off screen";
        TapAt(at);
        Run(0.2f);
        EXPECT_EQ(titles->SelectedTitle(), t);
        GroupTitle* title = Title(t);
        float x = title->GetPosition().x, w = title->GetTextWidth();
        EXPECT_NEAR(RTE::X(titles->m_lineIndicator.get()) + RTE::Width(titles->m_lineIndicator.get()) / 2, x + w / 2, 0.01f);
        float target = half - x - w / 2;
        EXPECT_NEAR(BarX(), std::clamp(target, min, max), 0.01f);
        clamped = clamped || target < min;
        EXPECT_EQ(title->m_text->color, Puddlefern::Coloring::GroupTitle::m_selectedColor);
        EXPECT_EQ(Title(t - 1)->m_text->color, Puddlefern::Coloring::GroupTitle::m_unselectedColor);
    }
    EXPECT_TRUE(clamped) << "the last title should meet the bar's end";

    // A sideways drag on a title scrolls the bar and selects nothing.
    int selected = titles->SelectedTitle();
    float before = BarX();
    platform::Vector2 from = TitlePoint(selected);
    Drag(from, from + platform::Vector2{120, 0}, 12);
    Run(0.3f);
    EXPECT_EQ(titles->SelectedTitle(), selected);
    EXPECT_GT(BarX(), before + 50);
    EXPECT_LE(BarX(), max);
}

TEST_F(LevelSelectGroupsTest, ComingBackShowsTheLastGroupWithTheChosenPictureAtTheTop) {
    // "All" with a picture far down the grid.
    int picture = 0;
    {
        OpenGroups();
        picture = Order()[10];  // the sixth row
    }
    OpenGroups(0, picture - 1);
    Run(0.1f);
    EXPECT_FLOAT_EQ(AreaY(), -Thumb(picture)->GetPosition().y);
    EXPECT_FLOAT_EQ(AreaY(), 5 * 450.0f);

    // A group, and a picture of it that is not its first: the title is
    // selected, only the group's pictures show, and the grid is scrolled to
    // that picture.
    picture = Group(2)[4];  // the third row
    OpenGroups(2, picture - 1);
    EXPECT_EQ(titles->SelectedTitle(), 2);
    EXPECT_EQ(Title(2)->m_text->color, Puddlefern::Coloring::GroupTitle::m_selectedColor);
    for (int p = 1; p <= Pictures(); ++p) {
        bool inGroup = std::find(Group(2).begin(), Group(2).end(), p) != Group(2).end();
        EXPECT_EQ(Thumb(p)->gameObject()->activeSelf(), inGroup) << p;
    }
    // The picture comes as near the top as the limits let it, and that is away from the top.
    EXPECT_FLOAT_EQ(AreaY(), std::clamp(-Thumb(picture)->GetPosition().y, GridScroll()->GetMinScrollPos(),
                                        GridScroll()->GetMaxScrollPos()));
    EXPECT_GT(AreaY(), GridScroll()->GetMinScrollPos() + 100) << "the group's first picture would sit at the top";
}

TEST_F(LevelSelectGroupsTest, HomeAsksBeforeGoingBackToTheMenu) {
    OpenGroups();
    int pops = m_audio.Starts("pop");
    Tap(Find("Home"));
    EXPECT_TRUE(Find("ConfPopup")->activeSelf());
    Tap(Find("No"));
    EXPECT_FALSE(Find("ConfPopup")->activeSelf());
    EXPECT_EQ(SceneName(), "LevelSelect");
    Tap(Find("Home"));
    Tap(Find("Yes"));
    Run(0.1f);
    EXPECT_EQ(SceneName(), "Menu");
    EXPECT_EQ(m_audio.Starts("pop"), pops + 4);
}

}  // namespace
}  // namespace launchtest
