// Destroyers and respawn in a scene read from scenes/PtdDestroy.json,
// driven by drags through the real event system and frame loop: the
// swallow animation and the destroyed event, the respawn that re-inits
// every component and grows the object back, respawn positions and
// tweens, destroy tweens (also one that names nothing), objects that stay
// destroyed, and a destroyer that is itself the dropped object.
#include <gtest/gtest.h>

#include <string>

#include "core/RectTransformExtensions.h"
#include "pretend/PtdMechanicsFixture.h"
#include "pretend/mechanics/PtdDestroyer.h"
#include "pretend/mechanics/PtdGravityable.h"
#include "pretend/mechanics/PtdRespawnable.h"

namespace {

using namespace ptdtest;
using platform::Vector2;
namespace RTE = Quorvin::RectTransformExtensions;

class PtdDestroyTest : public PtdMechanicsTest {
protected:
    void SetUp() override {
        PtdMechanicsTest::SetUp();
        Launch("PtdDestroy");
    }
    void DropInBin(const std::string& id) { DragObject(id, ScreenPos(Rt("Bin"))); }
    Vector2 Scale(const std::string& id) const { return RTE::Scale(Rt(id)); }
    int Count(const std::string& line) const { return static_cast<int>(JournalOf(line).size()); }
};

TEST_F(PtdDestroyTest, ADroppedObjectIsSwallowedThenGrowsBackWhereItStarted) {
    Rec("bin")->BroadcastEvent(BaseSenderEv("x", "wake"));
    ASSERT_TRUE(Rec("toy")->IsActive());
    Journal().clear();
    DropInBin("Toy");
    // Taken under the destroyer at once, busy while it shrinks.
    EXPECT_EQ(Rt("Toy")->parent(), Rt("Bin"));
    EXPECT_TRUE(Obj("Toy")->IsInAction());
    EXPECT_FALSE(Obj("Toy")->IsDestroyed());
    EXPECT_FALSE(Comp<PtdGravityable>("Toy")->ShouldFall()) << "the collision took it over";
    Frames(8);
    EXPECT_GT(Scale("Toy").x, 0.0f);
    EXPECT_LT(Scale("Toy").x, 1.0f);
    int frames = 9;  // the drop frame and those eight
    while (!Obj("Toy")->IsDestroyed() && frames < 60) {
        Frames(1);
        ++frames;
    }
    EXPECT_EQ(frames, 19) << "0.3 s: 18 frames of 1/60 s after the drop frame's first step";
    EXPECT_FALSE(Obj("Toy")->IsInAction());
    EXPECT_EQ(Scale("Toy"), (Vector2{0, 0}));
    EXPECT_EQ(Rt("Toy")->anchoredPosition(), (Vector2{0, 100})) << "0.5 of the bin's 200, above its centre";
    EXPECT_EQ(Count("Heard:bin:ev_destroyed:Internal"), 1);

    // The next frame it is not busy: every component returns to its start
    // and the object goes back under Shelf, behind Book, at nothing.
    EXPECT_EQ(Count("Reinit:toy"), 0);
    Frames(1);
    EXPECT_EQ(Count("Reinit:toy"), 1);
    EXPECT_FALSE(Rec("toy")->IsActive()) << "back to its authored state";
    EXPECT_EQ(Rt("Toy")->parent()->gameObject()->name(), "Shelf");
    EXPECT_EQ(Rt("Toy")->GetSiblingIndex(), 0);
    EXPECT_EQ(Rt("Toy")->anchoredPosition(), (Vector2{0, 0}));
    EXPECT_EQ(Scale("Toy"), (Vector2{0, 0}));
    EXPECT_TRUE(Obj("Toy")->IsDestroyed()) << "destroyed until it has grown back";

    // Invisible for 1.5 s, then full size in 0.5 s with a bounce.
    Frames(88);
    EXPECT_EQ(Scale("Toy"), (Vector2{0, 0}));
    Frames(4);
    EXPECT_GT(Scale("Toy").x, 0.0f);
    Frames(26);
    EXPECT_TRUE(Obj("Toy")->IsDestroyed());
    Frames(4);
    EXPECT_FALSE(Obj("Toy")->IsDestroyed()) << "alive again";
    EXPECT_EQ(Scale("Toy"), (Vector2{1, 1}));
    EXPECT_FALSE(Comp<PtdRespawnable>("Toy")->HasRespawned());
    EXPECT_EQ(Count("Reinit:toy"), 1);
}

TEST_F(PtdDestroyTest, ARespawnPositionAndTweenAreUsedWhenSet) {
    DropInBin("Ball");
    Frames(20);
    ASSERT_TRUE(Obj("Ball")->IsDestroyed());
    Frames(1);
    EXPECT_EQ(Rt("Ball")->anchoredPosition(), (Vector2{-100, -600}));
    EXPECT_EQ(Rt("Ball")->parent()->gameObject()->name(), "Main");
    EXPECT_TRUE(Obj("Ball")->Tweener().IsTweenPlaying("tw_hello"));
    Frames(50);  // 0.6 s, then 0.2 s
    EXPECT_FALSE(Obj("Ball")->IsDestroyed());
}

TEST_F(PtdDestroyTest, DestroyTweensAndObjectsThatStayDestroyed) {
    Journal().clear();
    DropInBin("Cake");
    EXPECT_TRUE(Obj("Cake")->Tweener().IsTweenPlaying("tw_vanish"));
    Frames(13);
    EXPECT_TRUE(Obj("Cake")->IsDestroyed());
    EXPECT_EQ(Count("Heard:bin:ev_vanished:Internal"), 1);

    // A tween id that names nothing: destroyed at the destroyer's next
    // update (in the frame of the drop, after the mechanics), as it is.
    DropInBin("Rock");
    EXPECT_TRUE(Obj("Rock")->IsDestroyed());
    EXPECT_EQ(Scale("Rock"), (Vector2{1, 1}));
    EXPECT_EQ(Count("Heard:bin:ev_gone:Internal"), 1);

    // Without a respawnable both stay destroyed.
    Frames(200);
    EXPECT_TRUE(Obj("Cake")->IsDestroyed());
    EXPECT_TRUE(Obj("Rock")->IsDestroyed());
}

TEST_F(PtdDestroyTest, ADestroyerDroppedOntoSomethingDoesNotSwallowItself) {
    Journal().clear();
    platform::RectTransform* parentBefore = nullptr;
    DragObject("Muncher", ScreenPos(Rt("Ball")));
    parentBefore = Rt("Muncher")->parent();
    Frames(30);
    EXPECT_FALSE(Obj("Muncher")->IsDestroyed());
    EXPECT_FALSE(Obj("Muncher")->IsInAction());
    EXPECT_EQ(Rt("Muncher")->parent(), parentBefore);
    EXPECT_EQ(Scale("Muncher"), (Vector2{1, 1}));
    EXPECT_FALSE(Obj("Ball")->IsDestroyed());
    EXPECT_EQ(Count("Heard:ball:ev_munch:Internal"), 1) << "the trigger did fire";
}

}  // namespace
