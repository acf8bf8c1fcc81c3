// Timers, counters, ranges, segments and paths, the generic containers and
// the text comparison rules.
#include "core/CArrangeable.h"
#include "core/CComponentable.h"
#include "core/CDoubleQueue.h"
#include "core/CPathwayable.h"
#include "core/CSequence.h"
#include "core/CSwapper.h"
#include "core/CapacityData.h"
#include "core/GridData.h"
#include "core/ListExt.h"
#include "core/RangeData.h"
#include "core/StringExt.h"
#include "core/TimeData.h"
#include "core/Timer.h"
#include "core/Waypoint.h"

#include "platform/JsonRecord.h"
#include "platform/GameObject.h"
#include "platform/Guid.h"
#include "platform/Log.h"
#include "platform/RectTransform.h"
#include "platform/Runtime.h"
#include "platform/Scene.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>

using namespace Quorvin;
using platform::Vector2;

namespace {

// Three steps of 1 against Max 2 give 1, 2 and 3. The time is not held at Max, so the remainder
// goes negative (2 - 3 = -1) and the percentage passes one (3 / 2 = 1.5).
TEST(Timer, RunsWhileAtOrBelowMaxAndKeepsCounting) {
    Chrono::Timer t(2);
    EXPECT_TRUE(t.UpdateTimer(1));
    EXPECT_TRUE(t.UpdateTimer(1)) << "Cur == Max is still running";
    EXPECT_FALSE(t.UpdateTimer(1));
    EXPECT_FLOAT_EQ(t.GetCurrentTime(), 3);
    EXPECT_FLOAT_EQ(t.GetDeltaTime(), -1);
    EXPECT_FLOAT_EQ(t.GetPercentage(), 1.5f);

    // The second value scales each step: 1.5 at speed 2 counts as 3. AddTime grants time by
    // lowering the elapsed value, so 3 less 10 stops at 0. After another step, which brings it to
    // 2, a grant of -50 would give 52 and stops at Max 4.
    Chrono::Timer fast(Chrono::TimerData(4.0f, 2.0f));
    EXPECT_TRUE(fast.UpdateTimer(1.5f));
    EXPECT_FLOAT_EQ(fast.GetCurrentTime(), 3);
    fast.AddTime(10);  // more than elapsed: back to 0, never below
    EXPECT_FLOAT_EQ(fast.GetCurrentTime(), 0);
    fast.UpdateTimer(1.0f);
    fast.AddTime(-50);  // clamped to Max
    EXPECT_FLOAT_EQ(fast.GetCurrentTime(), 4);
    fast.Reset();
    EXPECT_FLOAT_EQ(fast.GetCurrentTime(), 0);

    // A copy of the data: the timer owns its own.
    Chrono::TimerData shared(1.0f);
    Chrono::Timer own(shared);
    own.UpdateTimer(0.5f);
    EXPECT_FLOAT_EQ(shared.Cur, 0);

    // With Max 0 the percentage has no divisor. The timer answers 1, as if complete, and logs one
    // error instead of dividing.
    platform::LogCapture log;
    Chrono::Timer zero(0.0f);
    EXPECT_FLOAT_EQ(zero.GetPercentage(), 1.0f);
    EXPECT_EQ(log.ErrorCount(), 1);
}

// Add and Remove report whether the count changed. With Max 0 both bounds coincide, so either call
// is refused and the count stays at 0.
TEST(CapacityData, CountsBetweenZeroAndMax) {
    CapacityData empty(0);
    EXPECT_TRUE(empty.IsFull()) << "Max 0 is full at once";
    EXPECT_FALSE(empty.Add());
    EXPECT_FALSE(empty.Remove());
    EXPECT_EQ(empty.Cur(), 0);

    // The second argument is the starting count as well as the value Reset returns to: 1 goes up
    // to 3, a further Add is refused, and Reset gives 1 again.
    CapacityData c(3, 1);
    EXPECT_TRUE(c.IsAny());
    EXPECT_TRUE(c.Add());
    EXPECT_TRUE(c.Add());
    EXPECT_TRUE(c.IsFull());
    EXPECT_FALSE(c.Add());
    EXPECT_EQ(c.Cur(), 3);
    // The copy takes the current 3 as its own starting count. It therefore resets to 3 after a
    // Remove, while the source goes back to 1.
    CapacityData copy(c);  // starts from the other's Cur
    c.Reset();
    EXPECT_EQ(c.Cur(), 1);
    EXPECT_TRUE(copy.Remove());
    copy.Reset();
    EXPECT_EQ(copy.Cur(), 3);
}

TEST(RangeData, ClampsOnceIntoZeroToThousand) {
    // The seed is set through a static call and outlives this test's objects, so the last line of
    // the test has to clear it again.
    platform::Guid::SetTestSeed(42);
    struct Case {
        float min, max;
        float clampedMin, clampedMax;
    };
    // Each bound is forced into 0 to 1000, and a maximum below the minimum is raised to it: 3..1
    // becomes 3..3. A range wholly above the limit, 1500..1600, collapses to 1000..1000.
    const Case cases[] = {
        {-5, 2000, 0, 1000}, {3, 1, 3, 3}, {1500, 1600, 1000, 1000}, {2, 2, 2, 2}, {0.5f, 4, 0.5f, 4},
    };
    for (const auto& c : cases) {
        RangeData r(c.min, c.max);
        for (int i = 0; i < 20; ++i) {
            // The draw has to come before the bounds are checked, because the first GetRand is
            // what writes the clamped values back into m_min and m_max.
            float v = r.GetRand();
            EXPECT_EQ(r.m_min, c.clampedMin) << c.min << ".." << c.max;
            EXPECT_EQ(r.m_max, c.clampedMax) << c.min << ".." << c.max;
            // Equal bounds must return that exact value. Otherwise the range is half open: the
            // minimum may be drawn, the maximum may not.
            if (c.clampedMin == c.clampedMax)
                EXPECT_EQ(v, c.clampedMax);
            else {
                EXPECT_GE(v, c.clampedMin);
                EXPECT_LT(v, c.clampedMax);
            }
        }
    }
    // Clamping happens once: values set afterwards are used as they are.
    RangeData r(-1, 5);
    // This draw spends the one clamping, turning -1 into 0. The -3 written afterwards therefore
    // comes back unchanged although it lies below the lower limit.
    r.GetRand();
    r.m_min = -3;
    r.m_max = -3;
    EXPECT_EQ(r.GetRand(), -3);
    // The shared delay record is itself clamped by the first draw.
    TimeData t(RangeData(2000), RangeData(-4, -2));
    // The first range given is the duration, the second the delay. Both delay bounds, -4 and -2,
    // are raised to 0. The range built from 2000 alone yields exactly 1000.
    t.m_delay.GetRand();
    EXPECT_EQ(t.m_delay.m_min, 0);
    EXPECT_EQ(t.m_delay.m_max, 0);
    EXPECT_EQ(t.m_duration.GetRand(), 1000);
    // Draws spread over the range rather than sticking to one value.
    RangeData spread(0, 10);
    // Each extreme starts at the opposite end of the range, so the first draw is able to replace
    // both.
    float lo = 10, hi = 0;
    for (int i = 0; i < 200; ++i) {
        float v = spread.GetRand();
        lo = std::min(lo, v);
        hi = std::max(hi, v);
    }
    EXPECT_LT(lo, 2);
    EXPECT_GT(hi, 8);
    platform::Guid::SetTestSeed(std::nullopt);
}

// A loaded range must clamp on its own first draw, so the record carries only the two bounds. Were
// the flag stored as well, a raw -5..2000 could arrive marked as already clamped and be used as it
// is.
TEST(RangeData, ClampFlagIsNotStored) {
    RangeData r(-5, 2000);
    r.GetRand();
    RangeData back;
    ASSERT_TRUE(platform::JsonRecord::FromJson(R"({"m_min":-5,"m_max":2000})", back));
    EXPECT_FALSE(back.HasClamped());
    EXPECT_EQ(platform::JsonRecord::ToJson(r), R"({"m_min":0.0,"m_max":1000.0})");
}

// Progress grows by dt times speed, so steps of 1, 1 and 0.5 at speed 0.5 lead to 0.5, 1 and 1.25.
// Only the last passes the end, and it is cut back to 1. The two ends differ: reaching exactly 1
// forwards still counts as moving, reaching exactly 0 backwards does not.
TEST(Waypoint, ForwardsThenBackwardsAtTwiceTheSpeed) {
    Waypoint w({0, 0}, {10, 20}, 0.5f);  // two seconds per run
    EXPECT_EQ(w.Mid(), (Vector2{5, 10}));
    EXPECT_TRUE(w.Moving(1.0f, false));
    EXPECT_EQ(w.Cur, (Vector2{5, 10}));
    EXPECT_TRUE(w.Moving(1.0f, false)) << "p == 1 is still on the segment";
    EXPECT_FLOAT_EQ(w.Progress, 1);
    EXPECT_FALSE(w.Moving(0.5f, false));
    EXPECT_EQ(w.Cur, w.Max);
    EXPECT_FLOAT_EQ(w.Progress, 1);

    EXPECT_TRUE(w.Moving(0.5f, true));  // back by 2 * 0.5 * 0.5
    EXPECT_FLOAT_EQ(w.Progress, 0.5f);
    EXPECT_FALSE(w.Moving(0.5f, true)) << "p == 0 has left the segment";
    EXPECT_EQ(w.Cur, w.Min);
    EXPECT_FLOAT_EQ(w.Progress, 0);

    // These coordinates have no exact binary form, so interpolating up to 1 could miss Max by a
    // rounding error. The comparison is therefore exact on purpose, where rounder numbers would
    // hide a difference.
    Waypoint odd({0.1f, 0.3f}, {0.7f, 0.9f}, 1.0f);
    EXPECT_FALSE(odd.Moving(1.5f, false));
    EXPECT_EQ(odd.Cur, odd.Max) << "an ended segment rests exactly on its end";
    odd.Reset();
    EXPECT_EQ(odd.Cur, odd.Min);
    EXPECT_EQ(odd.Progress, 0);
}

// Three points make two segments, each with its own progress. Moving returns true while any path
// remains, even in the step that ends a segment.
TEST(CPathwayable, StepsThroughSegmentsAndStopsAtEitherEnd) {
    const Vector2 pts[] = {{0, 0}, {10, 0}, {10, 10}};
    CPathwayable path(pts, 1.0f);
    ASSERT_EQ(path.m_wayPoints.size(), 2u);
    EXPECT_TRUE(path.Moving(0.5f, false));
    EXPECT_EQ(path.Cur(), (Vector2{5, 0}));
    // 0.5 + 0.6 passes 1, so the index advances. The surplus 0.1 is not carried over: the position
    // is the start of the second segment, (10, 0).
    EXPECT_TRUE(path.Moving(0.6f, false)) << "first segment ends: on to the next";
    EXPECT_EQ(path.m_curIdx, 1);
    EXPECT_EQ(path.Cur(), (Vector2{10, 0}));
    EXPECT_TRUE(path.Moving(0.5f, false));
    EXPECT_EQ(path.Cur(), (Vector2{10, 5}));
    EXPECT_FALSE(path.Moving(0.6f, false)) << "end of path";
    EXPECT_EQ(path.Cur(), (Vector2{10, 10}));
    // Backwards the step counts double: 1 - 2 * 0.6 is below 0, so the second segment is left at
    // its start and the first becomes current.
    EXPECT_TRUE(path.Moving(0.6f, true)) << "backwards: the last segment ends, on to the previous";
    EXPECT_EQ(path.m_curIdx, 0);

    const Vector2 two[] = {{0, 0}, {4, 0}};
    for (bool backwards : {false, true}) {
        CPathwayable single(two, 2.0f);
        // Starting halfway gives the backward run some distance to cover. One step of 2 * 1 * 2 =
        // 4 still takes it past the start, with no earlier segment to go on to.
        if (backwards) single.m_wayPoints[0].Progress = 0.5f;
        EXPECT_FALSE(single.Moving(1.0f, backwards)) << "one segment: either end finishes the path";
    }

    // SetProgress: nearest midpoint (lower index on ties), fraction covered.
    path.SetProgress({10, 2});  // midpoints (5,0) and (10,5): the second is nearer
    // The point is 3 from the midpoint (10, 5) and more than 5 from (5, 0). It lies 2 along a
    // segment of length 10, hence 0.2.
    EXPECT_EQ(path.m_curIdx, 1);
    EXPECT_FLOAT_EQ(path.m_wayPoints[1].Progress, 0.2f);
    EXPECT_FLOAT_EQ(path.m_wayPoints[0].Progress, 0.0f);
    path.SetProgress({7.5f, 2.5f});  // equally far from both midpoints
    EXPECT_EQ(path.m_curIdx, 0);
    // Coverage is the plain distance from the segment's start, without direction: 30 over a length
    // of 10 gives 3, which is cut to 1.
    path.SetProgress({-30, 0});
    EXPECT_FLOAT_EQ(path.m_wayPoints[0].Progress, 1.0f) << "clamped into [0, 1]";

    // Degenerate paths: a single point leaves no segment to move along, and two equal points give
    // a length of zero, by which no fraction can be formed. Nothing moves, progress stays 0, and
    // the whole block logs two errors.
    platform::LogCapture log;
    const Vector2 one[] = {{3, 3}};
    CPathwayable none(one, 1.0f);
    EXPECT_FALSE(none.Moving(1.0f, false));
    none.SetProgress({0, 0});
    const Vector2 dot[] = {{2, 2}, {2, 2}};
    CPathwayable flat(dot, 1.0f);
    flat.SetProgress({5, 5});
    EXPECT_FLOAT_EQ(flat.m_wayPoints[0].Progress, 0.0f);
    EXPECT_EQ(log.ErrorCount(), 2);
}

// IsMatchPeek consumes the value when it matches. The second "A" meets the expected "B" and
// refills the queue to 2, but is not then tried as a new first value, so the count stays at 2
// instead of dropping to 1. A finished sequence stays at 0 and matches nothing more.
TEST(CSequence, MismatchRestartsWithoutRetryingTheBreakingValue) {
    CSequence<std::string> s;
    s.AddSequence("A");
    s.AddSequence("B");
    struct Step {
        const char* given;
        bool matched;
        int left;
    };
    const Step steps[] = {{"A", true, 1}, {"A", false, 2}, {"B", false, 2}, {"A", true, 1}, {"B", true, 0}, {"A", false, 0}};
    for (const auto& st : steps) {
        EXPECT_EQ(s.IsMatchPeek(st.given), st.matched) << st.given;
        EXPECT_EQ(s.Count(), st.left) << st.given;
    }
    // The new list replaces the old A and B, so the count is 3 and not 5. Dequeuing takes from the
    // working queue alone, which is why the initial list still holds 3.
    s.AddSequences({"X", "Y", "Z"});
    EXPECT_EQ(s.Count(), 3);
    EXPECT_EQ(s.DequeueSequence(), "X");
    EXPECT_EQ(s.GetInitialSequences().size(), 3u);
    s.ClearAll();
    EXPECT_EQ(s.DequeueSequence(), "");
}

// DequeueFirst appends what it takes to the second queue, and DequeueSecond returns it to the back
// of the first. Count adds up both, so moving never changes it. From 1, 2, 3 the first queue
// becomes 3 and then 3, 1 once the 1 has come back.
TEST(CDoubleQueue, ItemsMoveBetweenTheQueues) {
    CDoubleQueue<int> q({1, 2});
    q.Enqueue(3);
    EXPECT_EQ(q.DequeueFirst(), 1);
    EXPECT_EQ(q.DequeueFirst(), 2);
    EXPECT_EQ(q.Count(), 3);
    EXPECT_EQ(q.DequeueSecond(), 1);
    EXPECT_EQ((std::vector<int>(q.m_first.begin(), q.m_first.end())), (std::vector<int>{3, 1}));
    EXPECT_EQ(q.DequeueSecond(), 2);
    EXPECT_EQ(q.DequeueSecond(), 0) << "empty source gives the default";
    EXPECT_EQ(q.Count(), 3);
}

struct Part {
    // The virtual destructor makes the type polymorphic, which a run-time lookup from Part* to a
    // derived type needs.
    virtual ~Part() = default;
};
struct Wheel : Part {};
struct Horn : Part {};

TEST(CComponentable, DuplicatesAndLookupsByType) {
    Wheel w1, w2;
    Horn h;
    // The flag says whether the same component may be held twice. When it is false, AddComponents
    // drops repeats as well and keeps the order of first arrival.
    Generic::CComponentable<Part*> unique(false);
    EXPECT_TRUE(unique.AddComponent(&w1));
    EXPECT_FALSE(unique.AddComponent(&w1));
    unique.AddComponents({&h, &w2, &h});
    EXPECT_EQ(unique.Components(), (std::vector<Part*>{&w1, &h, &w2}));
    EXPECT_EQ(unique.GetComponent<Wheel>(), &w1);
    EXPECT_EQ(unique.GetComponent<Horn>(), &h);
    EXPECT_EQ(unique.GetComponents<Wheel>(), (std::vector<Wheel*>{&w1, &w2}));

    Generic::CComponentable<Part*> dup(true);
    EXPECT_TRUE(dup.AddComponent(&h));
    EXPECT_TRUE(dup.AddComponent(&h));
    EXPECT_EQ(dup.GetComponents<Horn>().size(), 1u) << "a set: each member once";
    // Each call removes a single occurrence, so a component added twice needs two removals before
    // the third reports false.
    EXPECT_TRUE(dup.RemoveComponent(&h));
    EXPECT_EQ(dup.Components().size(), 1u);
    EXPECT_TRUE(dup.RemoveComponent(&h));
    EXPECT_FALSE(dup.RemoveComponent(&h));
    EXPECT_EQ(dup.GetComponent<Wheel>(), nullptr);

    // With shared pointers as elements the lookup still hands out a raw pointer; ownership stays
    // with the container and its other holders.
    auto shared = std::make_shared<Wheel>();
    Generic::CComponentable<std::shared_ptr<Part>> owned(false);
    owned.AddComponent(shared);
    EXPECT_EQ(owned.GetComponent<Wheel>(), shared.get());
}

struct Slot : Generic::ISwappable<int> {
    int data;
    explicit Slot(int d) : data(d) {}
    int SwapData() const override { return data; }
    void SetSwapData(int d) override { data = d; }
};

TEST(CSwapper, ExchangesDataOfTwoDifferentUnits) {
    Slot a(1), b(2);
    Generic::CSwapper<int> swapper;
    swapper.SetSwap(a, b);
    EXPECT_EQ(a.data, 2);
    EXPECT_EQ(b.data, 1);
    // Swapping a unit with itself must leave its data at 2.
    swapper.SetSwap(a, a);
    EXPECT_EQ(a.data, 2);
}

TEST(StringExt, EqualityIgnoresCaseOtherRulesDoNot) {
    struct Case {
        const char* lhs;
        const char* rhs;
        ComparisonType type;
        bool result;
    };
    // The left string is the text examined, the right one the pattern. NotEqual is the reverse of
    // Match and so ignores case too. The last row uses a value outside the listed rules and gets
    // false even for equal strings.
    const Case cases[] = {
        {"Abc", "aBC", ComparisonType::Match, true},
        {"Abc", "Abcd", ComparisonType::Match, false},
        {"", "", ComparisonType::Match, true},
        {"Abc", "aBC", ComparisonType::NotEqual, false},
        {"Abc", "Abd", ComparisonType::NotEqual, true},
        {"selectedbg", "ecte", ComparisonType::Contain, true},
        {"selectedbg", "ECTE", ComparisonType::Contain, false},
        {"Balloon_red", "Balloon", ComparisonType::StartsWith, true},
        {"Balloon_red", "balloon", ComparisonType::StartsWith, false},
        {"Balloon_red", "_red", ComparisonType::EndsWith, true},
        {"Balloon_red", "_Red", ComparisonType::EndsWith, false},
        {"a", "a", static_cast<ComparisonType>(9), false},
    };
    for (const auto& c : cases)
        EXPECT_EQ(StringExt::Matches(c.lhs, c.rhs, c.type), c.result)
            << c.lhs << " / " << c.rhs << " / " << static_cast<int>(c.type);
    EXPECT_TRUE(StringExt::IsEqual("HOME", "home"));
}

TEST(ListExt, SwapShuffleAndContainment) {
    std::vector<int> v{1, 2, 3, 4};
    ListExt::Swap(v, 0, 3);
    EXPECT_EQ(v, (std::vector<int>{4, 2, 3, 1}));
    {
        platform::LogCapture log;
        // Index 4 is one past the end of four items. The swap is refused with one error and the
        // list keeps its order.
        ListExt::Swap(v, 0, 4);
        EXPECT_EQ(log.ErrorCount(), 1);
        EXPECT_EQ(v, (std::vector<int>{4, 2, 3, 1}));
    }

    // With 50 items an unchanged order after shuffling is practically impossible. Sorting then
    // shows that no item was lost or doubled.
    std::vector<int> many(50);
    for (int i = 0; i < 50; ++i) many[static_cast<std::size_t>(i)] = i;
    std::vector<int> shuffled = many;
    ListExt::Shuffle(shuffled);
    EXPECT_NE(shuffled, many);
    std::sort(shuffled.begin(), shuffled.end());
    EXPECT_EQ(shuffled, many) << "a permutation";

    EXPECT_TRUE(ListExt::IsEqual(std::vector<int>{1, 2}, std::vector<int>{1, 2}));
    EXPECT_FALSE(ListExt::IsEqual(std::vector<int>{1, 2}, std::vector<int>{2, 1}));
    // With the last argument false, 3 and 1 are found in 1, 2, 3 in whatever order they stand.
    // With true the same pair is refused.
    EXPECT_TRUE(ListExt::IsContain(std::vector<int>{1, 2, 3}, std::vector<int>{3, 1}, false));
    EXPECT_FALSE(ListExt::IsContain(std::vector<int>{1, 2, 3}, std::vector<int>{3, 1}, true));
    EXPECT_FALSE(ListExt::IsContain(std::vector<int>{1, 2}, std::vector<int>{5}, false));
    Wheel w;
    EXPECT_EQ(ListExt::GetNullable(std::vector<Part*>{nullptr, &w, nullptr}), &w);
    EXPECT_EQ(ListExt::GetNullable(std::vector<Part*>{nullptr}), nullptr);
}

TEST(GridData, IndexZeroIsTheRowAnyOtherTheColumn) {
    GridData g(2, 5);
    EXPECT_EQ(g[0], 2);
    EXPECT_EQ(g[1], 5);
    EXPECT_EQ(g[7], 5);
    // The index operator returns a reference, so this writes the column through index 3. IsEqual
    // compares row with row and column with column, so 2, 9 differs from 9, 2.
    g[3] = 9;
    EXPECT_TRUE(g.IsEqual(GridData(2, 9)));
    EXPECT_FALSE(g.IsEqual(GridData(9, 2)));
}

// Plain storage behind the interface, so the test can read what the row writes. The transform is
// borrowed from a scene object and must outlive the unit.
struct Unit : Generic::IArrangeable {
    platform::RectTransform* rt;
    int idx;
    bool arranging = false;
    float delta = 0;
    Unit(platform::RectTransform* r, int i) : rt(r), idx(i) {}
    int ArrangeIndex() const override { return idx; }
    void SetArrangeIndex(int i) override { idx = i; }
    bool IsArranging() const override { return arranging; }
    void SetIsArranging(bool a) override { arranging = a; }
    platform::RectTransform* ArrangeTransform() const override { return rt; }
    float DeltaArrange() const override { return delta; }
    void SetDeltaArrange(float d) override { delta = d; }
};

TEST(CArrangeable, DraggedUnitSwapsWithTheNeighbourItPassesAndUnitsGlideHome) {
    // Declared first and so destroyed last: the units point into its scene objects, and the row
    // points to the units.
    platform::Runtime rt;
    std::vector<std::unique_ptr<Unit>> units;
    const float widths[] = {100, 50, 100};
    for (int i = 0; i < 3; ++i) {
        auto* g = rt.ActiveScene()->CreateObject("u" + std::to_string(i));
        g->transform()->SetSizeDelta({widths[i], 40});
        units.push_back(std::make_unique<Unit>(g->transform(), i));
    }
    units[0]->rt->SetAnchoredPosition({50, 10});
    units[1]->rt->SetAnchoredPosition({125, 10});
    units[2]->rt->SetAnchoredPosition({200, 10});
    Generic::CArrangeable row({units[0].get(), units[1].get(), units[2].get()});
    // The anchor is the left edge of the first unit, 50 - 100 / 2 = 0. Slot centres follow from
    // the widths before them: 50, 100 + 25 = 125 and 150 + 50 = 200.
    EXPECT_EQ(row.m_anchorPos, (Vector2{0, 10}));
    EXPECT_EQ(row.GetToPos(0), (Vector2{50, 10}));
    EXPECT_EQ(row.GetToPos(1), (Vector2{125, 10}));
    EXPECT_EQ(row.GetToPos(2), (Vector2{200, 10}));

    // Drag the first unit right past the second.
    units[0]->rt->SetAnchoredPosition({130, 10});
    row.OnArrangeStart(units[0].get());
    EXPECT_EQ(units[0]->idx, 1);
    EXPECT_EQ(units[1]->idx, 0);
    EXPECT_TRUE(units[1]->arranging);
    EXPECT_EQ(row.m_arrangeUnits[0], units[1].get()) << "the list follows the indices";
    // Slots depend on the widths in their current order. The 50 wide unit now comes first, so its
    // centre is 0 + 25.
    EXPECT_EQ(row.GetToPos(0), (Vector2{25, 10}));

    // Not past its right neighbour yet: nothing changes.
    row.OnArrangeStart(units[0].get());
    EXPECT_EQ(units[0]->idx, 1);
    EXPECT_EQ(units[2]->idx, 2);

    // The weight grows by twice the time step, and the position is blended from where the unit
    // stands: 125 + (25 - 125) * 0.5 = 75.
    row.UpdateArrangeable(0.25f);  // weight 0.5 towards slot 0 at x 25
    EXPECT_FLOAT_EQ(units[1]->rt->anchoredPosition().x, 75);
    row.UpdateArrangeable(0.25f);  // reaches 1: stops without a final snap
    EXPECT_FALSE(units[1]->arranging);
    EXPECT_EQ(units[1]->delta, 0);
    EXPECT_FLOAT_EQ(units[1]->rt->anchoredPosition().x, 75);

    // Letting go marks the dragged unit as arranging, so that later updates can glide it to its
    // slot.
    row.OnArrangeEnd(units[0].get());
    EXPECT_TRUE(units[0]->arranging);
}

}  // namespace
