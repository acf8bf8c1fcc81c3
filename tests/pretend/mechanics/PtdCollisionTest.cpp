// Collisions in a scene read from scenes/PtdCollision.json, driven by drags
// through the real event system and frame loop: a drop onto a matching area
// fires the dropped object's trigger (straight to the other object, then
// broadcast) and a drop beside it does not; a held object is not tested;
// the pattern table; candidate order; stuck pairs, hidden objects, repeated
// drops; runtime areas and the parent areas of loaded objects.
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "pretend/PtdMechanicsFixture.h"
#include "pretend/mechanics/PtdCollider.h"
#include "pretend/mechanics/PtdCollisionController.h"
#include "pretend/mechanics/PtdLayerController.h"
#include "pretend/objects/SaveKeys.h"

namespace {

using namespace ptdtest;
using platform::Vector2;
using Quorvin::ComparisonType;

class PtdCollisionTest : public PtdMechanicsTest {
protected:
    void SetUp() override {
        PtdMechanicsTest::SetUp();
        Launch("PtdCollision");
    }
    // "<tag>:<scope>" of each time the event was heard, in order.
    static std::vector<std::string> Heard(const std::string& eventId) {
        std::vector<std::string> out;
        for (const auto& line : JournalOf("Heard:")) {
            auto a = line.find(':', 6), b = line.rfind(':');
            if (line.substr(a + 1, b - a - 1) == eventId) out.push_back(line.substr(6, a - 6) + ":" + line.substr(b + 1));
        }
        return out;
    }
    PtdCollisionController* Collision() const { return Mechanic<PtdCollisionController>(); }
    // Screen point of an anchored position under Main (the canvas centre is 540, 960).
    static Vector2 At(Vector2 anchored) { return anchored + Vector2{540, 960}; }
};

TEST_F(PtdCollisionTest, ADropOntoAMatchingAreaFiresTheDroppedObjectsTrigger) {
    Journal().clear();
    DragObject("Box", At({300, 0}));
    // The release frame runs the check: Box's trigger (box* + lid, LID in
    // another case) fires. The other object hears it directly first, then
    // everyone hears the broadcast from Box; Jar's trigger for the same
    // pair is never asked.
    std::vector<std::string> heard = Heard("ev_boxlid");
    ASSERT_FALSE(heard.empty());
    EXPECT_EQ(heard.front(), "jar:Internal");
    EXPECT_EQ(std::count(heard.begin(), heard.end(), "box:Internal"), 1);
    EXPECT_EQ(std::count(heard.begin(), heard.end(), "jar:Global"), 1);
    EXPECT_EQ(std::count(heard.begin(), heard.end(), "cup:Global"), 1);
    EXPECT_TRUE(Heard("ev_jarbox").empty());
    EXPECT_TRUE(Collision()->Tasks().empty()) << "a task that hit is dropped";

    Journal().clear();
    Frames(3);
    EXPECT_TRUE(Heard("ev_boxlid").empty()) << "fires once";
}

TEST_F(PtdCollisionTest, ADropBesideTheAreaFiresNothingAndStaysPending) {
    Journal().clear();
    DragObject("Box", At({0, 0}));
    Frames(5);
    EXPECT_TRUE(Heard("ev_boxlid").empty());
    EXPECT_TRUE(Heard("ev_cup").empty());
    ASSERT_EQ(Collision()->Tasks().size(), 1u);

    // Dropped again, far above Jar: the new drop replaces the pending task.
    DragObject("Box", At({300, 300}));
    ASSERT_EQ(Collision()->Tasks().size(), 1u);
    const auto& candidates = Collision()->Tasks()[0]->CheckedColliders();
    // Jar (300 below) and Cup (300 above) overlap it horizontally: both are
    // candidates; neither area touches Box yet.
    ASSERT_EQ(candidates.size(), 2u);
    Frames(2);
    EXPECT_TRUE(Heard("ev_cup").empty());
    // The candidates are tested at their current positions: Box moved into
    // Cup's area fires on the next frame.
    Rt("Box")->SetAnchoredPosition({300, 560});
    Frames(1);
    EXPECT_EQ(Heard("ev_cup").size(), 1u + 4u) << "direct, then the broadcast to the four recorders";
    EXPECT_TRUE(Collision()->Tasks().empty());
}

TEST_F(PtdCollisionTest, AHeldObjectIsNotTestedUntilReleased) {
    DragObject("Box", At({0, 0}));  // a pending task
    ASSERT_EQ(Collision()->Tasks().size(), 1u);
    Journal().clear();
    DragObject("Box", At({300, 0}), /*hold=*/true);
    Frames(4);
    EXPECT_TRUE(Obj("Box")->IsInAction());
    EXPECT_TRUE(Heard("ev_boxlid").empty()) << "busy: the pending task waits, though Box lies on Jar";
    Release(At({300, 0}));
    EXPECT_FALSE(Heard("ev_boxlid").empty());
}

TEST_F(PtdCollisionTest, ADropReportedAfterTheCollisionPassIsCheckedOnTheNextFrame) {
    Rt("Box")->SetAnchoredPosition({300, 0});  // on Jar
    Comp<PtdTestDropper>("Box")->m_armed = true;
    Journal().clear();
    Frames(1);
    EXPECT_EQ(Collision()->Tasks().size(), 1u) << "made during the objects' updates";
    EXPECT_TRUE(Heard("ev_boxlid").empty());
    Frames(1);
    EXPECT_FALSE(Heard("ev_boxlid").empty());
}

TEST_F(PtdCollisionTest, TriggerPatternsCompareTheDroppedAreaFirst) {
    // Each row: the trigger's patterns and the pair's area ids.
    struct Case {
        const char* colliderId;
        ComparisonType cmpCollider;
        const char* otherId;
        ComparisonType cmpOther;
        const char* dropped;
        const char* touched;
        bool fires;
    };
    const Case cases[] = {
        {"box", ComparisonType::StartsWith, "lid", ComparisonType::Match, "box_top", "LID", true},
        {"box", ComparisonType::StartsWith, "lid", ComparisonType::Match, "LID", "box_top", false},
        {"box", ComparisonType::StartsWith, "lid", ComparisonType::Match, "Box_top", "lid", false},  // ordinal
        {"top", ComparisonType::EndsWith, "i", ComparisonType::Contain, "box_top", "lid", true},
        {"box_top", ComparisonType::NotEqual, "lid", ComparisonType::Match, "box_top", "lid", false},
        {"box_top", static_cast<ComparisonType>(9), "lid", ComparisonType::Match, "box_top", "lid", false},
    };
    for (const auto& c : cases) {
        CollisionData trigger(c.colliderId, c.otherId);
        trigger.m_comparisonCollider = c.cmpCollider;
        trigger.m_comparisonOther = c.cmpOther;
        EXPECT_EQ(trigger.Matches(c.dropped, c.touched), c.fires) << c.dropped << " on " << c.touched;
    }

    // Dropping Jar onto Box is the reversed pair (LID, box_top): neither
    // object's trigger fires.
    Journal().clear();
    DragObject("Jar", At({-300, 0}));
    Frames(2);
    EXPECT_TRUE(Heard("ev_boxlid").empty());
    EXPECT_TRUE(Heard("ev_jarbox").empty());
    EXPECT_EQ(Collision()->Tasks().size(), 1u);
}

TEST_F(PtdCollisionTest, NearCandidatesComeFirstTheLastFoundAhead) {
    PtdGameController* gc = Controller();
    gc->ProcessComponentInteraction(Obj("Probe"));
    ASSERT_EQ(Collision()->Tasks().size(), 1u);
    std::vector<std::string> order;
    for (const auto& c : Collision()->Tasks()[0]->CheckedColliders()) order.push_back(c->Owner()->ObjectId());
    // N1 and N2 are nearer than 100: N2, found after N1, comes first. The
    // far ones overlap only horizontally and follow in retention order.
    EXPECT_EQ(order, (std::vector<std::string>{"N2", "N1", "PotA", "PotB", "Far1"}));
}

TEST_F(PtdCollisionTest, StuckPairsHiddenObjectsAndRepeatedDrops) {
    PtdGameController* gc = Controller();
    // PotA and PotB overlap and both belong to Shelf: they never collide.
    ASSERT_EQ(Obj("PotA")->Parent(), Obj("Shelf"));
    Journal().clear();
    gc->ProcessComponentInteraction(Obj("PotA"));
    Frames(2);
    EXPECT_TRUE(Heard("ev_pots").empty());
    // Once PotA is free, the same pair fires.
    Obj("PotA")->SetParent(nullptr);
    Frames(1);
    EXPECT_FALSE(Heard("ev_pots").empty());

    // A hidden object's area (Hidden has a "lid") is not hit, nor is a
    // destroyed one's.
    Journal().clear();
    DragObject("Box", At({-300, -400}));
    Frames(1);
    EXPECT_TRUE(Heard("ev_boxlid").empty());
    Obj("Jar")->SetIsDestroyed(true);
    DragObject("Box", At({300, 0}));
    Frames(1);
    EXPECT_TRUE(Heard("ev_boxlid").empty());
    EXPECT_EQ(Collision()->Tasks().size(), 1u) << "each drop replaced the last";
    // Jar was left out when the task was made: it stays out.
    Obj("Jar")->SetIsDestroyed(false);
    Frames(1);
    EXPECT_TRUE(Heard("ev_boxlid").empty());

    // A candidate switched off when the task was made counts once it is on.
    Journal().clear();
    Comp<PtdCollider>("Jar")->SetIsActive(false);
    gc->ProcessComponentInteraction(Obj("Box"));
    Frames(1);
    EXPECT_TRUE(Heard("ev_boxlid").empty());
    Comp<PtdCollider>("Jar")->SetIsActive(true);
    Frames(1);
    EXPECT_FALSE(Heard("ev_boxlid").empty());
}

TEST_F(PtdCollisionTest, ATaskEndsWhenAnotherMechanicFinishesWithTheObject) {
    DragObject("Box", At({0, 0}));
    DragObject("Jar", At({0, -300}));
    ASSERT_EQ(Collision()->Tasks().size(), 2u);
    Controller()->OnComponentProcessed(nullptr, Comp<PtdTestRecorder>("Box"));
    ASSERT_EQ(Collision()->Tasks().size(), 1u);
    EXPECT_EQ(Collision()->Tasks()[0]->Owner(), Obj("Jar"));
}

TEST_F(PtdCollisionTest, RuntimeAreasAndTheParentAreaOfALoadedObject) {
    auto* tall = Comp<PtdCollider>("Tall");
    ASSERT_EQ(tall->Colliders().size(), 1u);
    const ColliderData& foot = tall->Colliders()[0];
    EXPECT_EQ(foot.m_id, "foot");
    ASSERT_TRUE(foot.m_area);
    EXPECT_EQ(foot.m_area->gameObject()->name(), "foot");
    EXPECT_EQ(foot.m_area->parent(), Rt("Tall"));
    EXPECT_EQ(foot.m_area->rect().size(), (Vector2{100, 20}));
    EXPECT_EQ(foot.m_area->anchoredPosition(), (Vector2{0, -40}));
    EXPECT_EQ(RuntimeColliderData::GetAnchoredPos(AnchorType::Top, {100, 100}, {50, 30}), (Vector2{0, 35}));
    EXPECT_EQ(RuntimeColliderData::GetAnchoredPos(static_cast<AnchorType>(7), {100, 100}, {50, 30}), (Vector2{0, 0}));

    struct Case {
        const char* parent;
        const char* area;
        const char* expect;  // name of the provided area, or "" for none
    };
    const Case cases[] = {{"Tall", "foot", "foot"}, {"Tall", "nope", ""}, {"Box", "foot", ""}, {"Tall", nullptr, ""}};
    for (const auto& c : cases) {
        SaveObjectData rec("Sticker");
        rec.InsertPair(KVData(std::string(SaveKeys::Parent), c.parent));
        if (c.area) rec.InsertPair(KVData(std::string(SaveKeys::ColliderArea), c.area));
        auto got = Controller()->GetProviderData<ParentAreaData>(rec);
        EXPECT_EQ(got ? got->m_area->gameObject()->name() : std::string(), c.expect)
            << c.parent << "/" << (c.area ? c.area : "-");
    }
}

}  // namespace
