// Chains: playing registered tweens by id (letter case ignored, playing ones
// skipped), chunk callbacks, the two player modes, stopping, fast-forwarding
// and clearing, and registration of the tween components of a subtree.
#include "TweenFixture.h"
#include "tween/CTweenChainer.h"
#include "tween/CTweenMove.h"
#include "tween/TweenFade.h"
#include "tween/TweenMove.h"
#include "tween/TweenScale.h"

namespace tweentest {
namespace {

using Journal = std::vector<std::string>;

// The test and the chainer share ownership of the tween, so its counters can still be read after
// the chainer has dropped it. A journal passed in must outlive the tween, which keeps only the
// bare pointer; with none, nothing is noted down.
std::shared_ptr<ScriptedTween> Scripted(const std::string& id, float length, Journal* journal = nullptr) {
    return std::make_shared<ScriptedTween>(id, length, journal);
}

TEST(TweenChainerTest, PlayExistingTweenFindsIdsIgnoringCase) {
    CTweenChainer chainer;
    auto show = Scripted("tw_show", 1.0f);
    auto other = Scripted("tw_hide", 1.0f);
    chainer.Add({show, other});
    EXPECT_EQ(show->setups, 1) << "registering sets the tween up";
    EXPECT_TRUE(chainer.PlayExistingTween({"TW_SHOW"}));
    EXPECT_TRUE(show->IsPlaying());
    EXPECT_FALSE(other->IsPlaying());
    EXPECT_TRUE(chainer.IsTweenPlaying("Tw_Show"));
    // One playing match is enough, and an id that names no tween does not spoil the answer.
    EXPECT_TRUE(chainer.IsTweensPlaying({"nothing", "tw_show"}));
    EXPECT_FALSE(chainer.IsTweensPlaying({"tw_hide"}));
    EXPECT_EQ(chainer.GetExistingTween("TW_HIDE"), other.get());
    // Ids are compared whole: a longer id that merely starts with "tw_show" finds nothing.
    EXPECT_EQ(chainer.GetExistingTween("tw_show_more"), nullptr);
}

TEST(TweenChainerTest, NothingToPlayGivesFalseAndNoChunk) {
    CTweenChainer chainer;
    auto show = Scripted("tw_show", 1.0f);
    chainer.Add(show);
    int calls = 0;
    auto cb = [&] { ++calls; };
    EXPECT_FALSE(chainer.PlayExistingTween({}, cb));
    // One id is a character short and the other a character too long, so a match on part of an id
    // in either direction would show up here as a chunk.
    EXPECT_FALSE(chainer.PlayExistingTween({"tw_sho", "tw_show2"}, cb));
    EXPECT_EQ(chainer.Player().Count(), 0);
    ASSERT_TRUE(chainer.PlayExistingTween({"tw_show"}, cb));
    // Asked again while it runs: not restarted, no empty chunk, no callback for this request.
    EXPECT_FALSE(chainer.PlayExistingTween({"tw_show"}, cb));
    EXPECT_EQ(chainer.Player().Count(), 1);
    EXPECT_EQ(show->plays, 1);
    // Two updates of 0.5 s use up the 1 s tween. The single call counted afterwards belongs to the
    // one accepted request; the three refused ones kept no callback.
    while (chainer.Update(0.5f)) {
    }
    EXPECT_EQ(calls, 1);
}

TEST(TweenChainerTest, TweensMatchingSeveralIdsJoinTheChunkOnce) {
    CTweenChainer chainer;
    // a and a2 differ only in letter case, so the id "a" names both. They stay two registered
    // tweens because entries are told apart by object, not by id.
    auto a = Scripted("a", 1.0f), b = Scripted("b", 1.0f), a2 = Scripted("A", 1.0f);
    chainer.Add({a, b, a2, a});  // a registered twice is kept once
    EXPECT_EQ(chainer.Registered().size(), 3u);
    EXPECT_EQ(a->setups, 2) << "set up on every Add";
    // The first "b" brings in b, "a" brings in a and a2, and the second "b" finds b already in the
    // chunk.
    ASSERT_TRUE(chainer.PlayExistingTween({"b", "a", "b"}));
    ASSERT_EQ(chainer.Player().Chunks().size(), 1u);
    const auto& chunk = chainer.Player().Chunks()[0]->m_tweens;
    ASSERT_EQ(chunk.size(), 3u);
    EXPECT_EQ(chunk[0].get(), b.get());  // ids in the order asked, tweens in registration order
    EXPECT_EQ(chunk[1].get(), a.get());
    EXPECT_EQ(chunk[2].get(), a2.get());
    EXPECT_EQ(chainer.GetExistingTweens("a").size(), 2u);
}

TEST(TweenChainerTest, StepByStepRunsTheNextChunkInTheFrameTheFirstEnds) {
    Journal j;
    CTweenChainer chainer(TweenerType::StepByStep);
    auto a = Scripted("A", 0.5f, &j), b = Scripted("B", 0.5f, &j);
    // PlayOnly calls Play on its tweens right away, even when their chunk has to wait its turn;
    // only the updates are held back.
    chainer.PlayOnly({a}, [&] { j.push_back("done A"); });
    chainer.PlayOnly({b}, [&] { j.push_back("done B"); });
    EXPECT_EQ(j, (Journal{"play A", "play B"})) << "both are started when added";
    j.clear();
    chainer.Update(0.25f);
    // A reaches 0.5 s here, so this one call gives A's last update, its callback and B's first
    // update, and B receives the full 0.25 s.
    chainer.Update(0.25f);
    EXPECT_EQ(j, (Journal{"update A", "update A", "done A", "update B"}));
    // B already has 0.25 s from the frame in which A ended, so a single further step brings it to
    // 0.5 s.
    chainer.Update(0.25f);
    EXPECT_FALSE(chainer.IsPlaying());
    EXPECT_EQ(j.back(), "done B");
}

TEST(TweenChainerTest, SimultaneousChunksAllAdvanceEveryFrame) {
    Journal j;
    CTweenChainer chainer;
    chainer.PlayOnly({Scripted("A", 0.25f, &j)}, [&] { j.push_back("done A"); });
    chainer.PlayOnly({Scripted("B", 0.5f, &j)}, [&] { j.push_back("done B"); });
    j.clear();
    // A's chunk ends at 0.25 s, and its callback runs before B's chunk is updated. The result
    // stays true because B still has 0.25 s to go.
    EXPECT_TRUE(chainer.Update(0.25f));
    EXPECT_EQ(j, (Journal{"update A", "done A", "update B"}));
    EXPECT_FALSE(chainer.Update(0.25f));
    EXPECT_EQ(j.back(), "done B");
}

TEST(TweenChainerTest, AChunkEndsOnceWithItsLongestTweenAndUpdatesAllOfThemEachTime) {
    CTweenChainer chainer;
    auto shortOne = Scripted("short", 0.2f), longOne = Scripted("long", 1.0f);
    int calls = 0, framesUntilDone = 0;
    chainer.PlayOnly({shortOne, longOne}, [&] { ++calls; });
    while (chainer.Update(0.1f)) ++framesUntilDone;
    EXPECT_EQ(calls, 1);
    // The loop counts only the updates that returned true, nine of them; the one that ended the
    // chunk returned false and is added back.
    EXPECT_EQ(framesUntilDone + 1, 10) << "the callback runs in the update in which the 1 s tween ends";
    EXPECT_EQ(shortOne->updates, 10) << "the finished tween is still updated with the others";
}

TEST(TweenChainerTest, StepByStepChunksOnOneObjectJumpBackToTheStartReadWhenAdded) {
    platform::Runtime runtime;
    GameObject* img = runtime.ActiveScene()->CreateObject("Img");
    img->AddComponent<platform::Image>();
    CTweenChainer chainer(TweenerType::StepByStep);
    // Both moves write the same transform, so the path depends on when each of them reads its
    // start.
    auto right = std::make_shared<CTweenMove>("right", img, Vector2(100, 0), 0.5f, Easing::Linear, TargetType::Image);
    auto up = std::make_shared<CTweenMove>("up", img, Vector2(0, 100), 0.5f, Easing::Linear, TargetType::Image);
    chainer.PlayOnly({right});
    chainer.PlayOnly({up});  // reads (0, 0) now
    // Three updates arm the move at 0, take it to 50 and then to 100. Reaching the end value does
    // not finish the chunk yet; that takes one more update.
    for (int i = 0; i < 3; ++i) chainer.Update(0.25f);
    EXPECT_EQ(img->transform()->anchoredPosition(), Vector2(100, 0));
    chainer.Update(0.25f);  // the first ends; the second arms at its own start
    // The start is not read again when a chunk's turn comes. A move meant to carry on from (100,
    // 0) has to be added after the first one has ended.
    EXPECT_EQ(img->transform()->anchoredPosition(), Vector2(0, 0));
    while (chainer.Update(0.25f)) {
    }
    EXPECT_EQ(img->transform()->anchoredPosition(), Vector2(0, 100));
}

TEST(TweenChainerTest, StoppingTheOnlyTweenOfAChunkEndsItAtTheNextUpdate) {
    CTweenChainer chainer;
    auto a = Scripted("a", 10.0f), b = Scripted("b", 10.0f);
    chainer.Add(a);
    int calls = 0;
    chainer.PlayExistingTween({"a"}, [&] { ++calls; });
    // Adding 10 keeps the two callbacks apart: a total of 1 can only come from the first chunk.
    chainer.PlayOnly({b}, [&] { calls += 10; });
    chainer.StopTween("A");
    EXPECT_EQ(a->stops, 1);
    // StopTween empties the chunk but leaves it in the player, so its callback waits for the next
    // Update.
    EXPECT_EQ(calls, 0);
    EXPECT_TRUE(chainer.Update(0.1f));
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(a->updates, 0) << "taken out of its chunk";
    EXPECT_TRUE(b->IsPlaying());
}

TEST(TweenChainerTest, FastForwardStopAndClearNeverCallChunkCallbacks) {
    struct Case {
        const char* name;
        // A pointer to member lets the three operations go through the same steps; each must take
        // no arguments and return void.
        void (CTweenChainer::*op)();
        // What both tweens report after the operation. Clear forgets the chunks without touching
        // the tweens, so they still say they are playing although the chainer no longer updates
        // them.
        bool stillPlaying;
    };
    const Case cases[] = {
        {"fast-forward", &CTweenChainer::FastForward, false},
        {"stop", &CTweenChainer::Stop, false},
        {"clear", &CTweenChainer::Clear, true},  // dropped, not stopped
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        CTweenChainer chainer(TweenerType::StepByStep);
        auto a = Scripted("a", 1.0f), b = Scripted("b", 1.0f);
        int calls = 0;
        chainer.PlayOnly({a}, [&] { ++calls; });
        chainer.PlayOnly({b}, [&] { ++calls; });
        // One step puts a's chunk in progress while b's still waits, so each operation meets both
        // a running and a queued chunk.
        chainer.Update(0.1f);
        (chainer.*c.op)();
        EXPECT_FALSE(chainer.IsPlaying());
        EXPECT_EQ(calls, 0);
        EXPECT_EQ(a->IsPlaying(), c.stillPlaying);
        EXPECT_EQ(b->IsPlaying(), c.stillPlaying);
        // A further update shows that the callbacks were dropped, not merely put off as they are
        // after StopTween.
        EXPECT_FALSE(chainer.Update(0.1f));
        EXPECT_EQ(calls, 0);
    }
}

TEST(TweenChainerTest, AnEmptyChunkFinishesWithItsCallbackAtItsFirstUpdate) {
    CTweenChainer chainer;
    int calls = 0;
    // PlayOnly accepts an empty list, unlike PlayExistingTween, which adds no chunk when nothing
    // matches. The callback does not run inside this call.
    chainer.PlayOnly({}, [&] { ++calls; });
    EXPECT_TRUE(chainer.IsPlaying());
    EXPECT_FALSE(chainer.Update(0.1f));
    EXPECT_EQ(calls, 1);
}

TEST(TweenChainerTest, ATweenHandedOutTwiceRunsOncePerChunk) {
    CTweenChainer chainer;
    auto a = Scripted("a", 1.0f);
    chainer.Add(a);
    chainer.PlayExistingAll();
    // PlayOnly does not skip a tween that is already playing: it plays it again and puts it in a
    // second chunk. Each Update then moves the tween on by twice the step, here 0.2 s for 0.1 s.
    chainer.PlayOnly({a});
    chainer.Update(0.1f);
    EXPECT_EQ(a->updates, 2);
    EXPECT_EQ(a->plays, 2);
}

TEST(TweenChainerTest, ACallbackMayPlayTheNextChunk) {
    Journal j;
    CTweenChainer chainer(TweenerType::StepByStep);
    auto a = Scripted("a", 0.1f, &j), b = Scripted("b", 0.1f, &j);
    chainer.Add({a, b});
    chainer.PlayExistingTween({"a"}, [&] {
        j.push_back("done a");
        // This adds a chunk while the player is still inside Update. The new chunk must count
        // towards that call's result, since a false there would end the loop below before b was
        // ever updated.
        chainer.PlayExistingTween({"b"}, [&] { j.push_back("done b"); });
    });
    while (chainer.Update(0.1f)) {
    }
    EXPECT_EQ(j, (Journal{"play a", "update a", "done a", "play b", "update b", "done b"}));
}

// ---------------------------------------------------------------- components

class TweenChainerComponentsTest : public TweenTest {};

TEST_F(TweenChainerComponentsTest, AddingAnObjectRegistersItsTweenComponents) {
    GameObject* root = MakeImage("Root");
    GameObject* child = MakeImage("Child", root);
    GameObject* hidden = MakeImage("Hidden", child);
    hidden->SetActive(false);
    auto* own = root->AddComponent<TweenMove>();
    auto* childTween = child->AddComponent<TweenScale>();
    auto* hiddenTween = hidden->AddComponent<TweenFade>();
    own->m_tweenData.m_id = "own";
    childTween->m_tweenData.m_id = "child";
    hiddenTween->m_tweenData.m_id = "hidden";

    CTweenChainer flat;
    // The list form takes the components on the objects themselves and does not go down to their
    // children.
    flat.Add(std::vector<GameObject*>{root});
    EXPECT_EQ(flat.Registered().size(), 1u);
    EXPECT_NE(own->m_tween, nullptr) << "set up when added";

    CTweenChainer deep;
    // With true the whole subtree is searched, down to the inactive object two levels below the
    // root.
    deep.Add(root, true);
    ASSERT_EQ(deep.Registered().size(), 3u);
    EXPECT_EQ(deep.GetExistingTween("hidden"), hiddenTween);
    CTweenChainer shallow;
    shallow.Add(root, false);
    EXPECT_EQ(shallow.Registered().size(), 1u);
}

TEST_F(TweenChainerComponentsTest, ADestroyedComponentCountsAsFinished) {
    GameObject* img = MakeImage("Img");
    auto* move = img->AddComponent<TweenMove>();
    move->m_tweenData.m_id = "m";
    // Five seconds is far longer than the two 0.1 s updates, so only the destruction can end this
    // chunk.
    move->m_moveData = {MoveData({10, 0}, 5.0f, TweenType::To, Easing::Linear, 0)};
    CTweenChainer chainer;
    chainer.Add(img, false);
    int calls = 0;
    ASSERT_TRUE(chainer.PlayExistingTween({"m"}, [&] { ++calls; }));
    EXPECT_TRUE(chainer.Update(0.1f));
    runtime->Destroy(img);
    runtime->Step(0.0f);
    // With its only tween gone the chunk ends and still runs its callback, so whoever waits for it
    // is not left hanging.
    EXPECT_FALSE(chainer.Update(0.1f));
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(chainer.GetExistingTween("m"), nullptr);
    EXPECT_FALSE(chainer.PlayExistingTween({"m"}));
}

// A move tween that always lives at one address, as the allocator often
// gives a freed block to the next object of the same size.
struct SameSlotMove : TweenMove {
    // The size of a TweenMove is enough because the derived type adds only static members. There
    // is room for one object, so an instance must be destroyed before the next is made.
    alignas(TweenMove) static inline unsigned char slot[sizeof(TweenMove)];
    static void* operator new(std::size_t n) {
        EXPECT_LE(n, sizeof(slot));
        return slot;
    }
    // Nothing goes back to the heap; the buffer simply stays ready for the next object.
    static void operator delete(void*) noexcept {}
};

TEST_F(TweenChainerComponentsTest, ANewComponentWhereADestroyedOneLivedIsRegisteredAndPlayed) {
    auto make = [&](const char* name) {
        GameObject* img = MakeImage(name);
        auto* move = img->AddComponent<SameSlotMove>();
        move->m_tweenData.m_id = "m";
        move->m_moveData = {MoveData({10, 0}, 1.0f, TweenType::To, Easing::Linear, 0)};
        return move;
    };
    CTweenChainer chainer;
    SameSlotMove* first = make("First");
    chainer.Add(first->gameObject(), false);
    // Taken while the first component is alive, so that it refers to a real object and then
    // outlasts it.
    const TweenRef stale = TweenRef::Weak(first);
    runtime->Destroy(first->gameObject());
    runtime->Step(0.0f);
    ASSERT_FALSE(stale);

    SameSlotMove* second = make("Second");
    // Guards the test itself: at a different address the checks below would prove nothing.
    ASSERT_EQ(static_cast<void*>(second), static_cast<void*>(first)) << "the same address";
    chainer.Add(second->gameObject(), false);
    // One entry means that the dead registration is gone and the newcomer was not taken for a
    // duplicate of it.
    ASSERT_EQ(chainer.Registered().size(), 1u);
    EXPECT_EQ(chainer.GetExistingTween("m"), second);
    EXPECT_TRUE(chainer.PlayExistingTween({"m"}));
    EXPECT_TRUE(second->IsPlaying());
    // Empties the player and ends this play, so the chunk counted below is the one PlayOnly adds.
    chainer.Stop();

    // A chunk handed the stale entry first keeps the live tween.
    chainer.PlayOnly({stale, TweenRef::Weak(second)});
    ASSERT_EQ(chainer.Player().Chunks().size(), 1u);
    // Comparing bare addresses would take the two references for one tween and drop the live one
    // as a repeat.
    ASSERT_EQ(chainer.Player().Chunks()[0]->m_tweens.size(), 1u);
    EXPECT_EQ(chainer.Player().Chunks()[0]->m_tweens[0].get(), second);
    EXPECT_TRUE(second->IsPlaying());
}

}  // namespace
}  // namespace tweentest
