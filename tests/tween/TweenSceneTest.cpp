// Tween components authored in scene data: every field is read through the
// one field registration (records with their time data, loops, the other
// target as an object reference), and a TweenChainer with play-on-awake ids
// animates its widgets frame by frame once the scene runs.
#include "TweenFixture.h"
#include "platform/SceneLoader.h"
#include "tween/TweenChainer.h"
#include "tween/TweenFade.h"
#include "tween/TweenMove.h"
#include "tween/TweenNumber.h"
#include "tween/TweenRotation.h"

namespace tweentest {
namespace {

// Made to cover the awkward cases: an awake id in other letter case, a tween left out of the awake
// list (tw_spin), a widget that starts inactive, and a reference to "@panel", which is defined
// further down. Enums are written as numbers; the first test shows, for instance, tween type 1
// read as By, ease 2 as OutQuad and loop type 1 as Yoyo.
const char* kScene = R"({
  "objects": [
    {"id": "stage", "name": "Stage",
     "components": [{"type": "TweenChainer", "m_tweenerType": 0, "m_playOnAwake": ["TW_BOUNCE", "tw_count", "tw_fade"]}],
     "children": [
       {"id": "star", "name": "Star", "rect": {"pos": [0, 0], "size": [80, 80]},
        "components": [
          {"type": "Image", "color": "#FFD54F"},
          {"type": "TweenMove",
           "m_tweenData": {"m_id": "tw_bounce"},
           "m_type": 0,
           "m_moveData": [
             {"m_pos": [0, 100], "m_tween": {"m_tweenType": 1, "m_easeType": 2,
                                             "m_timeData": {"m_duration": {"m_min": 0.5, "m_max": 0.5}}}}
           ],
           "m_loopData": {"m_loopCount": -1, "m_loopType": 1}},
          {"type": "TweenRotation",
           "m_tweenData": {"m_id": "tw_spin"}, "m_type": 2,
           "m_rotationData": [{"m_rotation": 90, "m_tween": {"m_timeData": {"m_duration": {"m_min": 1, "m_max": 1}}}}]}
        ]},
       {"id": "score", "name": "Score", "active": false,
        "components": [
          {"type": "Text", "text": "?"},
          {"type": "TweenNumber", "m_tweenData": {"m_id": "tw_count"}, "m_type": 3,
           "m_numData": {"m_from": 0, "m_to": 10, "m_easeType": 0,
                         "m_timeData": {"m_duration": {"m_min": 1, "m_max": 1}, "m_delay": {"m_min": 0.2, "m_max": 0.2}}}}
        ]},
       {"id": "fader", "name": "Fader",
        "components": [
          {"type": "TweenFade", "m_tweenData": {"m_id": "tw_fade", "m_otherTarget": "@panel"}, "m_type": 1,
           "m_fadeData": [{"m_alpha": 1, "m_tween": {"m_timeData": {"m_duration": {"m_min": 0.4, "m_max": 0.4}}}}],
           "m_shouldFlipOnStart": true}
        ]},
       {"id": "panel", "name": "Panel"}
     ]}
  ]
})";

class TweenSceneTest : public TweenTest {
protected:
    // Must return void, because ASSERT_TRUE leaves the function with a bare return. The time does
    // not advance here: tests call Step themselves and so decide when the first frame runs.
    void Load(const char* text) {
        platform::SceneLoader loader(reg, "");
        std::string error;
        ASSERT_TRUE(loader.LoadSceneText(text, "tween-test.json", scene(), error)) << error;
        // Wake what was loaded, as a scene load does.
        for (const auto& root : scene().roots()) {
            root->SetActive(false);
            root->SetActive(true);
        }
    }
    GameObject* Find(const char* path) { return scene().Find(path); }
};

