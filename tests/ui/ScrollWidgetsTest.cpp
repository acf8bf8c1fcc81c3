// The one-axis scroller's swipe and glide, and the scroll strip, draggable
// and mask components, driven through the event system where a finger is
// involved.
#include <gtest/gtest.h>

#include <cmath>

#include "UiFixture.h"
#include "platform/Mask.h"
#include "ui/CGestureHandler.h"
#include "ui/CScrollable.h"
#include "ui/UIDraggable.h"
#include "ui/UIMask.h"
#include "ui/UIScrollable.h"

namespace uitest {
namespace {

using Quorvin::UI::CGestureHandler;
using Quorvin::UI::CScrollable;
using Quorvin::UI::SwipeAxis;
using Quorvin::UI::SwipeEventData;

// One update step of 60 Hz time. The expected numbers below are worked out from it, so changing it
// moves most of them.
constexpr float kFrame = 1.0f / 60.0f;

class ScrollTest : public UiTest {
protected:
    // A 400 x 400 image placed directly under the canvas, so its anchored position is in canvas
    // units measured from the centre.
    RectTransform* List(Vector2 pos = {0, 0}) { return Box("List", canvas, pos, {400, 400})->transform(); }
};

// The limits are wide enough that the clamp plays no part: the glide covers about 201 units of the
// 500 allowed, so only the decay decides where the list rests.
TEST_F(ScrollTest, ReleasedGlideDecaysAtTheFixedRateAndStopsBelowOneUnitPerSecond) {
    RectTransform* rt = List();
    CScrollable s(rt, SwipeAxis::Horizontal, {-500, 0});
    s.m_velocity = {-2000, 0};  // the speed measured when the finger let go

    s.UpdateScroll(kFrame);
    // 0.0001^(1/60) is about 0.8577, and 2000 times that is about 1715.
    EXPECT_NEAR(s.m_velocity.x, -1715.0f, 1.0f);
    // The decay comes before the move: the first step is about 28.6 units (1715 / 60), where the
    // undecayed speed would give 33.3.
    EXPECT_FLOAT_EQ(rt->anchoredPosition().x, s.m_velocity.x * kFrame);

    // Frame k moves by v0 q^k dt with q = 0.0001^dt: the whole glide is a
    // geometric series (less a tail under one unit per second).
    int frames = 1;
    // The cap makes a glide that does not reach exactly zero fail the frame check below instead of
    // hanging the test.
    while (s.m_velocity.x != 0 && frames < 1000) {
        s.UpdateScroll(kFrame);
        ++frames;
    }
    const double q = std::pow(0.0001, kFrame);
    // The sum starts at k = 1 because the first move already uses the decayed speed. The tail cut
    // off below one unit per second is worth about 0.1 units, well inside the 0.5 tolerance.
    const double travel = 2000.0 * kFrame * q / (1 - q);
    EXPECT_NEAR(rt->anchoredPosition().x, -travel, 0.5);
    EXPECT_LT(frames, 120) << "90% of the speed goes every quarter second";
    const float rest = rt->anchoredPosition().x;
    s.UpdateScroll(kFrame);
    EXPECT_EQ(rt->anchoredPosition().x, rest);
}

TEST_F(ScrollTest, AGlideStopsDeadAtALimitWhileItsSpeedDecaysOn) {
    RectTransform* rt = List();
    CScrollable s(rt, SwipeAxis::Horizontal, {-500, 0});
    s.m_velocity = {-20000, 0};
    int frames = 0;
    // The first frame moves about 286 units and the second would reach about 531, so the clamp
    // acts on frame two while the speed is still near 14700.
    while (rt->anchoredPosition().x > -500 && frames < 100) {
        s.UpdateScroll(kFrame);
        ++frames;
    }
    EXPECT_EQ(rt->anchoredPosition().x, -500);
    const float speedAtLimit = s.m_velocity.x;
    EXPECT_LT(speedAtLimit, -1.0f);
    s.UpdateScroll(kFrame);
    EXPECT_EQ(rt->anchoredPosition().x, -500);
    // The velocity is negative, so greater means slower: the limit holds the position but leaves
    // the speed to decay instead of zeroing it.
    EXPECT_GT(s.m_velocity.x, speedAtLimit);
    EXPECT_LT(s.m_velocity.x, 0);
}

TEST_F(ScrollTest, SpeedIsBlendedFromTheMovementWhileScrolling) {
    RectTransform* rt = List();
    CScrollable s(rt, SwipeAxis::Horizontal, {-5000, 0});
    // Between begin and end, UpdateScroll measures speed from the position change instead of
    // gliding.
    s.OnBeginScroll();
    // 10 px to the left every frame: 600 units per second.
    s.OnScroll({-10, 0});
    s.UpdateScroll(kFrame);
    // The blend weight is 2 * dt, here 1/30, so one frame takes the speed from 0 to -20.
    EXPECT_FLOAT_EQ(s.m_velocity.x, -600.0f * 2 * kFrame);
    for (int i = 1; i < 120; ++i) {
        s.OnScroll({-10, 0});
        s.UpdateScroll(kFrame);
    }
    // Each frame keeps 29/30 of the gap to -600, which leaves about 1.7% of it after 120 frames,
    // the one before the loop included.
    EXPECT_NEAR(s.m_velocity.x, -600.0f * (1 - std::pow(1 - 2 * kFrame, 120.0f)), 0.5f);
    EXPECT_FLOAT_EQ(rt->anchoredPosition().x, -1200.0f) << "updates while scrolling do not move it";

    // A long frame takes the measured speed whole (the blend is clamped at 1).
    s.OnScroll({-10, 0});
    // Ten units in one second measure as -10. An unclamped weight of 2 would overshoot and turn
    // the speed positive.
    s.UpdateScroll(1.0f);
    EXPECT_FLOAT_EQ(s.m_velocity.x, -10.0f);

    s.OnEndScroll();
    // A known speed replaces the measured -10, so one frame glides about 8.6 units beyond -1210.
    s.m_velocity = {-600, 0};
    s.UpdateScroll(kFrame);
    EXPECT_LT(rt->anchoredPosition().x, -1210.0f) << "released, it glides on";
}

TEST_F(ScrollTest, SwipesClampToTheLimitsStayOnTheirAxisAndFollowTheRootScale) {
    RectTransform* h = List({0, 0});
    CScrollable across(h, SwipeAxis::Horizontal, {-200, 0});
    across.OnScroll({-300, 40});
    EXPECT_EQ(h->anchoredPosition(), (Vector2{-200, 0}));
    across.OnScroll({1000, 0});
    EXPECT_EQ(h->anchoredPosition(), (Vector2{0, 0}));

    // A nonzero x shows up any write to the axis that should not move, even a reset to 0.
    RectTransform* v = List({37, 0});
    CScrollable down(v, SwipeAxis::Vertical, {-100, 100});
    down.OnScroll({-50, 80});
    EXPECT_EQ(v->anchoredPosition(), (Vector2{37, 80}));
    // The x speed must have no effect. The y speed carries the list from 80 down to the -100 limit
    // in about six frames.
    down.m_velocity = {5000, -3000};
    for (int i = 0; i < 30; ++i) down.UpdateScroll(kFrame);
    EXPECT_EQ(v->anchoredPosition().x, 37) << "the x coordinate of a vertical scroller never changes";
    EXPECT_EQ(v->anchoredPosition().y, -100);

    SetCanvasScale(2);  // two screen pixels per unit
    across.OnScroll({-100, 0});
    EXPECT_EQ(h->anchoredPosition().x, -50);
}

TEST_F(ScrollTest, AFingerDragScrollsAListAndTheListGlidesOnAfterRelease) {
    GameObject* list = Box("List", canvas, {0, 0}, {800, 400});
    CGestureHandler handler(list);
    handler.SetDraggable();
    CScrollable s(list->transform(), SwipeAxis::Horizontal, {-1000, 0});
    handler.OnStartSwipeListeners += [&](SwipeEventData) { s.OnBeginScroll(); };
    handler.OnSwipingListeners += [&](SwipeEventData e) { s.OnScroll(e.Delta); };
    handler.OnEndSwipeListeners += [&](SwipeEventData) { s.OnEndScroll(); };

    Send(PointerAction::Down, {600, 500});
    s.UpdateScroll(kFrame);
    for (int i = 1; i <= 10; ++i) {
        Send(PointerAction::Move, {600.0f - 20.0f * static_cast<float>(i), 510});
        s.UpdateScroll(kFrame);
    }
    // The finger lifts where the last move left it, so the ten moves of 20 pixels account for the
    // whole -200. The 10 pixel rise in y is dropped by the horizontal axis.
    Send(PointerAction::Up, {400, 510});
    EXPECT_EQ(list->transform()->anchoredPosition(), (Vector2{-200, 0}));
    // A speed of 100 glides about 10 units in all, which is what the -210 bound below relies on.
    EXPECT_LT(s.m_velocity.x, -100.0f);

    for (int i = 0; i < 120; ++i) s.UpdateScroll(kFrame);
    const float x = list->transform()->anchoredPosition().x;
    EXPECT_LT(x, -210.0f);
    EXPECT_GT(x, -1000.0f);
    EXPECT_EQ(s.m_velocity.x, 0);
}

TEST_F(ScrollTest, TheStripMovesWithinItsContentAndShowsItsLeftEndAfterAWidthChange) {
    GameObject* content = runtime.ActiveScene()->CreateObject("Content", canvas);
    content->transform()->SetSizeDelta({3000, 200});
    GameObject* strip = Box("Strip", canvas, {0, 0}, {3000, 400});
    auto* scroll = strip->AddComponent<Quorvin::UI::UIScrollable>();
    // The reference is set before the first step, because that step computes the limits from its
    // width.
    scroll->m_reference = content->transform();
    RectTransform* rt = strip->transform();

    runtime.Step(kFrame);
    // Each side gets half the overhang of the content over the canvas: (3000 - 1000) / 2 = 1000.
    EXPECT_EQ(scroll->m_left, 1000);
    EXPECT_EQ(scroll->m_right, 1000);
    EXPECT_EQ(rt->anchoredPosition().x, 1000) << "starts at its left end";

    // The strip is 3000 wide and shifts by at most 1000 either way, so a press at the screen
    // centre lands on it at every position used here.
    auto drag = [&](float dx) {
        Send(PointerAction::Down, {500, 500});
        Send(PointerAction::Move, {500 + dx / 2, 500});
        Send(PointerAction::Move, {500 + dx, 500});
        Send(PointerAction::Up, {500 + dx, 500});
    };
    drag(-300);
    EXPECT_EQ(rt->anchoredPosition().x, 700);
    runtime.Step(kFrame);
    EXPECT_EQ(rt->anchoredPosition().x, 700) << "no glide, and limits kept while the width stays";
    drag(400);
    EXPECT_EQ(rt->anchoredPosition().x, 1000);
    // Five drags ask for 2250 units against a range of 2000, so the right end must clamp.
    for (int i = 0; i < 5; ++i) drag(-450);
    EXPECT_EQ(rt->anchoredPosition().x, -1000);
    EXPECT_EQ(rt->anchoredPosition().y, 0);

    runtime.SetScreenSize({800, 1000});  // the device turned
    runtime.Step(kFrame);
    // (3000 - 800) / 2 = 1100. The strip jumps there from -1000, so a new width discards the old
    // scroll position.
    EXPECT_EQ(scroll->m_left, 1100);
    EXPECT_EQ(rt->anchoredPosition().x, 1100);
}

TEST_F(ScrollTest, ADraggableFollowsTheFingerInRootUnitsAndComesToTheFront) {
    struct Case {
        float canvasScale;
        Vector2 moved;
    };
    for (const Case c : {Case{1, {60, 40}}, Case{2, {30, 20}}}) {
        SetCanvasScale(c.canvasScale);
        GameObject* piece = Box("Piece", canvas, {0, 0});
        piece->AddComponent<Quorvin::UI::UIDraggable>();
        GameObject* other = Box("Other", canvas, {300, 300}, {10, 10});
        // Guards the final check: the piece must start below its sibling, or ending above it would
        // prove nothing.
        ASSERT_LT(piece->GetSiblingIndex(), other->GetSiblingIndex());
        Send(PointerAction::Down, {500, 500});
        Send(PointerAction::Move, {530, 520});
        Send(PointerAction::Move, {560, 540});
        Send(PointerAction::Up, {560, 540});
        EXPECT_EQ(piece->transform()->anchoredPosition(), c.moved) << "canvas scale " << c.canvasScale;
        EXPECT_GT(piece->GetSiblingIndex(), other->GetSiblingIndex()) << "drawn above its siblings";
        Destroy(piece);
        Destroy(other);
        runtime.Step(kFrame);
    }
}

TEST_F(ScrollTest, TheMaskComponentClipsItsChildrenOnceStarted) {
    GameObject* window = Box("Window", canvas, {0, 0}, {100, 100});
    window->AddComponent<Quorvin::UI::UIMask>();
    GameObject* wide = Box("Wide", window, {0, 0}, {600, 600});
    // The window spans 450 to 550 on screen and the child 200 to 800, so x = 700 hits the child
    // only while nothing clips it.
    EXPECT_EQ(events.Raycast({700, 500}), wide) << "no mask before the first frame";
    runtime.Step(kFrame);
    EXPECT_EQ(window->GetComponents<Mask>().size(), 1u);
    EXPECT_EQ(events.Raycast({700, 500}), nullptr);
    EXPECT_EQ(events.Raycast({520, 500}), wide);

    GameObject* authored = Box("Authored", canvas, {300, 300}, {100, 100});
    authored->AddComponent<Mask>()->showMaskGraphic = false;
    authored->AddComponent<Quorvin::UI::UIMask>();
    runtime.Step(kFrame);
    // A mask already on the object is reused, not doubled, and keeps its own settings.
    ASSERT_EQ(authored->GetComponents<Mask>().size(), 1u);
    EXPECT_FALSE(authored->GetComponent<Mask>()->showMaskGraphic);
}

}  // namespace
}  // namespace uitest
