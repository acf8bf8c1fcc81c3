// The touch and attachment components in a scene read from data
// (scenes/PtdTouch.json) and driven by fingers through the event system:
// dragging on a scaled root and the reports to the mechanics, dropping with
// its snap back, tapping through steps with their sounds and the saved step,
// pressing and holding, a scrolling strip with its cells, sticking after a
// collision and attaching on an event, both restored on the next visit, and
// rubbing a target.
#include <algorithm>
#include <cmath>

#include "pretend/PtdTouchFixture.h"
#include "core/RectTransformExtensions.h"
#include "platform/Log.h"
#include "pretend/touch/PtdAttachable.h"
#include "pretend/touch/PtdDragDrop.h"
#include "pretend/touch/PtdDraggable.h"
#include "pretend/touch/PtdPressable.h"
#include "pretend/touch/PtdScrollable.h"
#include "pretend/touch/PtdStickable.h"
#include "pretend/touch/PtdTappable.h"
#include "platform/Input.h"
#include "pretend/objects/SaveKeys.h"

namespace ptdtest {
namespace {

namespace RTE = Quorvin::RectTransformExtensions;

class PtdTouchTest : public PtdTouchFixture {
protected:
    void SetUp() override {
        PtdTouchFixture::SetUp();
        Launch("PtdTouch.json");
    }
    platform::GameObject* Find(const std::string& path) const {
        return m_runtime->ActiveScene()->Find("Canvas/Root/Main/" + path);
    }
    platform::GameObject* Root() const { return m_runtime->ActiveScene()->Find("Canvas/Root"); }
    std::string SceneParent(const std::string& id) const { return Rt(id)->parent()->gameObject()->name(); }
    std::string Saved(const std::string& id, std::string_view key) const {
        KVData* pair = nullptr;
        return Object(id)->ObjectData().TryGetPair(key, pair) ? pair->v : std::string("<none>");
    }
};

TEST_F(PtdTouchTest, ADragFollowsTheFingerOnTheScaledRootAndLeavesTheObjectUnderTheMainRoot) {
    PtdObject* ball = Object("Ball");
    ASSERT_EQ(ball->Parent(), Object("Shelf"));
    const Vector2 start = Rt("Ball")->position();
    const Vector2 from = Centre("Ball");
    Journal().clear();

    Drag(from, {40, -20}, 4, [&] {
        // While dragged: under the main root, on top, busy, without a parent.
        EXPECT_EQ(SceneParent("Ball"), "Root");
        EXPECT_EQ(Rt("Ball")->GetSiblingIndex(), Root()->childCount() - 1);
        EXPECT_EQ(ball->Parent(), nullptr);
        EXPECT_TRUE(ball->IsInAction());
        const Vector2 moved = Rt("Ball")->position() - start;
        EXPECT_NEAR(moved.x, 40, 0.01) << "screen pixels follow the finger one to one";
        EXPECT_NEAR(moved.y, -20, 0.01);
    });
    EXPECT_EQ(RTE::GetScaledPos(Rt("Ball"), {40, -20}), (Vector2{80, -40})) << "the root is at half scale";
    EXPECT_EQ(Heard(), (Strings{"grab", "drop"}));
    EXPECT_EQ(Sounds(), (Strings{"sticker_pick", "sticker_drop"}));
    EXPECT_EQ(JournalOf("Began:"), Strings{"Began:Ball"});
    EXPECT_EQ(JournalOf("Dropped:"), Strings{"Dropped:Ball:busy"}) << "the mechanics hear of it while it is busy";
    EXPECT_FALSE(ball->IsInAction());
    // Nothing took it: it stays under the main root, where it was let go.
    EXPECT_EQ(SceneParent("Ball"), "Root");
    ball->OnSave();
    EXPECT_EQ(Saved("Ball", SaveKeys::Parent), "");

    // A busy object refuses a drag: no report, no event, no sound, no movement.
    ball->SetIsInAction(true);
    const Vector2 at = Rt("Ball")->position();
    Journal().clear();
    Drag(Centre("Ball"), {30, 30});
    EXPECT_EQ(Heard(), Strings{});
    EXPECT_EQ(Sounds(), Strings{});
    EXPECT_TRUE(JournalOf("Began:").empty() && JournalOf("Dropped:").empty());
    EXPECT_EQ(Rt("Ball")->position(), at);
    // So does an inactive one.
    ball->SetIsInAction(false);
    Comp<PtdDraggable>("Ball")->SetIsActive(false);
    Drag(Centre("Ball"), {30, 30});
    EXPECT_EQ(Heard(), Strings{});
    EXPECT_EQ(Rt("Ball")->position(), at);
}

// Saves through the frame loop (the scene's save key): one taken during a
// drag keeps the object where the drag began; one of an object left loose
// under the main root puts it back at the same screen place.
TEST_F(PtdTouchTest, ASaveDuringADragKeepsTheStartAndALooseObjectComesBackWhereItLay) {
    auto saveKey = [&] {
        platform::Input::PushKey(platform::KeyCode::S);
        Frames(1);
    };
    const Vector2 start = Rt("Ball")->position();
    Drag(Centre("Ball"), {60, -200}, 4, saveKey);
    ASSERT_EQ(SceneParent("Ball"), "Root") << "let go loose";
    Launch("PtdTouch.json");
    EXPECT_EQ(Object("Ball")->Parent(), Object("Shelf"));
    EXPECT_EQ(SceneParent("Ball"), "Shelf");
    EXPECT_NEAR(Rt("Ball")->position().x, start.x, 1);
    EXPECT_NEAR(Rt("Ball")->position().y, start.y, 1);

    Drag(Centre("Ball"), {60, -200});
    const Vector2 lay = Rt("Ball")->position();
    saveKey();
    Launch("PtdTouch.json");
    EXPECT_EQ(SceneParent("Ball"), "Root");
    EXPECT_EQ(Object("Ball")->Parent(), nullptr);
    EXPECT_NEAR(Rt("Ball")->position().x, lay.x, 1);
    EXPECT_NEAR(Rt("Ball")->position().y, lay.y, 1);
    Drag(Centre("Ball"), {40, 0});
    EXPECT_NEAR(Rt("Ball")->position().x, lay.x + 40, 1) << "and can be dragged on from there";
}

TEST_F(PtdTouchTest, ADropOnTheTargetStaysAndADropElsewhereSnapsBackIntoItsFirstParent) {
    PtdObject* cup = Object("Cup");
    auto* drop = Comp<PtdDragDrop>("Cup");
    const Vector2 home = Rt("Cup")->position();
    ASSERT_EQ(cup->Parent(), Object("Tray"));
    ASSERT_EQ(SceneParent("Cup"), "TrayInner");

    Drag(Centre("Cup"), Centre(Find("Bowl")) - Centre("Cup") + Vector2{30, 0});
    EXPECT_EQ(Heard(), (Strings{"cup_end", "dropped_ok"}));
    EXPECT_FALSE(drop->IsSnappingBack());
    EXPECT_FALSE(cup->IsInAction());
    EXPECT_EQ(SceneParent("Cup"), "Root") << "left where it was dropped";
    EXPECT_EQ(cup->Parent(), nullptr);

    // Dropped next to the bowl: back to its parent object and into the very
    // rectangle it started in, sliding home in the snap-back time.
    Drag(Centre("Cup"), {-250, 0});
    EXPECT_EQ(Heard(), Strings{"cup_end"});
    EXPECT_EQ(cup->Parent(), Object("Tray"));
    EXPECT_EQ(SceneParent("Cup"), "TrayInner");
    EXPECT_TRUE(drop->IsSnappingBack());
    EXPECT_TRUE(cup->IsInAction());

    // A drag while it snaps back is refused.
    Seconds(0.1f);
    const Vector2 sliding = Rt("Cup")->position();
    Drag(Centre("Cup"), {0, 100}, 2);
    EXPECT_EQ(Heard(), Strings{});
    EXPECT_NE(Rt("Cup")->position(), sliding) << "it goes on sliding";
    EXPECT_EQ(JournalOf("Dropped:Cup").size(), 2u) << "the refused drag was not reported";

    Seconds(0.35f);
    EXPECT_FALSE(drop->IsSnappingBack());
    EXPECT_FALSE(cup->IsInAction());
    EXPECT_NEAR(Rt("Cup")->position().x, home.x, 0.01);
    EXPECT_NEAR(Rt("Cup")->position().y, home.y, 0.01);
    EXPECT_EQ(Rt("Cup")->anchoredPosition(), (Vector2{0, 0}));

    // Asked to snap back after a success too: home again, into the same
    // rectangle, while its parent object stays cleared by the drag.
    drop->m_snapBackOnSuccess = true;
    Drag(Centre("Cup"), Centre(Find("Bowl")) - Centre("Cup"));
    EXPECT_EQ(Heard(), (Strings{"cup_end", "dropped_ok"}));
    EXPECT_TRUE(drop->IsSnappingBack());
    EXPECT_EQ(cup->Parent(), nullptr);
    EXPECT_EQ(SceneParent("Cup"), "TrayInner");
    Seconds(0.55f);
    EXPECT_FALSE(cup->IsInAction());
    EXPECT_NEAR(Rt("Cup")->position().x, home.x, 0.01);
    EXPECT_NEAR(Rt("Cup")->position().y, home.y, 0.01);
}

TEST_F(PtdTouchTest, TappingCyclesTheStepsWithTheirSoundsAndWraps) {
    auto* drum = Comp<PtdTappable>("Drum");
    // The 30 x 80 image got a 50 x 80 hit area; tap where only the area is.
    EXPECT_EQ(RTE::Size(Find("Drum/DrumHit")->transform()), (Vector2{50, 80}));
    const Vector2 edge = Centre("Drum") + Vector2{10, 0};
    for (int i = 0; i < 4; ++i) {
        Tap(edge);
        if (i == 1) {
            EXPECT_TRUE(drum->HasSolved()) << "solved at step 2";
        }
    }
    EXPECT_EQ(Heard(), (Strings{"tap1", "tap2", "tap0", "tap1"}));
    EXPECT_EQ(Sounds(), (Strings{"button", "undo", "reset", "pop", "button"}));
    EXPECT_FALSE(drum->HasSolved());
    EXPECT_EQ(Saved("Drum", "tap_idx0"), "1");

    // The step before the first tap, from the authored start (clamped into
    // the cycle, -1 being "before the first").
    struct StartCase {
        int startIdx;
        const char* firstTap;
    };
    for (const StartCase& c :
         {StartCase{0, "tap1"}, StartCase{2, "tap0"}, StartCase{7, "tap0"}, StartCase{-1, "tap0"}, StartCase{-5, "tap0"}}) {
        drum->m_startIdx = c.startIdx;
        drum->Reinit();
        EXPECT_EQ(Saved("Drum", "tap_idx0"), std::to_string(std::clamp(c.startIdx, -1, 2))) << "rewritten on reinit";
        drum->OnTap({});
        EXPECT_EQ(Heard(), Strings{c.firstTap}) << "start " << c.startIdx;
    }

    // A saved step is brought into the cycle, with a line when it was outside.
    struct LoadCase {
        const char* saved;
        const char* nextTap;
        bool logged;
    };
    for (const LoadCase& c : {LoadCase{"1", "tap2", false}, LoadCase{"9", "tap0", true}, LoadCase{"-7", "tap0", true},
                              LoadCase{"x", "tap1", false}}) {
        drum->m_startIdx = 0;
        drum->Reinit();
        Object("Drum")->ObjectData().InsertPair(KVData("tap_idx0", c.saved));
        platform::LogCapture log;
        drum->OnLoaded();
        EXPECT_EQ(log.ErrorCount(), c.logged ? 1 : 0) << c.saved;
        drum->OnTap({});
        EXPECT_EQ(Heard(), Strings{c.nextTap}) << "saved " << c.saved;
    }
}

TEST_F(PtdTouchTest, APauseAfterATapIgnoresTapsUntilItsTimeHasPassed) {
    const Vector2 bell = Centre("Bell");
    Tap(bell);  // two frames
    Seconds(0.27f);
    Tap(bell);  // about 0.3 s after the first
    EXPECT_EQ(Heard(), Strings{"ding"});
    Seconds(0.27f);
    Tap(bell);  // about 0.6 s after the first
    EXPECT_EQ(Heard(), Strings{"dong"});
    Tap(bell);
    EXPECT_EQ(Heard(), Strings{});
}

TEST_F(PtdTouchTest, ATappableWithoutStepsDoesNothingAndSaidSoOnce) {
    platform::LogCapture log;
    Launch("PtdTouch.json");
    int lines = 0;
    for (const auto& l : log.Lines()) lines += l.text.find("Mute (PtdTappable): no tap steps") != std::string::npos;
    EXPECT_EQ(lines, 1);
    Tap(Centre("Mute"));
    Tap(Centre("Mute"));
    EXPECT_EQ(Heard(), Strings{});
    EXPECT_EQ(Comp<PtdTappable>("Mute")->CurrentIndex(), -1);
    EXPECT_EQ(log.ErrorCount(), 1);
}

TEST_F(PtdTouchTest, HoldingSendsTheExceedEventAfterItsTimeAndAShortTapDoesNot) {
    const Vector2 horn = Centre("Horn");
    Tap(horn);
    EXPECT_EQ(Heard(), (Strings{"press", "release"}));
    // Held 2.5 s with a duration of 1 s: the event comes every further second.
    Down(horn);
    Seconds(0.9f);
    EXPECT_EQ(Heard(), Strings{"press"});
    Seconds(1.6f);
    Up(horn);
    Frames(1);
    EXPECT_EQ(Heard(), (Strings{"exceed", "exceed", "release"}));
    Tap(horn);
    EXPECT_EQ(Heard(), (Strings{"press", "release"})) << "the hold time starts again at each press";

    // Additive: two holds of 0.6 s add up and fire once, during the second.
    const Vector2 horn2 = Centre("Horn2");
    Down(horn2);
    Seconds(0.6f);
    Up(horn2);
    Frames(1);
    EXPECT_EQ(Heard(), Strings{});
    Down(horn2);
    Seconds(0.3f);
    EXPECT_EQ(Heard(), Strings{});
    Seconds(0.3f);
    EXPECT_EQ(Heard(), Strings{"exceed2"});
    Up(horn2);
    Down(horn2);
    Seconds(2.0f);
    Up(horn2);
    Frames(1);
    EXPECT_EQ(Heard(), Strings{}) << "never again this visit";
    EXPECT_FALSE(Comp<PtdPressable>("Horn2")->HasTimer());

    // Inactive: the time still runs, nothing is sent.
    auto* press = Comp<PtdPressable>("Horn");
    press->SetIsActive(false);
    Down(horn);
    Seconds(0.8f);
    press->SetIsActive(true);
    Seconds(0.3f);
    Up(horn);
    Frames(1);
    EXPECT_EQ(Heard(), (Strings{"exceed", "release"}));
}

TEST_F(PtdTouchTest, AStripScrollsWithItsCellsAndGlidesWithinItsLimits) {
    auto* strip = Comp<PtdScrollable>("Strip");
    ASSERT_EQ(strip->Cells().size(), 2u) << "Cell0 and Cell1; none for the strip's own object";
    auto x = [&] { return Rt("Strip")->anchoredPosition().x; };
    const Vector2 bare = Centre("Strip") + Vector2{170, 0};  // the strip, away from the cells

    // 40 px on a half-scale root: 80 units, once (not once per handler).
    Drag(bare, {-40, 0}, 4, [&] { EXPECT_FLOAT_EQ(x(), -80); });
    EXPECT_EQ(Rt("Strip")->anchoredPosition().y, -600) << "a horizontal strip never moves vertically";
    Seconds(1.0f);
    const float glided = x();
    EXPECT_LT(glided, -80) << "it glides on after release";
    Seconds(0.5f);
    EXPECT_EQ(x(), glided) << "and comes to rest";

    // A drag on a cell scrolls the strip; a hard fling stops at the limit.
    Drag(Centre("Cell0"), {-300, 0}, 3);
    EXPECT_GE(x(), -400);
    Seconds(1.0f);
    EXPECT_EQ(x(), -400);
    Drag(bare, {0, 100}, 4);
    EXPECT_EQ(x(), -400) << "movement across the axis does not scroll";
    EXPECT_EQ(Rt("Strip")->anchoredPosition().y, -600);

    // A draggable cell pulled out: the first movement still scrolls the
    // strip, after that the object has left its parent and moves alone.
    Drag(bare, {200, 0}, 2);
    Seconds(1.0f);
    const float rest = x();
    const Vector2 cellStart = Rt("Cell1")->position();
    Drag(Centre("Cell1"), {60, 120}, 3);
    EXPECT_FLOAT_EQ(x(), rest + 40) << "only the first step of 20 px";
    EXPECT_FALSE(strip->Cells()[1]->m_isListenerAdded);
    EXPECT_TRUE(strip->Cells()[0]->m_isListenerAdded);
    EXPECT_EQ(SceneParent("Cell1"), "Root");
    EXPECT_NEAR(Rt("Cell1")->position().x - cellStart.x, 60, 0.01) << "it follows the finger";
    EXPECT_NEAR(Rt("Cell1")->position().y - cellStart.y, 120, 0.01);
    // Back under its parent, its drags scroll the strip again.
    Object("Cell1")->SetParent(Object("Strip"));
    Frames(1);
    EXPECT_TRUE(strip->Cells()[1]->m_isListenerAdded);
}

TEST_F(PtdTouchTest, AStickerDroppedOnAMatchingAreaSticksAndIsThereAgainOnTheNextVisit) {
    PtdObject* sticker = Object("Sticker");
    Drag(Centre("Sticker"), Centre(Find("Board/BoardArea")) - Centre("Sticker") + Vector2{15, 5});
    // The release is dispatched before the frame's update, in which the
    // collision mechanic finds the sticker free and on the board's area.
    EXPECT_EQ(sticker->Parent(), Object("Board"));
    EXPECT_EQ(SceneParent("Sticker"), "BoardArea") << "centred: under the area at once";
    EXPECT_TRUE(sticker->IsInAction());
    EXPECT_EQ(Heard(), Strings{"stuck"}) << "the ear heard the broadcast";
    EXPECT_EQ(Saved("Sticker", SaveKeys::ColliderArea), "board_area");
    EXPECT_EQ(Saved("Sticker", SaveKeys::StickToOther), "<none>");
    // No duration: 0.2 s to put its area (10, -10) on the board area's centre.
    Seconds(0.15f);
    EXPECT_TRUE(sticker->IsInAction());
    EXPECT_EQ(Heard(), Strings{});
    Seconds(0.1f);
    EXPECT_FALSE(sticker->IsInAction());
    EXPECT_EQ(Heard(), Strings{"sticked"});
    EXPECT_EQ(Rt("Sticker")->anchoredPosition(), (Vector2{-10, 10}));
    // A drag of a busy sticker is refused while it moves (checked above by
    // IsInAction); once stuck it is saved and comes back under the area.
    Controller()->ToScene(m_scene);
    Frames(2);
    ASSERT_NE(Object("Sticker"), sticker);
    EXPECT_EQ(Object("Sticker")->Parent(), Object("Board"));
    EXPECT_EQ(SceneParent("Sticker"), "BoardArea");
    EXPECT_EQ(Rt("Sticker")->anchoredPosition(), (Vector2{-10, 10}));
}

TEST_F(PtdTouchTest, AnEventAttachesAnObjectUnderItsAreaAndTheNextVisitPutsItBack) {
    PtdObject* hat = Object("Hat");
    hat->ObjectData().InsertPair(KVData(std::string(SaveKeys::ColliderArea), "old"));
    const Vector2 at = Rt("Hat")->position();
    Send("wear");
    EXPECT_EQ(hat->Parent(), Object("Head"));
    EXPECT_EQ(SceneParent("Hat"), "HeadTop");
    EXPECT_EQ(Rt("Hat")->position(), at) << "its place on screen is kept";
    EXPECT_EQ(Heard(), (Strings{"wear", "worn"}));
    EXPECT_EQ(Saved("Hat", SaveKeys::StickToOther), "wear");
    EXPECT_EQ(Saved("Hat", SaveKeys::ColliderArea), "<none>");
    Send("Wear!");
    EXPECT_EQ(Heard(), Strings{"Wear!"}) << "only the pattern it was given";

    const Vector2 local = Rt("Hat")->anchoredPosition();
    Controller()->ToScene(m_scene);
    Frames(2);
    ASSERT_NE(Object("Hat"), hat);
    EXPECT_EQ(Object("Hat")->Parent(), Object("Head"));
    EXPECT_EQ(SceneParent("Hat"), "HeadTop");
    EXPECT_EQ(Rt("Hat")->anchoredPosition(), (Vector2{std::trunc(local.x), std::trunc(local.y)}));
}

TEST_F(PtdTouchTest, RubbingCountsOnePlayOfTheTargetsTweenAtATimeUpToTheMaximum) {
    const Vector2 from = Centre("Sponge");
    const Vector2 onDish = Centre("Dish") - from;
    Down(from);
    Frames(1);
    Move(from + Vector2{0, -20});
    Frames(1);
    EXPECT_EQ(Heard(), Strings{}) << "not over the dish yet";
    Move(from + onDish);
    Frames(1);
    EXPECT_EQ(Heard(), Strings{"rub"});
    // Rubbing on: nothing more while the dish's 0.3 s tween plays.
    for (int i = 0; i < 12; ++i) {
        Move(from + onDish + Vector2{i % 2 ? 4.0f : -4.0f, 0});
        Frames(1);
    }
    EXPECT_EQ(Heard(), Strings{});
    for (int i = 0; i < 60; ++i) {
        Move(from + onDish + Vector2{i % 2 ? 4.0f : -4.0f, 0});
        Frames(1);
    }
    EXPECT_EQ(Heard(), (Strings{"rub", "clean"})) << "the second count is the last";
    Up(from + onDish);
    Frames(1);
}

}  // namespace
}  // namespace ptdtest
