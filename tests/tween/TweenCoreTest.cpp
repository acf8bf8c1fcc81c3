// Nodes, chains and tweens: when a node waits, arms, blends and finishes;
// loop counts, restart and yoyo; pause, replay, fast-forward; the
// completion callback of the tween base.
#include <algorithm>
#include <cmath>
#include <limits>

#include "TweenFixture.h"
#include "core/TimeData.h"
#include "tween/CTween.h"
#include "tween/CTweenNumber.h"
#include "tween/TweenLerpData.h"

namespace tweentest {
namespace {

using Tween = CTween<TweenNumberData>;

// Both lists get one entry per update, so the same index in each belongs to the same call.
struct Trace {
    std::vector<bool> results;
    std::vector<float> values;  // what the target holds after each update
};

// Goes on updating after a false result, for tests that need an exact number of steps. The target
// must be the one the tween writes to. Until its first write last() gives -1e9, so a missing write
// stands out in the values.
Trace Drive(Tween& tween, RecordingTarget& target, float dt, int updates) {
    Trace r;
    for (int i = 0; i < updates; ++i) {
        r.results.push_back(tween.UpdateTween(dt));
        r.values.push_back(target.last());
    }
    return r;
}

// Runs until the tween stops (at most `cap` updates).
Trace DriveToEnd(Tween& tween, RecordingTarget& target, float dt, int cap = 1000) {
    Trace r;
    // The cap keeps a tween that never ends from hanging the test; the last recorded result is
    // then true.
    for (int i = 0; i < cap; ++i) {
        bool goesOn = tween.UpdateTween(dt);
        r.results.push_back(goesOn);
        r.values.push_back(target.last());
        // Leaves only after recording, so the closing false and the value written with it are part
        // of the trace.
        if (!goesOn) break;
    }
    return r;
}

TEST(TweenNodeTest, TheFirstUpdateOnlyArmsTheBlendAndTheSixthFinishes) {
    RecordingTarget target;
    Tween tween(&target, "t");
    tween.Play(TweenLerpData(10.0f, 20.0f, 1.0f, 0.0f), LoopData(0));
    EXPECT_TRUE(target.writes.empty()) << "nothing is written before the first update";
    Trace r = Drive(tween, target, 0.25f, 6);
    // The fifth update reaches 20 but still returns true. Only the sixth, which goes past the 1 s
    // length, returns false, and it writes 20 once more.
    EXPECT_EQ(r.results, (std::vector<bool>{true, true, true, true, true, false}));
    EXPECT_EQ(r.values, (std::vector<float>{10.0f, 12.5f, 15.0f, 17.5f, 20.0f, 20.0f}));
    EXPECT_FALSE(tween.IsPlaying());
}

TEST(TweenNodeTest, TimePastTheDelayIsNotCarriedIntoTheBlend) {
    RecordingTarget target;
    Tween tween(&target, "t");
    tween.Play(TweenLerpData(0.0f, 1.0f, 1.0f, 0.5f), LoopData(0));
    Trace r = Drive(tween, target, 0.2f, 5);
    // elapsed 0.2 and 0.4 wait, 0.6 arms the blend at 0, then 0.2 and 0.4 of blend.
    ASSERT_EQ(r.values.size(), 5u);
    // A waiting update writes the start value too: had nothing been written, last() would give
    // -1e9 here.
    EXPECT_FLOAT_EQ(r.values[0], 0.0f);
    EXPECT_FLOAT_EQ(r.values[1], 0.0f);
    // The 0.1 s by which 0.6 passes the delay is dropped; carried over, it would give 0.1 here and
    // 0.3 in the next update.
    EXPECT_FLOAT_EQ(r.values[2], 0.0f);
    EXPECT_FLOAT_EQ(r.values[3], 0.2f);
    EXPECT_FLOAT_EQ(r.values[4], 0.4f);
}

TEST(TweenNodeTest, AZeroDurationEndsAtTheFirstBlendStepWithItsEndValues) {
    RecordingTarget target;
    Tween tween(&target, "t");
    tween.Play(TweenLerpData(3.0f, 7.0f, 0.0f, 0.0f), LoopData(0));
    Trace r = DriveToEnd(tween, target, 0.1f);
    // The first update arms the node at 3 as for any other length, and the second finishes it at 7
    // without a step in between.
    EXPECT_EQ(r.results, (std::vector<bool>{true, false}));
    EXPECT_EQ(r.values, (std::vector<float>{3.0f, 7.0f}));

    // A zero time step on a zero length: 0 / 0 is not a number and ends the node too.
    Tween still(&target, "t");
    still.Play(TweenLerpData(3.0f, 9.0f, 0.0f, 0.0f), LoopData(0));
    still.UpdateTween(0.0f);  // elapsed 0 is not past a delay of 0: waits
    still.UpdateTween(0.1f);  // arms
    // Comparisons with a value that is not a number are false, so a plain "progress is past 1"
    // test would let this node run on for ever.
    EXPECT_FALSE(still.UpdateTween(0.0f));
    EXPECT_EQ(target.last(), 9.0f);
}

TEST(TweenNodeTest, OvershootingCurvesStopAtTheEnds) {
    // The back curves leave the range between start and end: InBack first dips below the start,
    // and OutBack rises above the end before it settles.
    for (Easing ease : {Easing::InBack, Easing::OutBack, Easing::InOutBack, Easing::OutBounce}) {
        SCOPED_TRACE(static_cast<int>(ease));
        RecordingTarget target;
        Tween tween(&target, "t");
        tween.Play(TweenLerpData(10.0f, 20.0f, TweenData(ease, MakeTimeData(1.0f))), LoopData(0));
        // At 0.01 s a step, the 1 s node is sampled about a hundred times, close enough to catch
        // the short stretches where a curve would leave the range, and well within the cap of
        // 1000.
        Trace r = DriveToEnd(tween, target, 0.01f);
        for (float v : r.values) {
            EXPECT_GE(v, 10.0f);
            EXPECT_LE(v, 20.0f);
        }
        // Compared exactly: the closing write holds the end value itself, not a blend that comes
        // close to it.
        EXPECT_EQ(r.values.back(), 20.0f);
    }
}

TEST(TweenNodeTest, MismatchedEndsAreLoggedAndKeptAtTheirStart) {
    // The capture has to exist before the node is built, because the error is logged during
    // construction.
    platform::LogCapture log;
    TweenLerpData node(std::vector<float>{1, 2, 3}, std::vector<float>{10}, 1.0f, 0.0f);
    EXPECT_EQ(log.ErrorCount(), 1);
    // The two entries missing from the end are filled from the start, so the second and third
    // values blend from 2 to 2 and from 3 to 3.
    EXPECT_EQ(node.m_end, (std::vector<float>{10, 2, 3}));
}

// ---------------------------------------------------------------- loops

TEST(TweenLoopTest, LoopCountsRestartAndYoyo) {
    struct Case {
        const char* name;
        LoopData loop;
        // Each pass takes four updates: arm, half way, end value, finish. The count gives the
        // extra passes, so restarting twice makes 3 x 4 = 12 values and one yoyo makes 2 x 4 = 8.
        std::vector<float> values;  // one node 0 -> 1 of 1 s at 0.5 s steps
    };
    const Case cases[] = {
        {"once", LoopData(0), {0, 0.5f, 1, 1}},
        // Each restart writes the finished end once more, then starts over at 0.
        {"restart twice", LoopData(2, Loop::Restart), {0, 0.5f, 1, 1, 0, 0.5f, 1, 1, 0, 0.5f, 1, 1}},
        // Forwards, then backwards, ending on the start value.
        {"yoyo once", LoopData(1, Loop::Yoyo), {0, 0.5f, 1, 1, 1, 0.5f, 0, 0}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        RecordingTarget target;
        Tween tween(&target, "t");
        tween.Play(TweenLerpData(0.0f, 1.0f, 1.0f, 0.0f), c.loop);
        Trace r = DriveToEnd(tween, target, 0.5f);
        EXPECT_EQ(r.values, c.values);
        EXPECT_FALSE(r.results.back());
        // Together with the check above: the change from one pass to the next returns true, and
        // false comes only when the last pass is over.
        EXPECT_EQ(std::count(r.results.begin(), r.results.end(), false), 1);
    }
}

TEST(TweenLoopTest, ANegativeCountNeverEnds) {
    for (Loop type : {Loop::Restart, Loop::Yoyo}) {
        RecordingTarget target;
        Tween tween(&target, "t");
        tween.Play(TweenLerpData(0.0f, 1.0f, 0.1f, 0.0f), LoopData(-1, type));
        // Four updates of 0.05 s make one pass of the 0.1 s node, so 500 updates cover about 125
        // passes.
        Trace r = Drive(tween, target, 0.05f, 500);
        EXPECT_EQ(std::count(r.results.begin(), r.results.end(), false), 0);
        EXPECT_TRUE(tween.IsPlaying());
    }
}

TEST(TweenLoopTest, AYoyoChainRunsItsNodesBackInReverseOrder) {
    RecordingTarget target;
    Tween tween(&target, "t");
    std::vector<TweenLerpData> nodes;
    nodes.emplace_back(0.0f, 1.0f, 1.0f, 0.0f);
    nodes.emplace_back(1.0f, 3.0f, 1.0f, 0.0f);
    tween.Play(std::move(nodes), LoopData(1, Loop::Yoyo));
    // With steps as long as the nodes, each node takes three updates: arm, end value, finish. Two
    // nodes there and back make twelve.
    Trace r = DriveToEnd(tween, target, 1.0f);
    // node 0, node 1, node 1 reversed (3 -> 1), node 0 reversed (1 -> 0).
    EXPECT_EQ(r.values, (std::vector<float>{0, 1, 1, 1, 3, 3, 3, 1, 1, 1, 0, 0}));
    // The index has already moved on when a finishing value is written: the third write is node
    // 0's end value, 1, but it carries index 1. At the turn the index stays at 1, because the last
    // node is also the first one to run backwards.
    EXPECT_EQ(target.writeIdx, (std::vector<int>{0, 0, 1, 1, 1, 1, 1, 1, 0, 0, 0, 0}));
}

// ---------------------------------------------------------------- the tween

TEST(CTweenTest, APausedTweenGoesOnForEverAndWritesNothing) {
    RecordingTarget target;
    Tween tween(&target, "t");
    tween.Play(TweenLerpData(0.0f, 1.0f, 0.1f, 0.0f), LoopData(0));
    tween.UpdateTween(0.05f);
    tween.Pause();
    size_t writes = target.writes.size();
    // A single 1 s step would finish the 0.1 s node if time still passed for it.
    for (int i = 0; i < 100; ++i) EXPECT_TRUE(tween.UpdateTween(1.0f));
    EXPECT_EQ(target.writes.size(), writes);
    // Play and Stop leave the pause flag alone.
    tween.Stop();
    // The pause is checked before anything else, so even a stopped tween without a chain reports
    // that it goes on. Whoever waits for a false result has to resume the tween first.
    EXPECT_TRUE(tween.UpdateTween(1.0f));
    tween.Resume();
    // With the pause lifted, the missing chain shows and the update returns false.
    EXPECT_FALSE(tween.UpdateTween(1.0f));
}

TEST(CTweenTest, PlayOnAPlayingTweenStartsTheNewNodesWithoutWriting) {
    RecordingTarget target;
    Tween tween(&target, "t");
    tween.Play(TweenLerpData(0.0f, 10.0f, 1.0f, 0.0f), LoopData(0));
    Drive(tween, target, 0.5f, 2);
    EXPECT_FLOAT_EQ(target.last(), 5.0f);
    size_t writes = target.writes.size();
    tween.Play(TweenLerpData(100.0f, 200.0f, 1.0f, 0.0f), LoopData(0));
    EXPECT_EQ(target.writes.size(), writes) << "the old chain leaves the value where it was";
    // The new chain starts from its own beginning: one update arms it at 100 and the next takes it
    // to 150. The old chain's time does not count.
    Drive(tween, target, 0.5f, 2);
    EXPECT_FLOAT_EQ(target.last(), 150.0f);
}

TEST(CTweenTest, FastForwardWritesTheLastNodesEndAsItStands) {
    RecordingTarget target;
    Tween tween(&target, "t");
    std::vector<TweenLerpData> nodes;
    nodes.emplace_back(0.0f, 1.0f, 1.0f, 0.0f);
    nodes.emplace_back(1.0f, 3.0f, 1.0f, 0.0f);
    tween.Play(nodes, LoopData(0));
    // This update only arms node 0, so the jump to 3 below also skips node 1, which has not
    // started.
    tween.UpdateTween(0.5f);
    tween.FastForward();
    EXPECT_EQ(target.last(), 3.0f);
    EXPECT_FALSE(tween.IsPlaying());
    size_t writes = target.writes.size();
    tween.FastForward();  // idle: nothing happens
    EXPECT_EQ(target.writes.size(), writes);

    // During the reversed pass of a yoyo the nodes are swapped: the last
    // node's "end" is then the start it had going forwards.
    tween.Play(nodes, LoopData(1, Loop::Yoyo));
    // Three updates for node 0 and three for node 1; the seventh arms node 1 in reverse, from 3 to
    // 1.
    Drive(tween, target, 1.0f, 7);  // into node 1 reversed
    tween.FastForward();
    // The jump gives 1, although the same yoyo left to run would come to rest at 0, the start of
    // node 0.
    EXPECT_EQ(target.last(), 1.0f);
}

TEST(CTweenTest, StopDropsTheChainWithoutWriting) {
    RecordingTarget target;
    Tween tween(&target, "t");
    tween.Play(TweenLerpData(0.0f, 1.0f, 1.0f, 0.0f), LoopData(0));
    tween.UpdateTween(0.5f);
    size_t writes = target.writes.size();
    tween.Stop();
    EXPECT_FALSE(tween.IsPlaying());
    // Without a chain an update has nothing to do: it returns false and leaves the target as it
    // is.
    EXPECT_FALSE(tween.UpdateTween(0.5f));
    EXPECT_EQ(target.writes.size(), writes);
}

TEST(CTweenTest, WritingValuesReachesTheTargetAtOnce) {
    RecordingTarget target;
    Tween tween(&target, "t");
    tween.SetValues({42.0f});
    EXPECT_EQ(target.last(), 42.0f);
    // Changed behind the tween's back, to show that Values asks the target each time and does not
    // repeat what SetValues wrote.
    target.current = {7.0f};
    EXPECT_EQ(tween.Values(), (std::vector<float>{7.0f}));
}

// ---------------------------------------------------------------- the tween base

class TweenBaseTest : public TweenTest {};

TEST_F(TweenBaseTest, TheCallbackRunsOnEveryUpdateThatReturnsFalse) {
    GameObject* label = MakeText("Label");
    CTweenNumber tween("count", TargetType::Text, label, NumberData(0, 10, Easing::Linear, MakeTimeData(0.2f)));
    int calls = 0;
    tween.SetCompleteCallback([&] { ++calls; }).Start();
    EXPECT_EQ(tween.TweenId(), "count");
    int updates = 0;
    while (tween.UpdateTween(0.1f)) ++updates;
    EXPECT_EQ(updates, 3);  // arm, 0.5, 1.0
    EXPECT_EQ(calls, 1);
    EXPECT_FALSE(tween.UpdateTween(0.1f));
    EXPECT_EQ(calls, 2) << "a finished tween calls again on every later update";

    // Stop and FastForward never call it; only the next update does.
    tween.Play();
    tween.UpdateTween(0.1f);
    tween.FastForward();
    tween.Stop();
    EXPECT_EQ(calls, 2);
    // The tween is idle after the jump, so this update returns false, and that result is what
    // triggers the callback.
    EXPECT_FALSE(tween.UpdateTween(0.1f));
    EXPECT_EQ(calls, 3);
}

TEST_F(TweenBaseTest, CallbacksAddedTogetherRunInOrder) {
    GameObject* label = MakeText("Label");
    CTweenNumber tween("count", TargetType::Text, label, NumberData(0, 1, Easing::Linear, MakeTimeData(0.0f)));
    std::vector<int> order;
    OnCompleteCallback cb([&] { order.push_back(1); });
    cb += [&] { order.push_back(2); };
    // The callback is handed over once both functions are in it. The loop below stops at the first
    // false, so one finishing update runs both.
    tween.SetCompleteCallback(cb).Start();
    while (tween.UpdateTween(0.1f)) {
    }
    EXPECT_EQ(order, (std::vector<int>{1, 2}));
}

TEST_F(TweenBaseTest, TheLoopSettingIsReadWhenPlayRuns) {
    GameObject* label = MakeText("Label");
    CTweenNumber tween("count", TargetType::Text, label, NumberData(0, 1, Easing::Linear, MakeTimeData(0.1f)));
    tween.Start();
    tween.SetLoop(-1, Loop::Restart);  // too late for this play
    // The limit of 100 turns an endless play into a failed check instead of a hang, should the
    // late loop setting be picked up after all.
    int updates = 0;
    while (tween.UpdateTween(0.1f) && updates < 100) ++updates;
    EXPECT_LT(updates, 100);
    // This second start reads the loop count of -1, so no update may return false from here on.
    tween.Start();
    for (int i = 0; i < 100; ++i) ASSERT_TRUE(tween.UpdateTween(0.1f));
}

}  // namespace
}  // namespace tweentest
