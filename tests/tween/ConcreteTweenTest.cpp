// The concrete tweens and the tween components: how Play builds the nodes
// from the value it reads (To and By chains, the fade flip, the short-way
// rule of rotations, numbers from their own record), the sprite animation's
// frames in both loop modes, and components that animate another object.
#include <memory>

#include "TweenFixture.h"
#include "platform/Sprite.h"
#include "platform/Texture2D.h"
#include "tween/CTweenColor.h"
#include "tween/CTweenFade.h"
#include "tween/CTweenMove.h"
#include "tween/CTweenNumber.h"
#include "tween/CTweenRotation.h"
#include "tween/CTweenScale.h"
#include "tween/TweenFade.h"
#include "tween/TweenMove.h"
#include "tween/TweenSpriteAnim.h"

namespace tweentest {
namespace {

// Steps tweens by hand with chosen time steps, so the tests can name the exact update at which a
// value is due. The first update of a node without delay arms it at its start value; time counts
// from the next one.
class ConcreteTweenTest : public TweenTest {
protected:
    // Updates until the tween ends; the positions after each update.
    std::vector<Vector2> MoveTrace(ITween& tween, GameObject* go, float dt) {
        std::vector<Vector2> out;
        // The limit keeps a tween that doesn't end from hanging the test; the trace then has 1000
        // entries and the size check fails.
        for (int i = 0; i < 1000; ++i) {
            bool goesOn = tween.UpdateTween(dt);
            // Recorded before the break, so the update that returns false is in the trace too and
            // back() is the final position.
            out.push_back(Pos(go));
            if (!goesOn) break;
        }
        return out;
    }
    // The object must have an Image component, as those from MakeImage do.
    static float Alpha(GameObject* go) { return go->GetComponent<platform::Image>()->color.a; }
};

TEST_F(ConcreteTweenTest, MoveChainsToAndByRecords) {
    // Both cases share node 1, from (0, 0) to (100, 0). To then treats (100, 100) as the goal, so
    // the middle is (100, 50). By adds it to the previous end, giving (200, 100) with its middle
    // at (150, 50).
    const struct {
        TweenType type;
        Vector2 middleOfSecond, end;
    } cases[] = {
        {TweenType::To, {100, 50}, {100, 100}},
        {TweenType::By, {150, 50}, {200, 100}},
    };
    for (auto c : cases) {
        GameObject* img = MakeImage("Img");
        CTweenMove move("m", TargetType::Image, img,
                        {MoveData({100, 0}, 1.0f, c.type, Easing::Linear, 0.0f),
                         MoveData({100, 100}, 1.0f, c.type, Easing::Linear, 0.0f)});
        move.Play();
        // At 0.5 s a step, a 1 s node takes four updates, so index 1 is the middle of node 1 and
        // index 5 the middle of node 2.
        auto trace = MoveTrace(move, img, 0.5f);
        // Node 1: arm, half, end, finish; node 2: arm, half, end, finish.
        ASSERT_EQ(trace.size(), 8u);
        EXPECT_EQ(trace[1], Vector2(50, 0));
        EXPECT_EQ(trace[3], Vector2(100, 0));
        EXPECT_EQ(trace[5], c.middleOfSecond);
        EXPECT_EQ(trace.back(), c.end);
    }
}

// Play reads the object's position afresh, so replaying a By record adds to wherever the object
// stands: 10, 20, 30 after three full runs.
TEST_F(ConcreteTweenTest, PlayReadsTheStartSoByMovesFurtherEachTime) {
    GameObject* img = MakeImage("Img");
    CTweenMove move("m", TargetType::RectTransform, img, {MoveData({10, 0}, 0.1f, TweenType::By, Easing::Linear, 0.0f)});
    for (int i = 1; i <= 3; ++i) {
        move.Play();
        // The empty loop runs the tween to its end, since UpdateTween returns false on the update
        // that finishes it.
        while (move.UpdateTween(0.1f)) {
        }
        EXPECT_EQ(Pos(img), Vector2(10.0f * static_cast<float>(i), 0));
    }
    // Played again half-way, the new run starts from where the object is.
    move.Play();
    // The first step arms the node at 30 and the second covers half of 0.1 s, which gives 30 + 5 =
    // 35.
    move.UpdateTween(0.05f);
    move.UpdateTween(0.05f);
    EXPECT_EQ(Pos(img), Vector2(35, 0));
    move.Play();
    while (move.UpdateTween(0.1f)) {
    }
    // 35 + 10: the interrupted run's goal of 40 is dropped and the new run counts from the place
    // it was stopped at.
    EXPECT_EQ(Pos(img), Vector2(45, 0));
}

// Neither tween is given a start value, so the halfway results show that Play took it from the
// object.
TEST_F(ConcreteTweenTest, ScaleAndColourChainFromTheReadValue) {
    GameObject* img = MakeImage("Img");
    img->GetComponent<platform::Image>()->color = {0, 0, 0, 1};
    CTweenScale scale(img, {3, 2}, 1.0f, 0.0f, Easing::Linear, TargetType::Image);
    CTweenColor colour(img, {1, 0.5f, 0, 0}, 1.0f, 0.0f, Easing::Linear, TargetType::Image);
    EXPECT_EQ(scale.TweenId(), "Img") << "named after the object";
    scale.Play();
    colour.Play();
    // Step one arms, step two reaches half of the 1 s duration.
    for (int i = 0; i < 2; ++i) {
        scale.UpdateTween(0.5f);
        colour.UpdateTween(0.5f);
    }
    // Halfway from 1 to 3 is 2 and from 1 to 2 is 1.5. The target has two components, and the
    // expected z is 0 rather than the object's former depth scale.
    EXPECT_EQ(img->transform()->localScale(), platform::Vector3(2, 1.5f, 0));
    // Halfway from (0, 0, 0, 1) to (1, 0.5, 0, 0); alpha falls while red and green rise.
    EXPECT_EQ(img->GetComponent<platform::Image>()->color, platform::Color(0.5f, 0.25f, 0, 0.5f));
}

TEST_F(ConcreteTweenTest, FadeWithFlipJumpsAtPlayBeforeAnyDelay) {
    // The flip starts from the opposite end: a last alpha of 1 jumps to 0, while 0 and also 0.5
    // jump to 1.
    const struct { float lastAlpha, jumpTo; } cases[] = {{1.0f, 0.0f}, {0.0f, 1.0f}, {0.5f, 1.0f}};
    for (auto c : cases) {
        GameObject* img = MakeImage("Img");
        // 0.3 matches none of the jump values, so the check after Play can't pass on an alpha that
        // was left alone.
        img->GetComponent<platform::Image>()->color.a = 0.3f;
        CTweenFade fade("f", TargetType::Image, img, {FadeData(c.lastAlpha, 1.0f, Easing::Linear, 0.5f)}, true);
        fade.Play();
        EXPECT_EQ(Alpha(img), c.jumpTo) << "at Play, before any update";
        fade.UpdateTween(0.3f);  // still in the delay: held at the flipped value
        EXPECT_EQ(Alpha(img), c.jumpTo);
        while (fade.UpdateTween(0.1f)) {
        }
        EXPECT_EQ(Alpha(img), c.lastAlpha);
    }
    // Without the flip the fade starts from the alpha it reads.
    GameObject* img = MakeImage("Img");
    img->GetComponent<platform::Image>()->color.a = 0.3f;
    CTweenFade fade(img, 1.0f, 1.0f, TargetType::Image, false);
    fade.Play();
    // This update arms the tween without moving it, so the alpha is still the 0.3 that was read,
    // although the step is half the duration.
    fade.UpdateTween(0.5f);
    EXPECT_FLOAT_EQ(Alpha(img), 0.3f);
}

// A read angle above 180 has 360 taken off for the start, so 350 to 10 runs from -10 through 0
// instead of back through 340 degrees. An angle of 90 is kept.
TEST_F(ConcreteTweenTest, RotationTakesTheShortWayFromAnglesAbove180) {
    const struct {
        const char* name;
        float readAngle;
        TweenType type;
        float record;
        float start, end;  // of the node that runs
    } cases[] = {
        {"350 to 10", 350, TweenType::To, 10, -10, 10},
        {"270 to 0", 270, TweenType::To, 0, -90, 0},
        {"270 by 90", 270, TweenType::By, 90, -90, 360},
        {"90 to 180", 90, TweenType::To, 180, 90, 180},
    };
    for (auto c : cases) {
        SCOPED_TRACE(c.name);
        GameObject* img = MakeImage("Img");
        img->transform()->SetLocalRotationZ(c.readAngle);
        CTweenRotation rot("r", TargetType::RectTransform, img,
                           RotationData(c.record, TweenData(c.type, Easing::Linear, MakeTimeData(1.0f))));
        rot.Play();
        rot.UpdateTween(0.5f);  // arms: the start is written
        // Angles are compared as plain numbers, so -10 and 350 count as different here.
        EXPECT_FLOAT_EQ(img->transform()->worldRotationZ(), c.start);
        rot.UpdateTween(0.5f);
        EXPECT_FLOAT_EQ(img->transform()->worldRotationZ(), (c.start + c.end) / 2);
        while (rot.UpdateTween(0.5f)) {
        }
        EXPECT_FLOAT_EQ(img->transform()->worldRotationZ(), c.end);
    }
}

TEST_F(ConcreteTweenTest, RotationChainsCountEachNodeFromThePreviousEnd) {
    GameObject* img = MakeImage("Img");
    // 0 by 200 ends at 200; the next node starts at 200 - 360 and goes by 100 from 200.
    CTweenRotation rot(
        "r", TargetType::Image, img,
        std::vector<RotationData>{RotationData(200, TweenData(TweenType::By, Easing::Linear, MakeTimeData(1))),
                                  RotationData(100, TweenData(TweenType::By, Easing::Linear, MakeTimeData(1)))});
    rot.Play();
    // With 1 s steps node 1 takes three updates (arm, end, finish), and the fourth arms node 2.
    for (int i = 0; i < 4; ++i) rot.UpdateTween(1.0f);  // node 1 done, node 2 armed
    // A step of zero adds no time, so node 2 is still at its start, 200 - 360 = -160.
    rot.UpdateTween(0.0f);
    EXPECT_FLOAT_EQ(img->transform()->worldRotationZ(), -160);
    while (rot.UpdateTween(1.0f)) {
    }
    // 200 + 100: the end is taken from node 1's unlowered end, not from -160.
    EXPECT_FLOAT_EQ(img->transform()->worldRotationZ(), 300);
}

// The text "hello" can't be read as a number; the count comes from the record's 0 to 100. The
// first update arms and shows 0, and the second is a quarter of the way, 25.
TEST_F(ConcreteTweenTest, ANumberCountsFromItsOwnStartWhateverTheTextShowed) {
    GameObject* txt = MakeText("Score");
    txt->GetComponent<platform::Text>()->SetText("hello");
    CTweenNumber number("n", TargetType::Text, txt, NumberData(0, 100, Easing::Linear, MakeTimeData(1.0f)));
    number.Play();
    number.UpdateTween(0.25f);
    EXPECT_EQ(txt->GetComponent<platform::Text>()->text(), "0");
    number.UpdateTween(0.25f);
    EXPECT_EQ(txt->GetComponent<platform::Text>()->text(), "25");
    while (number.UpdateTween(0.25f)) {
    }
    EXPECT_EQ(txt->GetComponent<platform::Text>()->text(), "100");
}

// ---------------------------------------------------------------- components

TEST_F(ConcreteTweenTest, AComponentWithAnOtherTargetAnimatesThatObject) {
    GameObject* holder = MakeImage("Holder");
    GameObject* other = MakeImage("Other");
    auto* comp = holder->AddComponent<TweenMove>();
    comp->m_tweenData.m_id = "tw_move";
    // With another target set, the component on Holder moves Other, and Holder must stay at (0,
    // 0).
    comp->m_tweenData.m_otherTarget = other;
    comp->m_type = TargetType::Image;
    comp->m_moveData = {MoveData({40, 0}, 0.1f, TweenType::To, Easing::Linear, 0.0f)};
    EXPECT_FALSE(comp->IsPlaying());
    // Setup builds the tween from the fields, so they are filled in first; Play needs the tween to
    // exist.
    comp->Setup();
    comp->Play();
    EXPECT_TRUE(comp->IsPlaying());
    while (comp->UpdateTween(0.1f)) {
    }
    EXPECT_EQ(Pos(other), Vector2(40, 0));
    EXPECT_EQ(Pos(holder), Vector2(0, 0));
    EXPECT_EQ(comp->TweenId(), "tw_move");
}

TEST_F(ConcreteTweenTest, AComponentIsInertUntilSetupAndSetupReplacesItsTween) {
    GameObject* img = MakeImage("Img");
    auto* comp = img->AddComponent<TweenFade>();
    comp->m_fadeData = {FadeData(0, 0.1f, Easing::Linear, 0)};
    // Collects log messages, so the error from playing without a tween can be counted.
    platform::LogCapture log;
    comp->Play();
    EXPECT_EQ(log.ErrorCount(), 1);
    // Without a tween the update reports that nothing goes on, so a loop waiting for the end would
    // stop at once.
    EXPECT_FALSE(comp->UpdateTween(0.1f));
    comp->Setup();
    comp->Play();
    comp->UpdateTween(0.1f);
    // Setup in the middle of a run puts a new tween in place of the playing one, and it stays idle
    // until Play.
    comp->Setup();
    EXPECT_FALSE(comp->IsPlaying()) << "a new idle tween";
}

TEST_F(ConcreteTweenTest, RecordsShareTheirTimeDataWithTheNodesBuiltFromThem) {
    GameObject* img = MakeImage("Img");
    auto* comp = img->AddComponent<TweenMove>();
    // One time object is held by both records and by this test, so a change made while playing is
    // visible through the local pointer.
    auto time = std::make_shared<Quorvin::TimeData>(Quorvin::RangeData(-5, 2000), Quorvin::RangeData(0, 0));
    comp->m_moveData = {MoveData({1, 1}, TweenData(time)), MoveData({2, 2}, TweenData(time))};
    comp->Setup();
    comp->Play();
    comp->UpdateTween(0.01f);  // the delay ends: the first duration is drawn and the range clamped
    EXPECT_TRUE(time->m_duration.HasClamped());
    // The range -5 to 2000 is cut to 0 to 1000 in the shared object itself, not in a copy made for
    // the node.
    EXPECT_EQ(time->m_duration.m_min, 0.0f);
    EXPECT_EQ(time->m_duration.m_max, 1000.0f);
    EXPECT_EQ(comp->m_moveData[1].m_tween.m_timeData, time);
}

// ---------------------------------------------------------------- sprite animation

class SpriteAnimTest : public ConcreteTweenTest {
protected:
    // Three sprites named 1 to 3 on one texture, 64, 48 and 32 wide. The names identify them in
    // Runs, and the differing widths would show up if a clip resized the image.
    SpriteAnimTest() {
        auto tex = std::make_shared<platform::Texture2D>(64, 32);
        for (int i = 0; i < 3; ++i) {
            m_sprites.push_back(
                platform::Sprite::Create(tex, {0, 0, 64.0f - 16.0f * static_cast<float>(i), 32}, {0.5f, 0.5f}));
            m_sprites.back()->name = std::to_string(i + 1);
        }
    }
    // Gives each of the three sprites a 0.1 s clip and runs Setup, but leaves Play to the test.
    TweenSpriteAnim* MakeAnim(GameObject* go, LoopData loop) {
        auto* anim = go->AddComponent<TweenSpriteAnim>();
        for (auto& s : m_sprites) anim->m_clips.push_back({s, 0.1f, 0.0f});
        anim->m_loopData = loop;
        anim->Setup();
        return anim;
    }
    // The sprite names shown, one run per change, with how many updates each run lasted.
    std::vector<std::pair<std::string, int>> Runs(TweenSpriteAnim* anim, platform::Image* img, int updates) {
        std::vector<std::pair<std::string, int>> runs;
        for (int i = 0; i < updates; ++i) {
            anim->UpdateTween(0.05f);
            std::string name = img->sprite ? img->sprite->name : "-";
            if (runs.empty() || runs.back().first != name)
                runs.emplace_back(name, 1);
            else
                ++runs.back().second;
        }
        return runs;
    }
    std::vector<std::shared_ptr<platform::Sprite>> m_sprites;
};

TEST_F(SpriteAnimTest, RestartCyclesTheClipsForEver) {
    GameObject* go = MakeImage("Anim");
    auto* anim = MakeAnim(go, LoopData(-1, Loop::Restart));
    anim->Play();
    // 3 updates for the first clip and 4 for each of the five after it make 23, which ends exactly
    // on the last update of the second round.
    auto runs = Runs(anim, go->GetComponent<platform::Image>(), 3 + 4 * 5);
    // Each clip shows for its 0.1 s (two steps) plus the step that arms it and
    // the one that ends it; the very first clip has no earlier node to end.
    using R = std::vector<std::pair<std::string, int>>;
    EXPECT_EQ(runs, (R{{"1", 3}, {"2", 4}, {"3", 4}, {"1", 4}, {"2", 4}, {"3", 4}}));
    // A loop count of -1 repeats without end, so two full rounds leave it playing.
    EXPECT_TRUE(anim->IsPlaying());
}

TEST_F(SpriteAnimTest, YoyoShowsTheEndClipsAgainAtEachTurn) {
    GameObject* go = MakeImage("Anim");
    auto* anim = MakeAnim(go, LoopData(-1, Loop::Yoyo));
    anim->Play();
    // 3 + 4 * 7 = 31 updates cover eight clip showings. At a turn the same clip plays twice, so
    // its two runs of 4 are expected as one of 8.
    auto runs = Runs(anim, go->GetComponent<platform::Image>(), 3 + 4 * 7);
    // 1, 2, 3, 3, 2, 1, 1, 2: each clip again for its full time at a turn.
    using R = std::vector<std::pair<std::string, int>>;
    EXPECT_EQ(runs, (R{{"1", 3}, {"2", 4}, {"3", 8}, {"2", 4}, {"1", 8}, {"2", 4}}));
}

TEST_F(SpriteAnimTest, ClipsFitTheirMaximumSizeAndMoveToTheirPositions) {
    GameObject* go = MakeImage("Anim");
    // A loop count of 0 plays the clips once. The fields changed below still take effect although
    // MakeAnim has already run Setup, because Play comes after them.
    auto* anim = MakeAnim(go, LoopData(0));
    anim->m_clips[0].m_maxSize = 40;   // 64 x 32 -> 40 x 20
    anim->m_clipPositions = {{5, 6}};  // only the first clip moves the image
    anim->Play();
    anim->UpdateTween(0.05f);
    // The longer side is brought to 40, a factor of 40 / 64 = 0.625, and the height follows: 32 *
    // 0.625 = 20.
    EXPECT_EQ(go->transform()->size(), Vector2(40, 20));
    EXPECT_EQ(Pos(go), Vector2(5, 6));
    for (int i = 0; i < 3; ++i) anim->UpdateTween(0.05f);  // the first clip ends
    // The update that ends a clip already shows the next one's sprite, so clip 2 is visible after
    // four updates.
    EXPECT_EQ(go->GetComponent<platform::Image>()->sprite, m_sprites[1]);
    // Moved off (5, 6) so that a position written by the second clip would be noticed.
    go->transform()->SetAnchoredPosition({0, 0});
    anim->UpdateTween(0.05f);
    EXPECT_EQ(Pos(go), Vector2(0, 0)) << "the second clip has no position";
    EXPECT_EQ(go->transform()->size(), Vector2(40, 20)) << "no maximum size: the size stays";
    while (anim->UpdateTween(0.05f)) {
    }
    // After the end the last clip's sprite stays on the image.
    EXPECT_EQ(go->GetComponent<platform::Image>()->sprite, m_sprites[2]);
    // Replay starts a finished animation over from its first clip.
    anim->Replay();
    anim->UpdateTween(0.05f);
    EXPECT_EQ(go->GetComponent<platform::Image>()->sprite, m_sprites[0]);
}

}  // namespace
}  // namespace tweentest
