// The play scene's sticker board in the real scene at 540x960: tray stickers
// are stamps (two stars from one slot), each picture has its own stickers,
// a two-finger pinch and twist sizes and turns a placed sticker and survives
// a relaunch, dropping one onto the tray takes it away, a full picture takes
// no more (the slot shakes), unusable saved stickers go back to the tray
// with a log line, and the stickers of the old shared record are carried to
// the first picture opened.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "LaunchFixture.h"
#include "coloring/StickerBoard.h"
#include "platform/Log.h"
#include "pretend/objects/PtdGameController.h"

namespace launchtest {
namespace {

using platform::PointerAction;
using platform::Vector2;
using Puddlefern::Coloring::StickerBoard;
using Puddlefern::Coloring::StickerPlacement;

class StickerBoardTest : public LaunchTest {
protected:
    void SetUp() override {
        LaunchTest::SetUp();
        Copy("scenes/Sticker.json", {});
        pftest::Scope().LogSink([this](platform::LogLevel level, const std::string& line) {
            if (level == platform::LogLevel::Error && line.rfind("sticker board", 0) == 0) m_errors.push_back(line);
        });
    }
    // A fresh run showing picture `level` in the play scene.
    void OpenPicture(int level, bool relaunch = false) {
        if (relaunch || !m_runtime) Launch();
        Coloring()->CurrentLevelIndex = level;
        Open("Sticker");
    }
    StickerBoard* Board() { return Get<StickerBoard>("Board"); }
    std::vector<StickerPlacement> Placed() { return Board()->Placements(); }
    Vector2 Slot(const std::string& name) { return Centre(Find(name)); }
    Vector2 PictureAt(float fx, float fy) {
        Vector2 c[4];
        Find("Picture")->transform()->GetWorldCorners(c);
        return {c[0].x + (c[2].x - c[0].x) * fx, c[0].y + (c[2].y - c[0].y) * fy};
    }
    void Save() { Get<Quorvin::Pretend::PtdGameController>("PtdController")->SaveScene(); }
    void Finger(int id, PointerAction a, Vector2 p) { platform::Input::PushPointer(id, a, p); }
    // Two fingers from a ± d0 to a ± d1 around `c`, in `steps` frames.
    void Pinch(Vector2 c, Vector2 d0, Vector2 d1, int steps) {
        Finger(1, PointerAction::Down, c - d0);
        Finger(2, PointerAction::Down, c + d0);
        m_runtime->Step(kFrame);
        for (int i = 1; i <= steps; ++i) {
            const Vector2 d = d0 + (d1 - d0) * (float(i) / float(steps));
            Finger(1, PointerAction::Move, c - d);
            Finger(2, PointerAction::Move, c + d);
            m_runtime->Step(kFrame);
        }
        Finger(1, PointerAction::Up, c - d1);
        Finger(2, PointerAction::Up, c + d1);
        m_runtime->Step(kFrame);
    }
    std::vector<std::string> m_errors;
};

TEST_F(StickerBoardTest, StampsBelongToTheirPictureAndPinchTwistAndRemovalLast) {
    OpenPicture(0);
    Drag(Slot("star"), PictureAt(0.3f, 0.6f), 8);
    Drag(Slot("star"), PictureAt(0.7f, 0.6f), 8);
    Run(0.5f);
    ASSERT_EQ(Placed().size(), 2u) << "two stars from one slot";
    EXPECT_EQ(Placed()[0].m_name, "star");
    EXPECT_EQ(Placed()[1].m_name, "star");
    EXPECT_TRUE(Find("star")->activeInHierarchy()) << "the tray keeps its star";
    Save();

    OpenPicture(1);
    EXPECT_TRUE(Placed().empty()) << "another picture has none";
    OpenPicture(0);
    ASSERT_EQ(Placed().size(), 2u);

    // Twice as far apart and a quarter turn: twice the size, turned 90 degrees.
    const Vector2 star = PictureAt(0.7f, 0.6f);
    Pinch(star, {30, 0}, {0, 60}, 10);
    ASSERT_EQ(Placed().size(), 2u);
    EXPECT_NEAR(Placed()[1].m_scale, 2.0f, 0.01f);
    EXPECT_NEAR(Placed()[1].m_turn, 90.0f, 0.5f);
    // Far apart: no bigger than three times.
    Pinch(star, {20, 0}, {200, 0}, 10);
    EXPECT_NEAR(Placed()[1].m_scale, StickerPlacement::kMaxScale, 0.001f);
    Save();

    OpenPicture(0, true);
    ASSERT_EQ(Placed().size(), 2u);
    EXPECT_NEAR(Placed()[1].m_scale, StickerPlacement::kMaxScale, 0.001f) << "after a relaunch";
    EXPECT_NEAR(Placed()[1].m_turn, 90.0f, 0.5f);

    // Dragged onto the tray: gone; dragged elsewhere on the picture: moved, on top.
    Drag(PictureAt(0.3f, 0.6f), Slot("heart"), 8);
    Run(0.5f);
    ASSERT_EQ(Placed().size(), 1u);
    EXPECT_NEAR(Placed()[0].m_scale, StickerPlacement::kMaxScale, 0.001f) << "the big one is left";
    Save();
    OpenPicture(0, true);
    EXPECT_EQ(Placed().size(), 1u);
    EXPECT_TRUE(m_errors.empty()) << m_errors.front();
}

TEST_F(StickerBoardTest, AFullPictureTakesNoMoreAndTheSlotShakes) {
    std::string kv = R"({"k":"shared_carried","v":"1"})";
    for (int i = 0; i < 200; ++i) kv += R"(,{"k":"stickers_0_0","v":"heart )" + std::to_string(i - 100) + R"( 0 1 0"})";
    ASSERT_TRUE(WriteData("ptddata.txt",
                          R"({"m_sceneData":[{"m_sceneId":"sticker","m_saveables":[{"id":"Board","kv":[)" + kv + "]}]}]}"));
    OpenPicture(0, true);
    ASSERT_EQ(Placed().size(), 200u);
    platform::RectTransform* slot = Find("star")->transform();
    Drag(Slot("star"), PictureAt(0.5f, 0.8f), 4);
    EXPECT_NE(slot->localEulerAngles().z, 0.0f) << "a gentle shake";
    Run(0.6f);
    EXPECT_EQ(slot->localEulerAngles().z, 0.0f) << "and still again";
    EXPECT_EQ(Placed().size(), 200u) << "no copy";
}

TEST_F(StickerBoardTest, UnusableSavedStickersGoBackToTheTrayWithALogLine) {
    const std::vector<std::string> bad = {"star 9999 0 1 0", "dragon 0 0 1 0", "star 1 2",
                                          "star 0 0 -1 0",   "star nan 0 1 0", "star 0 0 1 0 7"};
    std::string kv = R"({"k":"shared_carried","v":"1"},{"k":"stickers_0_0","v":"sun 10 20 1.5 30"})";
    for (const std::string& b : bad) kv += R"(,{"k":"stickers_0_0","v":")" + b + R"("})";
    ASSERT_TRUE(WriteData("ptddata.txt",
                          R"({"m_sceneData":[{"m_sceneId":"sticker","m_saveables":[{"id":"Board","kv":[)" + kv + "]}]}]}"));
    OpenPicture(0, true);
    ASSERT_EQ(Placed().size(), 1u);
    EXPECT_EQ(Placed()[0].ToValue(), "sun 10.0 20.0 1.500 30.0");
    ASSERT_EQ(m_errors.size(), bad.size());
    for (std::size_t i = 0; i < bad.size(); ++i)
        EXPECT_NE(m_errors[i].find("\"" + bad[i] + "\""), std::string::npos) << m_errors[i];
    Save();
    EXPECT_EQ(DataFile("ptddata.txt").find("dragon"), std::string::npos) << "the record keeps only what is shown";
}

TEST_F(StickerBoardTest, TheOldSharedStickersGoToTheFirstPictureOpenedOnce) {
    // The scene's record as it was when the stickers were one of each.
    ASSERT_TRUE(WriteData("ptddata.txt", R"({"m_sceneData":[{"m_sceneId":"sticker","m_saveables":[
        {"id":"sticker_star","kv":[{"k":"x","v":"100"},{"k":"y","v":"50"},{"k":"parent","v":"picture"}]},
        {"id":"sticker_heart","kv":[{"k":"x","v":"0"},{"k":"y","v":"0"},{"k":"parent","v":"strip"}]},
        {"id":"sticker_sun","kv":[{"k":"x","v":"3"},{"k":"y","v":"-846"},{"k":"parent","v":"picture"}]}]}]})"));
    OpenPicture(4, true);
    ASSERT_EQ(Placed().size(), 1u) << "the star stuck to the picture; the heart was in the tray, the sun lost";
    EXPECT_EQ(Placed()[0].ToValue(), "star 100.0 50.0 1.000 0.0");
    Save();
    OpenPicture(5, true);
    EXPECT_TRUE(Placed().empty()) << "carried once";
    OpenPicture(4);
    EXPECT_EQ(Placed().size(), 1u);
}

}  // namespace
}  // namespace launchtest
