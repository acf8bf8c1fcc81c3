// Falls in a scene read from scenes/PtdGround.json, run through the real
// frame loop at 60 frames per second: speeds and bounces at landing, the
// push up from below the canvas and back in from a side (also under an
// offset parent), a fall that meets no ground, a grab during a fall, a
// collision during a fall, and the pending checks a landing removes.
#include <gtest/gtest.h>

#include <string>

#include "core/RectTransformExtensions.h"
#include "pretend/PtdMechanicsFixture.h"
#include "pretend/mechanics/PtdCollisionController.h"
#include "pretend/mechanics/PtdGravityable.h"
#include "pretend/mechanics/PtdGroundController.h"
#include "pretend/touch/PtdDraggable.h"

namespace {

using namespace ptdtest;
using platform::Vector2;

class PtdGroundTest : public PtdMechanicsTest {
protected:
    void SetUp() override {
        PtdMechanicsTest::SetUp();
        Launch("PtdGround");
    }
    PtdGravityable* Grav(const std::string& id) const { return Comp<PtdGravityable>(id); }
    // Drops the object where it stands through its draggable: pressed, moved
    // away and back, let go. Its first fall step runs in the release frame.
    void Drop(const std::string& id) {
        const Vector2 at = ScreenPos(Rt(id));
        const Vector2 before = Rt(id)->anchoredPosition();
        Drag(at, at + Vector2{40, 0}, /*hold=*/true, 1);
        platform::Input::PushPointer(0, platform::PointerAction::Move, at);
        Frames(1);
        ASSERT_TRUE(Comp<PtdDraggable>(id)->HasDragged()) << id;
        ASSERT_EQ(Rt(id)->anchoredPosition(), before) << id << ": back where it stood";
        Release(at);
    }
    // The y relative to the root canvas.
    float RootY(const std::string& id) const { return Quorvin::RectTransformExtensions::OffsetToRoot(Rt(id)).y + Y(id); }
    // Frames until the object is settled (no longer falling), at most `limit`.
    int SettleFrames(const std::string& id, int limit = 300) {
        for (int n = 1; n <= limit; ++n) {
            Frames(1);
            if (!Grav(id)->ShouldFall()) return n;
        }
        return -1;
    }
    float Y(const std::string& id) const { return Rt(id)->anchoredPosition().y; }
    float X(const std::string& id) const { return Rt(id)->anchoredPosition().x; }
};

TEST_F(PtdGroundTest, LandingSpeedDecidesTheBounce) {
    // Apple's bottom is 70 above the floor: it lands in its 10th frame at
    // 120 + 10 x 60 = 720 and stops there. Starting 55 higher it lands in
    // its 14th frame at 960: it bounces up at a third of that and settles
    // back at the landing height, one frame after coming to rest.
    struct Case {
        float startY;
        int landingFrame;
        float landingSpeed;
        bool bounces;
    };
    const Case cases[] = {{-560, 10, 720, false}, {-505, 14, 960, true}};
    for (const auto& c : cases) {
        Rt("Apple")->SetAnchoredPosition({-400, c.startY});
        Drop("Apple");
        EXPECT_FALSE(Obj("Apple")->IsInAction()) << "free to be grabbed while falling";
        EXPECT_TRUE(Grav("Apple")->ShouldFall());
        int frame = 1;  // the release frame
        while (!Grav("Apple")->BeganLanded() && frame < 100) {
            Frames(1);
            ++frame;
        }
        EXPECT_EQ(frame, c.landingFrame) << c.startY;
        const float landedY = Y("Apple");
        const float fallen = 2.0f * float(frame) + float(frame * (frame + 1)) / 2.0f;  // sum of (120 + 60k) / 60
        EXPECT_NEAR(landedY, c.startY - fallen, 1e-3f);
        EXPECT_EQ(Grav("Apple")->IsBouncing(), c.bounces) << c.startY;
        if (c.bounces) {
            EXPECT_FLOAT_EQ(Grav("Apple")->Speed(), -c.landingSpeed / 3) << "rises at a third of the landing speed";
            Frames(1);
            EXPECT_GT(Y("Apple"), landedY) << "it rises";
        }
        const int settle = SettleFrames("Apple");
        ASSERT_GT(settle, 0);
        EXPECT_LE(settle, c.bounces ? 30 : 1);
        EXPECT_FLOAT_EQ(Y("Apple"), landedY) << "rests at the landing height";
        EXPECT_FALSE(Obj("Apple")->IsInAction());
        EXPECT_FALSE(Grav("Apple")->BeganLanded());
        EXPECT_FLOAT_EQ(Grav("Apple")->Speed(), 120) << "the next fall starts afresh";
    }
    EXPECT_EQ(Mechanic<PtdGroundController>()->Gravityables().size(), 1u) << "a landed faller stays listed";
}

TEST_F(PtdGroundTest, PartlyBelowTheCanvasItRisesToTenAboveTheBottom) {
    Drop("Sinker");
    while (!Grav("Sinker")->BeganLanded()) Frames(1);
    EXPECT_LE(Grav("Sinker")->Speed(), -500.0f);
    EXPECT_FLOAT_EQ(Grav("Sinker")->RestY(), -960 + 50 + 10);
    ASSERT_GT(SettleFrames("Sinker", 120), 0);
    EXPECT_FLOAT_EQ(Y("Sinker"), -900) << "its lower edge 10 above the canvas bottom";
}

TEST_F(PtdGroundTest, AFallThatMeetsNoGroundEndsBelowTheCanvasAndComesBack) {
    Drop("Faller");
    const int frames = SettleFrames("Faller", 600);
    ASSERT_GT(frames, 0) << "the fall ends";
    EXPECT_FLOAT_EQ(Y("Faller"), -900);
    EXPECT_FALSE(Obj("Faller")->IsInAction());
}

TEST_F(PtdGroundTest, UnderAVerticallyOffsetParentTheCanvasIsJudgedFromTheRoot) {
    // Sunk, 500 down through its parent, meets no ground: it ends 10 above
    // the canvas bottom. Perched, 500 up through its parent, lands on the
    // floor's top and rests there.
    const struct {
        const char* id;
        float restMin, restMax;  // root y at rest
    } cases[] = {{"Sunk", -900, -900}, {"Perched", -680 + 50 - 40, -680 + 50}};
    for (const auto& c : cases) {
        const float offset = Quorvin::RectTransformExtensions::OffsetToRoot(Rt(c.id)).y;
        ASSERT_NE(offset, 0.0f) << c.id;
        Drop(c.id);
        ASSERT_GT(SettleFrames(c.id, 600), 0) << c.id << ": the fall ends";
        EXPECT_EQ(Quorvin::RectTransformExtensions::OffsetToRoot(Rt(c.id)).y, offset) << c.id << ": same parent";
        EXPECT_GE(RootY(c.id), c.restMin) << c.id;
        EXPECT_LE(RootY(c.id), c.restMax) << c.id;
        EXPECT_FALSE(Obj(c.id)->IsInAction()) << c.id;
    }
}

TEST_F(PtdGroundTest, PartlyBeyondASideItIsPushedBackAndLandsOnlyWhenInside) {
    // Edge rests 30 beyond the left side; Offset as far, on the shelf,
    // through the offset of its plain parent, with a positive x of its own.
    for (const char* id : {"Edge", "Offset"}) {
        const float startX = X(id);
        Drop(id);
        while (!Grav(id)->BeganLanded()) Frames(1);
        int pushed = 0;
        float lastX = X(id);
        while (Grav(id)->ShouldFall() && pushed < 60) {
            Frames(1);
            if (!Grav(id)->ShouldFall()) break;
            EXPECT_NEAR(X(id) - lastX, 350.0f / 60.0f, 1e-3f) << id << ": towards the centre at 350 per second";
            lastX = X(id);
            ++pushed;
        }
        EXPECT_EQ(pushed, 6) << id;
        EXPECT_NEAR(X(id) - startX, 6 * 350.0f / 60.0f, 1e-3f) << id;
        const float rootX = Quorvin::RectTransformExtensions::RectAgainstRoot(Rt(id)).x;
        EXPECT_GE(rootX, -540.0f + 50.0f) << id << ": wholly inside";
        EXPECT_LT(rootX, -540.0f + 50.0f + 350.0f / 60.0f) << id << ": and no further";
    }
}

TEST_F(PtdGroundTest, TheGroundAreaCanBeAStripMadeAtStart) {
    PtdGravityable* tall = Grav("Tall");
    ASSERT_NE(tall->GroundArea(), Rt("Tall"));
    EXPECT_EQ(tall->GroundArea()->gameObject()->name(), "feet");
    Drop("Tall");
    ASSERT_GT(SettleFrames("Tall"), 0);
    // The strip along its top (40 to 50 above its centre) touches the floor's top.
    EXPECT_LE(Y("Tall") + 40, -680.0f);
    EXPECT_GT(Y("Tall") + 40, -700.0f);
}

TEST_F(PtdGroundTest, AGrabStopsTheFallAndTheNextStartsAfresh) {
    const Vector2 start = ScreenPos(Rt("Apple"));
    Drag(start, start + Vector2{0, 20});
    Frames(5);
    ASSERT_TRUE(Grav("Apple")->ShouldFall());
    EXPECT_GT(Grav("Apple")->Speed(), 120);
    // Grabbed again mid-fall and held still: it stays under the finger.
    const Vector2 now = ScreenPos(Rt("Apple"));
    Drag(now, now + Vector2{0, 20}, /*hold=*/true);
    EXPECT_FALSE(Grav("Apple")->ShouldFall());
    EXPECT_FLOAT_EQ(Grav("Apple")->Speed(), 120);
    const float held = Y("Apple");
    Frames(10);
    EXPECT_FLOAT_EQ(Y("Apple"), held);
    // Let go: the fall starts again at the initial speed, 180 x dt in the
    // release frame.
    Release(now + Vector2{0, 20});
    EXPECT_NEAR(Y("Apple"), held - 3.0f, 1e-3f);
    EXPECT_GT(SettleFrames("Apple"), 0);
}

TEST_F(PtdGroundTest, ACollisionEndsTheFallAndALandingEndsThePendingChecks) {
    Journal().clear();
    DragObject("Pear", ScreenPos(Rt("Pear")) + Vector2{0, 30});
    // Pear falls onto Basket, on its way to the floor: the trigger fires and
    // the fall stops there.
    int frames = 0;
    while (Grav("Pear")->ShouldFall() && frames < 60) {
        Frames(1);
        ++frames;
    }
    EXPECT_LT(frames, 60);
    EXPECT_FALSE(Grav("Pear")->ShouldFall());
    EXPECT_GT(Y("Pear"), -200.0f) << "stopped at the basket, far above the floor";
    EXPECT_EQ(JournalOf("Heard:basket:ev_basket:Internal").size(), 1u);
    EXPECT_EQ(Mechanic<PtdGroundController>()->Gravityables().size(), 0u) << "taken out by the collision";
    EXPECT_TRUE(Mechanic<PtdCollisionController>()->Tasks().empty());

    // Apple touches nothing on its way: its pending check ends with the landing.
    DragObject("Apple", ScreenPos(Rt("Apple")) + Vector2{0, 30});
    EXPECT_EQ(Mechanic<PtdCollisionController>()->Tasks().size(), 1u);
    ASSERT_GT(SettleFrames("Apple"), 0);
    EXPECT_TRUE(Mechanic<PtdCollisionController>()->Tasks().empty());
}

}  // namespace
