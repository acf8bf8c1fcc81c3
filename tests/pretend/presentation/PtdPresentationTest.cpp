// Tween playback through pretend events: a visual entry plays only its idle
// tweens and reports their end, stop entries report at once, and an audio-
// visual entry sounds every time and brings its object back opened on the
// next visit.
#include <gtest/gtest.h>

#include "pretend/PtdTouchFixture.h"
#include "pretend/objects/SaveKeys.h"

namespace ptdtest {
namespace {

class PtdPresentationTest : public PtdTouchFixture {
protected:
    void SetUp() override {
        PtdTouchFixture::SetUp();
        Launch("PtdPresentation.json");
    }
    float ScaleOf(const std::string& id) const { return Rt(id)->localScale().x; }
};

TEST_F(PtdPresentationTest, AVisualEntryPlaysOnlyItsIdleTweensAndStopsReportAtOnce) {
    Send("play_a");
    Seconds(0.1f);
    // tw_a is playing: only tw_b (0.2 s) starts, so done_ab comes long before done_a.
    Send("play_ab");
    Heard();
    Seconds(0.25f);
    EXPECT_EQ(Heard(), Strings{"done_ab"});
    Seconds(0.3f);
    EXPECT_EQ(Heard(), Strings{"done_a"});

    Send("play_a");
    Frames(2);
    Heard();
    Send("stop_both");
    EXPECT_EQ(Heard(), (Strings{"stop_both", "stopped", "stopped"})) << "once per stop entry, at once";
}

TEST_F(PtdPresentationTest, AnAudioVisualEntrySoundsRemembersItsTweenAndComesBackOpened) {
    Send("open");
    Frames(1);
    EXPECT_EQ(Sounds(), Strings{"pop"});
    Seconds(0.1f);
    Send("open");  // already playing: the sound again, but no second done event
    Frames(1);
    EXPECT_EQ(Sounds(), Strings{"pop"});
    Heard();
    Seconds(0.6f);
    EXPECT_EQ(Heard(), Strings{"opened"});
    EXPECT_FLOAT_EQ(ScaleOf("Door"), 2.0f);

    // Back to the scale it was authored with, then a new visit: opened at once.
    Rt("Door")->SetLocalScale({1, 1, 1});
    Controller()->ToScene(m_scene);
    Frames(2);
    EXPECT_FLOAT_EQ(ScaleOf("Door"), 2.0f);
    EXPECT_TRUE(Heard().empty()) << "restoring sends no done event";
}

}  // namespace
}  // namespace ptdtest