TEST_F(TweenSceneTest, EveryTweenFieldIsReadFromSceneData) {
    Load(kScene);
    auto* move = Find("Stage/Star")->GetComponent<TweenMove>();
    ASSERT_NE(move, nullptr);
    EXPECT_EQ(move->m_tweenData.m_id, "tw_bounce");
    EXPECT_EQ(move->m_type, TargetType::Image);
    ASSERT_EQ(move->m_moveData.size(), 1u);
    EXPECT_EQ(move->m_moveData[0].m_pos, Vector2(0, 100));
    EXPECT_EQ(move->m_moveData[0].m_tween.m_tweenType, TweenType::By);
    EXPECT_EQ(move->m_moveData[0].m_tween.m_easeType, Easing::OutQuad);
    // The time data is reached through a pointer, so this also shows that the loader created the
    // record and did not only fill in plain fields.
    EXPECT_EQ(move->m_moveData[0].m_tween.m_timeData->m_duration.m_max, 0.5f);
    EXPECT_EQ(move->m_loopData.m_loopCount, -1);
    EXPECT_EQ(move->m_loopData.m_loopType, Loop::Yoyo);

    auto* fade = Find("Stage/Fader")->GetComponent<TweenFade>();
    // The reference is resolved to the object itself, although the panel comes after the fader in
    // the text.
    EXPECT_EQ(fade->m_tweenData.m_otherTarget.get(), Find("Stage/Panel"));
    EXPECT_TRUE(fade->m_shouldFlipOnStart);
    auto* number = Find("Stage/Score")->GetComponent<TweenNumber>();
    EXPECT_EQ(number->m_numData.m_to, 10.0f);
    EXPECT_EQ(number->m_numData.m_timeData->m_delay.m_min, 0.2f);

    auto* chainer = Find("Stage")->GetComponent<TweenChainer>();
    // The ids keep the case they were written in; case is ignored later, when they are looked up.
    EXPECT_EQ(chainer->m_playOnAwake, (std::vector<std::string>{"TW_BOUNCE", "tw_count", "tw_fade"}));
}

TEST_F(TweenSceneTest, ACopyOfAnObjectGetsItsOwnRecordsAndPointsInsideItself) {
    Load(kScene);
    GameObject* stage = Find("Stage");
    GameObject* copy = runtime->Instantiate(stage);
    ASSERT_NE(copy, nullptr);
    auto* fade = stage->FindChild("Fader")->GetComponent<TweenFade>();
    auto* fadeCopy = copy->FindChild("Fader")->GetComponent<TweenFade>();
    // A reference to an object inside the copied subtree is moved to that object's copy. If it
    // still led to the old panel, playing the copy's fade would change the original.
    EXPECT_EQ(fadeCopy->m_tweenData.m_otherTarget.get(), copy->FindChild("Panel"));
    EXPECT_EQ(fadeCopy->m_fadeData[0].m_tween.m_timeData->m_duration.m_max, 0.4f);
    // Equal numbers but separate records: with a shared one, changing a duration on the copy would
    // change the original too.
    EXPECT_NE(fadeCopy->m_fadeData[0].m_tween.m_timeData, fade->m_fadeData[0].m_tween.m_timeData);
    EXPECT_EQ(fadeCopy->m_tween, nullptr) << "the run-time tween is not copied";
}

TEST_F(TweenSceneTest, UnknownTweenFieldsRefuseTheScene) {
    platform::SceneLoader loader(reg, "");
    std::string error;
    // The key should be "m_pos". A misspelt field makes the load fail, so it cannot slip through
    // as a value left at its default.
    EXPECT_FALSE(loader.LoadSceneText(
        R"({"objects": [{"name": "A", "components": [{"type": "TweenMove", "m_moveData": [{"m_position": [1, 2]}]}]}]})",
        "bad.json", scene(), error));
    // The message gives the whole path with the list index, which leads an author to the wrong
    // entry among many.
    EXPECT_NE(error.find("m_moveData[0].m_position"), std::string::npos) << error;
}

