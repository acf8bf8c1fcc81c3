// Depth sorting in a scene read from scenes/PtdLayers.json: free objects
// move into the layer group and are ordered by the bottoms of their layer
// areas, the lowest in front; an object with a logical parent keeps its
// place; an object reported by another mechanic (a collision after a drag)
// is sorted into its place once it is no longer busy.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "pretend/PtdMechanicsFixture.h"
#include "pretend/mechanics/PtdLayerController.h"
#include "pretend/mechanics/PtdLayerable.h"

namespace {

using namespace ptdtest;
using platform::Vector2;

class PtdLayersTest : public PtdMechanicsTest {
protected:
    void SetUp() override {
        PtdMechanicsTest::SetUp();
        Launch("PtdLayers");
    }
    std::vector<std::string> Children(const std::string& path) const {
        std::vector<std::string> out;
        platform::GameObject* g = m_runtime->ActiveScene()->Find(path);
        for (int i = 0; g && i < g->childCount(); ++i) out.push_back(g->GetChild(i)->name());
        return out;
    }
};

TEST_F(PtdLayersTest, FreeObjectsAreOrderedByTheBottomsOfTheirLayerAreas) {
    struct Case {
        const char* id;
        float pivot;
    };
    const Case cases[] = {{"Low", -100}, {"Mid", 0}, {"High", 50}, {"Holder", 150}, {"Mover", 350}};
    for (const auto& c : cases) EXPECT_FLOAT_EQ(Comp<PtdLayerable>(c.id)->Pivot(), c.pivot) << c.id;

    // Drawn back to front: the lowest bottom last, in front.
    EXPECT_EQ(Children("Canvas/Root/Layers"), (std::vector<std::string>{"Mover", "Holder", "High", "Mid", "Low"}));
    EXPECT_EQ(Children("Canvas/Root/Main"), (std::vector<std::string>{"Mat"}));
    // Moved keeping the anchored values.
    EXPECT_EQ(Rt("High")->anchoredPosition(), (Vector2{300, 100}));
    // Kid belongs to Holder: it stays where it is, though it is the lowest.
    EXPECT_EQ(Obj("Kid")->Parent(), Obj("Holder"));
    EXPECT_EQ(Rt("Kid")->parent(), Rt("Holder"));
    EXPECT_EQ(Rt("Kid")->GetSiblingIndex(), 0);
}

TEST_F(PtdLayersTest, AnObjectThatCameToRestTakesItsDepthOnceItIsFree) {
    // Dropped where nothing is reported: it stays under the main root.
    DragObject("Mover", Vector2{840, 1260});
    EXPECT_EQ(Rt("Mover")->parent()->gameObject()->name(), "Root");
    // Dragged onto Mat: the collision is reported, and the layer mechanic
    // moves Mover from the main root into the group, in front of the rest.
    DragObject("Mover", Vector2{840, 660});
    EXPECT_EQ(Rt("Mover")->parent()->gameObject()->name(), "Layers");
    EXPECT_EQ(Children("Canvas/Root/Layers"), (std::vector<std::string>{"Holder", "High", "Mid", "Low", "Mover"}));

    // A report about a busy object waits; a later report replaces it.
    PtdLayerController* layers = Mechanic<PtdLayerController>();
    Rt("High")->SetAnchoredPosition({300, -800});
    Obj("High")->SetIsInAction(true);
    Controller()->OnComponentProcessed(nullptr, Comp<PtdLayerable>("High"));
    Frames(2);
    EXPECT_EQ(layers->ProcessedComponent(), Comp<PtdLayerable>("High"));
    EXPECT_EQ(Children("Canvas/Root/Layers").back(), "Mover");
    Obj("High")->SetIsInAction(false);
    Frames(1);
    EXPECT_EQ(layers->ProcessedComponent(), nullptr);
    EXPECT_EQ(Children("Canvas/Root/Layers"), (std::vector<std::string>{"Holder", "Mid", "Low", "Mover", "High"}));
}

}  // namespace
