// The gesture handler driven by real pointer sequences on the event system:
// taps against drags, press timing, registration without duplicates, and
// the listener lists as ordered multicast lists.
#include <gtest/gtest.h>

#include <cstdio>
#include <memory>
#include <string>
#include <vector>

#include "UiFixture.h"
#include "platform/EventTrigger.h"
#include "ui/CGestureHandler.h"
#include "ui/Delegate.h"
#include "ui/SwipeEventData.h"

namespace uitest {
namespace {

using Quorvin::UI::CGestureHandler;
using Quorvin::UI::SwipeEventData;

// The %g format drops trailing zeros, so a position of 500.0 prints as 500 and the expected lines
// can be written as "Tap(500,500)".
std::string Fmt(const char* what, Vector2 v) {
    char buf[96];
    std::snprintf(buf, sizeof buf, "%s(%g,%g)", what, v.x, v.y);
    return buf;
}

// Puts all gestures into one ordered list of lines, so a test can compare the order across
// different listener lists and also notice calls that should not have come. The lambdas capture
// the fixture, which outlives the handlers made inside the test bodies.
class GestureTest : public UiTest {
protected:
    // Every listener of the handler appends one line to `log`.
    void Record(CGestureHandler& h) {
        h.OnTapListeners += [this](Vector2 p) { log.push_back(Fmt("Tap", p)); };
        h.OnStartSwipeListeners += [this](SwipeEventData e) { log.push_back(Fmt("StartSwipe", e.Pos)); };
        // Swiping records the movement since the last event, while the start and end of a swipe
        // record the position.
        h.OnSwipingListeners += [this](SwipeEventData e) { log.push_back(Fmt("Swiping", e.Delta)); };
        h.OnEndSwipeListeners += [this](SwipeEventData e) { log.push_back(Fmt("EndSwipe", e.Pos)); };
        h.OnStartPressListeners += [this] { log.push_back("StartPress"); };
        // The press length is left out of the line, as it depends on UpdateHandler calls, which
        // these sequences do not make.
        h.OnEndPressListeners += [this](float) { log.push_back("EndPress"); };
    }
    std::vector<std::string> log;
};

TEST_F(GestureTest, PointerSequencesBecomeTapsSwipesAndPresses) {
    struct Case {
        const char* name;
        bool draggable;
        std::vector<PointerInput> input;
        std::vector<std::string> expected;
    };
    const Vector2 c{500, 500};
    // Swipe deltas run from the previous pointer position, the first from the press point: down at
    // (500,500), then (520,500) and (540,490) give (20,0) and (20,-10). The wiggle to (504,503)
    // covers only 5 units and stays a tap, reported where the pointer was released. On release the
    // press ends before the swipe does.
    const std::vector<Case> cases = {
        {"tap: pointer-up comes before the click",
         true,
         {{0, PointerAction::Down, c}, {0, PointerAction::Up, c}},
         {"StartPress", "EndPress", "Tap(500,500)"}},
        {"a wiggle under the drag threshold is still a tap",
         true,
         {{0, PointerAction::Down, c}, {0, PointerAction::Move, {504, 503}}, {0, PointerAction::Up, {504, 503}}},
         {"StartPress", "EndPress", "Tap(504,503)"}},
        {"drag released over the object is no tap",
         true,
         {{0, PointerAction::Down, c},
          {0, PointerAction::Move, {520, 500}},
          {0, PointerAction::Move, {540, 490}},
          {0, PointerAction::Up, {540, 490}}},
         {"StartPress", "StartSwipe(520,500)", "Swiping(20,0)", "Swiping(20,-10)", "EndPress", "EndSwipe(540,490)"}},
        {"drag released outside the object",
         true,
         {{0, PointerAction::Down, c}, {0, PointerAction::Move, {900, 500}}, {0, PointerAction::Up, {950, 500}}},
         {"StartPress", "StartSwipe(900,500)", "Swiping(400,0)", "EndPress", "EndSwipe(950,500)"}},
        {"a tap right after a drag is a tap again",
         true,
         {{0, PointerAction::Down, c},
          {0, PointerAction::Move, {560, 500}},
          {0, PointerAction::Up, {560, 500}},
          {0, PointerAction::Down, c},
          {0, PointerAction::Up, c}},
         {"StartPress", "StartSwipe(560,500)", "Swiping(60,0)", "EndPress", "EndSwipe(560,500)", "StartPress", "EndPress",
          "Tap(500,500)"}},
        {"not draggable: every click is a tap, also after a drag",
         false,
         {{0, PointerAction::Down, c}, {0, PointerAction::Move, {560, 500}}, {0, PointerAction::Up, {560, 500}}},
         {"StartPress", "EndPress", "Tap(560,500)"}},
    };
    for (const auto& tc : cases) {
        // A new pad and handler for each case, so no swipe or press state carries over from the
        // one before.
        GameObject* pad = Box("Pad", canvas, {0, 0}, {300, 300});
        CGestureHandler h(pad);
        h.SetTappable();
        h.SetPressable();
        if (tc.draggable) h.SetDraggable();
        Record(h);
        // The log belongs to the fixture and would otherwise still hold the lines of the previous
        // case.
        log.clear();
        Sequence(tc.input);
        EXPECT_EQ(log, tc.expected) << tc.name;
        // Both flags must have dropped once the pointer is up, whether the case ended as a tap or
        // a swipe.
        EXPECT_FALSE(h.IsSwiping()) << tc.name;
        EXPECT_FALSE(h.IsDown()) << tc.name;
        // The pad goes before the handler, which is destroyed only at the end of the loop body, so
        // the handler's destructor runs with its object already gone. The frame after it comes
        // before the next pad is made in the same place.
        Destroy(pad);
        runtime.Step(0.016f);
    }
}

TEST_F(GestureTest, SwitchingAGestureOnTwiceRegistersItOnce) {
    GameObject* pad = Box("Pad", canvas, {0, 0});
    CGestureHandler h(pad);
    h.SetTappable();
    h.SetTappable();
    h.SetDraggable();
    h.SetDraggable();
    int taps = 0, starts = 0;
    h.OnTapListeners += [&](Vector2) { ++taps; };
    h.OnStartSwipeListeners += [&](SwipeEventData) { ++starts; };
    Sequence({{0, PointerAction::Down, {500, 500}}, {0, PointerAction::Up, {500, 500}}});
    // This drag adds one swipe start and no tap, so both counters end at 1. A second registration
    // would have made them 2.
    Sequence(
        {{0, PointerAction::Down, {500, 500}}, {0, PointerAction::Move, {540, 500}}, {0, PointerAction::Up, {540, 500}}});
    EXPECT_EQ(taps, 1);
    EXPECT_EQ(starts, 1);
    auto* trigger = pad->GetComponent<EventTrigger>();
    ASSERT_NE(trigger, nullptr);
    // Checks the trigger itself: one click callback after two SetTappable calls.
    EXPECT_EQ(trigger->FindEntry(EventTriggerType::PointerClick)->callback.ListenerCount(), 1u);
}

TEST_F(GestureTest, HandlersShareTheObjectsTriggerAndLeaveItCleanWhenGone) {
    GameObject* pad = Box("Pad", canvas, {0, 0});
    // Added before any handler exists, so both handlers have to find this trigger instead of
    // adding their own.
    auto* existing = pad->AddComponent<EventTrigger>();
    int first = 0, second = 0;
    // Held by pointer so that the test can end this handler early while the other one lives on.
    auto h1 = std::make_unique<CGestureHandler>(pad);
    CGestureHandler h2(pad);
    EXPECT_EQ(h1->GetEventTrigger(), existing);
    EXPECT_EQ(h2.GetEventTrigger(), existing);
    EXPECT_EQ(pad->GetComponents<EventTrigger>().size(), 1u);
    h1->SetTappable();
    h2.SetTappable();
    h1->OnTapListeners += [&](Vector2) { ++first; };
    h2.OnTapListeners += [&](Vector2) { ++second; };
    Sequence({{0, PointerAction::Down, {500, 500}}, {0, PointerAction::Up, {500, 500}}});
    EXPECT_EQ(first, 1);
    EXPECT_EQ(second, 1);

    h1.reset();  // its owner went away; the object and its trigger stay
    Sequence({{0, PointerAction::Down, {500, 500}}, {0, PointerAction::Up, {500, 500}}});
    EXPECT_EQ(first, 1);
    EXPECT_EQ(second, 2);
    // The destructor of the first handler took out its own click callback and left the second
    // handler's in place.
    EXPECT_EQ(existing->FindEntry(EventTriggerType::PointerClick)->callback.ListenerCount(), 1u);

    // A handler for an object that has no trigger yet adds one.
    GameObject* bare = Box("Bare", canvas, {300, 300});
    CGestureHandler h3(bare);
    // The constructor alone adds the trigger; no gesture has been switched on yet.
    EXPECT_NE(bare->GetComponent<EventTrigger>(), nullptr);
}

TEST_F(GestureTest, PressTimeAddsUpFramesWhileDownAndStartsAgainAtZero) {
    GameObject* pad = Box("Pad", canvas, {0, 0});
    CGestureHandler h(pad);
    h.SetPressable();
    h.SetDraggable();
    // The two lists get different numbers: pressing listeners the time of the one frame, end
    // listeners the total of the press.
    std::vector<float> pressing, ended;
    h.OnPressingListeners += [&](float dt) { pressing.push_back(dt); };
    h.OnEndPressListeners += [&](float total) { ended.push_back(total); };

    h.UpdateHandler(0.5f);  // pointer up: nothing happens
    EXPECT_TRUE(pressing.empty());
    EXPECT_EQ(h.PressTime(), 0.0f);

    Send(PointerAction::Down, {500, 500});
    // The press clock moves only through these calls, not through real time or the pointer events.
    for (int i = 0; i < 3; ++i) h.UpdateHandler(0.1f);
    Send(PointerAction::Up, {500, 500});
    EXPECT_EQ(pressing, (std::vector<float>{0.1f, 0.1f, 0.1f}));
    ASSERT_EQ(ended.size(), 1u);
    // Compared exactly, so the expected value is added up in the same steps; the literal 0.3f
    // could differ in the last bit.
    EXPECT_EQ(ended[0], 0.1f + 0.1f + 0.1f);

    // A drag does not touch the press clock.
    Send(PointerAction::Down, {500, 500});
    h.UpdateHandler(0.2f);
    Send(PointerAction::Move, {560, 500});
    h.UpdateHandler(0.2f);
    Send(PointerAction::Up, {560, 500});
    ASSERT_EQ(ended.size(), 2u);
    // One frame before the drag and one during it: 0.2 + 0.2 = 0.4. A clock restarted by the drag
    // would give 0.2.
    EXPECT_FLOAT_EQ(ended[1], 0.4f);

    // Without UpdateHandler calls a press lasts 0 seconds.
    Send(PointerAction::Down, {500, 500});
    Send(PointerAction::Up, {500, 500});
    ASSERT_EQ(ended.size(), 3u);
    // Also shows that the 0.4 of the press before was cleared.
    EXPECT_EQ(ended[2], 0.0f);
    h.UpdateHandler(0.1f);
    // Three calls from the first press, two from the second and none from the third make 5.
    EXPECT_EQ(pressing.size(), 5u) << "no pressing calls once the pointer is up";
}

// Axis 0 is horizontal and 1 vertical, and horizontal needs x to be strictly larger than y in
// size. The direction is the sign of x on the horizontal axis and the opposite sign of y on the
// vertical one, so (-4,-4) is a tie, hence vertical, and downwards gives 1.
TEST(SwipeEventData, AxisAndDirection) {
    struct Case {
        Vector2 delta;
        int axis;
        int direction;
    };
    const Case cases[] = {
        {{5, 5}, 1, -1},   // a tie is vertical; y up gives -1
        {{0, 0}, 1, 0},    // no movement
        {{-3, 1}, 0, -1},  // horizontal, leftwards
        {{1, -5}, 1, 1},   // vertical, downwards gives +1
        {{7, 2}, 0, 1},   {{0, 3}, 1, -1}, {{-4, -4}, 1, 1},
    };
    for (const auto& c : cases) {
        // The position is the same throughout, as only the delta decides the axis and direction.
        SwipeEventData e(c.delta, {1, 2});
        EXPECT_EQ(e.Axis(), c.axis) << c.delta.x << "," << c.delta.y;
        EXPECT_EQ(e.Direction(), c.direction) << c.delta.x << "," << c.delta.y;
    }
}

// A target for bound callbacks.
struct Counter {
    // Not owned. Both counters write to the same list, which makes the call order between objects
    // visible.
    std::vector<std::string>* log;
    std::string tag;
    void Hit(int v) { log->push_back(tag + std::to_string(v)); }
    // Has the same signature as Hit, so a binding to it differs from one to Hit only in the
    // method.
    void Other(int v) { log->push_back(tag + "other" + std::to_string(v)); }
};

TEST(Delegate, CombinesInOrderRemovesTheLastEqualAndIsNullWhenEmpty) {
    using D = Quorvin::UI::Delegate<int>;
    std::vector<std::string> log;
    Counter a{&log, "a"}, b{&log, "b"};
    D list;
    EXPECT_TRUE(list.IsNull());
    list.Invoke(1);  // null: nobody is called

    list += D::Bind<&Counter::Hit>(&a);
    list += D::Bind<&Counter::Hit>(&b);
    // Adding an equal callback again keeps both entries, and it is then called twice.
    list += D::Bind<&Counter::Hit>(&a);
    list.Invoke(1);
    EXPECT_EQ(log, (std::vector<std::string>{"a1", "b1", "a1"}));

    // A fresh binding of the same method on the same object is equal; the
    // last occurrence goes.
    list -= D::Bind<&Counter::Hit>(&a);
    log.clear();
    list.Invoke(2);
    // With the first "a" removed instead, the order would be b2, a2.
    EXPECT_EQ(log, (std::vector<std::string>{"a2", "b2"}));

    // Another method of the same object is not equal; removing it changes nothing.
    list -= D::Bind<&Counter::Other>(&a);
    EXPECT_EQ(list.Count(), 2u);

    // A lambda equals only its own copies.
    int lambdaCalls = 0;
    D lambda = [&](int) { ++lambdaCalls; };
    list += lambda;
    // The same text, but a separate closure, so it matches nothing and the count stays at 2 + 1 =
    // 3.
    list -= D([&](int) { ++lambdaCalls; });
    EXPECT_EQ(list.Count(), 3u);
    list -= lambda;
    EXPECT_EQ(list.Count(), 2u);

    // The value is the whole list: a copy taken before a change keeps its callbacks.
    D before = list;
    // One binding of each counter is left at this point, so these two removals empty the list
    // while the copy keeps both.
    list -= D::Bind<&Counter::Hit>(&a);
    list -= D::Bind<&Counter::Hit>(&b);
    EXPECT_TRUE(list.IsNull());
    EXPECT_EQ(before.Count(), 2u);

    // Changes made while the list is being called apply from the next call.
    D self;
    int selfCalls = 0;
    self += [&](int) {
        ++selfCalls;
        // Empties the list from inside its own call. The second callback still runs in this round,
        // which gives 2 calls, and the list is null afterwards.
        self = nullptr;
    };
    self += [&](int) { ++selfCalls; };
    self.Invoke(0);
    EXPECT_EQ(selfCalls, 2);
    EXPECT_TRUE(self.IsNull());
}

}  // namespace
}  // namespace uitest