TEST_F(TweenSceneTest, APlayOnAwakeChainerAnimatesItsWidgetsFrameByFrame) {
    Load(kScene);
    GameObject* star = Find("Stage/Star");
    GameObject* panel = Find("Stage/Panel");
    auto* chainer = Find("Stage")->GetComponent<TweenChainer>();
    // Waking the scene in Load does not create it, so code that uses m_tweener must wait for a
    // step.
    EXPECT_EQ(chainer->m_tweener, nullptr) << "made on the first frame";

    runtime->Step(0.125f);  // starts the chainer and plays; the move arms
    ASSERT_NE(chainer->m_tweener, nullptr);
    EXPECT_TRUE(chainer->m_tweener->IsTweenPlaying("tw_bounce"));
    EXPECT_TRUE(chainer->m_tweener->IsTweenPlaying("tw_count")) << "inactive objects are registered too";
    EXPECT_FALSE(chainer->m_tweener->IsTweenPlaying("tw_spin")) << "not asked for on awake";
    // The fade on the other target flipped the panel's (added) group to 0 at play.
    auto* group = panel->GetComponent<platform::CanvasGroup>();
    // The panel has no components in the scene data, so the group can only have come from the
    // fade.
    ASSERT_NE(group, nullptr);
    EXPECT_EQ(group->alpha, 0.0f);
    // At alpha 0 the panel is invisible, and with this flag off it does not catch input meant for
    // what lies behind it.
    EXPECT_FALSE(group->blocksRaycasts);

    // The star rises by 100 (out-quad, 0.5 s), holds at the turn while the
    // node ends and the reversed one arms, falls back, and rises again.
    std::vector<float> heights;
    // Fourteen steps bring the total to 1.875 s, more than the fade's 0.4 s and the number's 0.2 s
    // delay plus 1 s.
    for (int i = 0; i < 14; ++i) {
        runtime->Step(0.125f);
        heights.push_back(Pos(star).y);
    }
    // Each step is a quarter of the node, and out-quad gives 1 - (1 - t)^2, so t = 0.25 makes
    // 43.75. The way back uses the same curve from the top: its first step falls by 43.75 to
    // 56.25, where a mirrored curve would only reach 93.75. One pass is six updates: one to arm,
    // four to blend and one to finish.
    const std::vector<float> expected = {43.75f, 75, 93.75f, 100, 100, 100, 56.25f, 25, 6.25f, 0, 0, 0, 43.75f, 75};
    ASSERT_EQ(heights.size(), expected.size());
    // The step before the loop was frame 1, so index 0 is frame 2.
    for (size_t i = 0; i < expected.size(); ++i) EXPECT_NEAR(heights[i], expected[i], 1e-3f) << "frame " << i + 2;
    EXPECT_EQ(Pos(star).x, 0.0f);

    EXPECT_EQ(group->alpha, 1.0f);
    EXPECT_TRUE(group->blocksRaycasts);
    // The score object is inactive all this time; its number still counts to the end because the
    // chainer on the stage updates it.
    EXPECT_EQ(Find("Stage/Score")->GetComponent<platform::Text>()->text(), "10");
    EXPECT_TRUE(chainer->m_tweener->IsTweenPlaying("tw_bounce"));
    EXPECT_FALSE(chainer->m_tweener->IsTweenPlaying("tw_count"));
}

TEST_F(TweenSceneTest, ScenesBindTheChainerMethods) {
    Load(kScene);
    // The chainer's m_tweener exists only after the first step, and the calls below go through it.
    // This step also arms the move, which leaves the star at height 0.
    runtime->Step(0.1f);
    auto* chainer = Find("Stage")->GetComponent<TweenChainer>();
    // Scene data refers to methods by name, so the type and method names used here are part of the
    // scene format; renaming one breaks scenes that bind it.
    const platform::MethodInfo* play = reg.FindMethod("TweenChainer", "Play");
    ASSERT_NE(play, nullptr);
    EXPECT_EQ(play->arg, platform::ArgKind::String);
    // An id outside the awake list can still be played on request, again in any letter case.
    play->invoke(chainer, std::string("TW_SPIN"));
    EXPECT_TRUE(chainer->m_tweener->IsTweenPlaying("tw_spin"));
    reg.FindMethod("TweenChainer", "Stop")->invoke(chainer, {});
    EXPECT_FALSE(chainer->m_tweener->IsPlaying());
    EXPECT_FALSE(chainer->m_tweener->IsTweenPlaying("tw_spin"));
    // Plays the awake list again, after Stop has emptied the player.
    reg.FindMethod("TweenChainer", "Replay")->invoke(chainer, {});
    EXPECT_TRUE(chainer->m_tweener->IsTweenPlaying("tw_bounce"));
    reg.FindMethod("TweenChainer", "FastForward")->invoke(chainer, {});
    // Stop wrote nothing, so the replayed move again starts at 0 and its By of 100 ends at 100.
    // The jump also ends a loop that would otherwise run for ever.
    EXPECT_FLOAT_EQ(Pos(Find("Stage/Star")).y, 100.0f) << "fast-forward leaves the last node's end";
    EXPECT_FALSE(chainer->m_tweener->IsPlaying());
}

}  // namespace
}  // namespace tweentest
