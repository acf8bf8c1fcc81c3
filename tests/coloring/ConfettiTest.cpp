// Confetti pieces: where a piece starts (halves rounded to even, draws that
// exclude their upper bound), the drift landing on its target, the reset
// below the bottom edge and the inverted ranges of a small area.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "coloring/Confetti.h"
#include "core/RectTransformExtensions.h"
#include "platform/GameObject.h"
#include "platform/Log.h"
#include "platform/RectTransform.h"
#include "platform/Runtime.h"
#include "platform/Scene.h"
#include "support/TestScope.h"

namespace {

using namespace Puddlefern::Coloring;
namespace RTE = Quorvin::RectTransformExtensions;
using platform::Vector2;

class ConfettiTest : public ::testing::Test {
protected:
    // The fixed seed makes the random draws repeat from run to run. The sink is in place before
    // the scene is made and keeps only lines of level Error.
    ConfettiTest() {
        pftest::Scope().RandomSeed(7).LogSink([this](platform::LogLevel level, const std::string& line) {
            if (level == platform::LogLevel::Error) errors.push_back(line);
        });
        runtime.NewEmptyScene("Test");
        scene = runtime.ActiveScene();
        area = scene->CreateObject("Area");
    }

    // The area gets its size before InitConfetti is handed its transform, so the piece never meets
    // it at another size.
    Confetti* Piece(Vector2 areaSize) {
        area->transform()->SetSizeDelta(areaSize);
        platform::GameObject* obj = scene->CreateObject("Piece", area);
        auto* piece = obj->AddComponent<Confetti>();
        piece->InitConfetti(area->transform());
        return piece;
    }

    platform::Runtime runtime;
    platform::Scene* scene = nullptr;
    platform::GameObject* area = nullptr;
    // Tests check this list's size as well, so an unrelated error line would fail them too.
    std::vector<std::string> errors;
};

TEST_F(ConfettiTest, ResetsAboveTheTopWithHalvesRoundedToEvenAndUpperBoundsExcluded) {
    // W = 5: W / 2 = 2.5 rounds to 2, so x is drawn from [0, 2) and never reaches +-2.
    // H = 61: H / 2 = 30.5 rounds to 30, so y = [30, 61) + 30 = [60, 90].
    Confetti* piece = Piece({5, 61});
    EXPECT_FALSE(piece->gameObject()->activeSelf()) << "a new piece is hidden";
    bool sawLeft = false, sawRight = false, sawTop = false, sawBottom = false;
    // y takes 31 whole values, 60 to 90. The chance that 400 even draws miss a given one is about
    // two in a million, so both ends can be expected to turn up.
    for (int i = 0; i < 400; ++i) {
        piece->Reset();
        platform::RectTransform* rt = piece->transform();
        const float x = RTE::X(rt), y = RTE::Y(rt);
        ASSERT_TRUE(x == -1 || x == 0 || x == 1) << x;
        ASSERT_GE(y, 60);
        ASSERT_LE(y, 90);
        sawLeft |= x == -1;
        sawRight |= x == 1;
        sawTop |= y == 90;
        sawBottom |= y == 60;
        ASSERT_GE(piece->Speed(), 70);
        ASSERT_LT(piece->Speed(), 400);
        ASSERT_GE(std::fabs(piece->SpeedR()), 100);
        ASSERT_LT(std::fabs(piece->SpeedR()), 200);
        ASSERT_GE(std::fabs(piece->SpeedX()), 20);
        ASSERT_LT(std::fabs(piece->SpeedX()), 50);
        // The target is drawn relative to the start, not to the area: from x = 1 a rightward one
        // lies from 301 up to, but not including, 601.
        const float offset = piece->TargetX() - x;
        ASSERT_GE(std::fabs(offset), 300);
        ASSERT_LT(std::fabs(offset), 600);
        // Were the signs to differ, the piece would drift away from its target and never land on
        // it.
        ASSERT_EQ(offset > 0, piece->SpeedX() > 0) << "drifts towards its target";
        ASSERT_EQ(RTE::Rotation(rt), 0);
    }
    EXPECT_TRUE(sawLeft && sawRight && sawTop && sawBottom) << "both signs and both ends of y are drawn";
    EXPECT_TRUE(errors.empty());
}

TEST_F(ConfettiTest, ADriftPassingItsTargetLandsOnItAndDrawsANewOne) {
    Confetti* piece = Piece({1000, 1000});
    platform::RectTransform* rt = piece->transform();
    // One second at 30 would carry x from 440 to 470, past the target, so it is set to 450
    // exactly. The bottom edge is far off at -530, which keeps a reset from changing x during the
    // step.
    RTE::SetPos(rt, {440, 0});
    piece->SetDrift(450, 30);
    piece->UpdateConfetti(1.0f);
    EXPECT_EQ(RTE::X(rt), 450);
    EXPECT_GE(std::fabs(piece->TargetX() - 450), 300) << "a new target was drawn";
    // Not yet reaching it: the piece just moves.
    RTE::SetPos(rt, {0, 0});
    // Leftwards this time: 0 - 30 = -30 is still short of -100, so x is not snapped and the target
    // stays.
    piece->SetDrift(-100, -30);
    piece->UpdateConfetti(1.0f);
    EXPECT_EQ(RTE::X(rt), -30);
    EXPECT_EQ(piece->TargetX(), -100);
}

TEST_F(ConfettiTest, APieceBelowTheBottomEdgeStartsAgainAboveTheTop) {
    Confetti* piece = Piece({400, 400});
    platform::RectTransform* rt = piece->transform();
    RTE::SetPos(rt, {0, -229});
    // A step of zero seconds moves nothing, so only the edge check can change y.
    piece->UpdateConfetti(0.0f);
    EXPECT_EQ(RTE::Y(rt), -229) << "-H / 2 - 30 = -230 is the edge";
    RTE::SetPos(rt, {0, -231});
    piece->UpdateConfetti(0.0f);
    // With H = 400 the draw is [30, 400) plus H / 2 = 200, hence 230 at the least.
    EXPECT_GE(RTE::Y(rt), 230) << "reset above the top";
}

TEST_F(ConfettiTest, ASmallAreaSwapsItsInvertedRangeAndSaysSoOnce) {
    // H = 10: the y draw [30, 10) is inverted; swapped it is [10, 30), plus 5.
    Confetti* piece = Piece({10, 10});
    for (int i = 0; i < 100; ++i) {
        piece->Reset();
        const float y = RTE::Y(piece->transform());
        ASSERT_GE(y, 15);
        ASSERT_LT(y, 35);
    }
    // All 100 resets meet the same inverted range, yet only one line may be logged.
    EXPECT_EQ(errors.size(), 1u);
}

}  // namespace
