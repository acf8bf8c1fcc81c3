// Drawing trails, stamps and paths in a scene read from scenes/PtdDraw.json,
// through the real event system and frame loop: a dragged tool leaves one
// dot a frame on the surfaces under its tip, never two at one spot, up to
// the surface's capacity (then the last dot follows, or the first comes
// again); surfaces are measured as drawn; taps stamp copies that a flush
// clears, at most 200 of them; children follow a path at its speed.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/Image.h"
#include "platform/Log.h"
#include "pretend/PtdMechanicsFixture.h"
#include "pretend/mechanics/PtdCanvas.h"
#include "pretend/mechanics/PtdDrawingController.h"
#include "pretend/mechanics/PtdMovable.h"
#include "pretend/mechanics/PtdRenderer.h"

namespace {

using namespace ptdtest;
using platform::Vector2;

class PtdDrawTest : public PtdMechanicsTest {
protected:
    void SetUp() override {
        PtdMechanicsTest::SetUp();
        platform::LogCapture log;
        Launch("PtdDraw");
        m_startLog = log.Lines();
    }
    std::vector<Vector2> ShownDots(const std::string& id) const {
        std::vector<Vector2> out;
        for (const auto& d : Comp<PtdCanvas>(id)->Renderers())
            if (d->gameObject()->activeSelf()) out.push_back(d->transform()->position());
        return out;
    }
    // Presses the pen, moves its tip through `tips` (screen points, one
    // frame each) and, unless `hold`, lets go.
    void DrawThrough(const std::vector<Vector2>& tips, bool hold = false) {
        const Vector2 grab = ScreenPos(Rt("Pen"));
        const Vector2 tipOffset = ScreenPos(Rt("Pen")->Find("Tip")) - grab;
        platform::Input::PushPointer(0, platform::PointerAction::Down, grab);
        Frames(1);
        // Past the drag threshold first, away from every surface.
        platform::Input::PushPointer(0, platform::PointerAction::Move, grab + Vector2{0, -20});
        Frames(1);
        Vector2 at = grab;
        for (const Vector2& tip : tips) {
            at = tip - tipOffset;
            platform::Input::PushPointer(0, platform::PointerAction::Move, at);
            Frames(1);
        }
        if (!hold) Release(at);
    }
    std::vector<platform::LogCapture::Line> m_startLog;
};

TEST_F(PtdDrawTest, ATrailLeavesDotsUpToItsCapacityThenTheLastFollows) {
    auto* paper = Comp<PtdCanvas>("Paper");
    ASSERT_EQ(paper->Renderers().size(), 3u) << "the template and two copies";
    EXPECT_EQ(paper->Renderers()[0]->gameObject()->name(), "Dot");
    EXPECT_EQ(paper->Renderers()[2]->gameObject()->name(), "Dot");
    EXPECT_TRUE(ShownDots("Paper").empty()) << "hidden until drawn";

    // Across Paper (screen y 1460 to 1660) at y 1500.
    DrawThrough({{400, 1500}, {450, 1500}, {500, 1500}, {550, 1500}, {600, 1500}});
    std::vector<Vector2> dots = ShownDots("Paper");
    ASSERT_EQ(dots.size(), 3u);
    EXPECT_EQ(paper->CurIdx(), 3);
    // The first two stay where they were drawn; the third followed the tip.
    EXPECT_EQ(paper->Renderers()[0]->transform()->position(), (Vector2{400, 1500}));
    EXPECT_EQ(paper->Renderers()[1]->transform()->position(), (Vector2{450, 1500}));
    EXPECT_EQ(paper->Renderers()[2]->transform()->position(), (Vector2{600, 1500}));
    EXPECT_EQ(paper->Renderers()[0]->transform()->rect().size(), (Vector2{8, 8}));
    EXPECT_EQ(paper->Renderers()[0]->color, (platform::Color{1, 0, 0, 1}));
    EXPECT_TRUE(ShownDots("Board").empty()) << "not under the tip";
    EXPECT_EQ(Mechanic<PtdDrawingController>()->Drawer(), nullptr) << "let go with the drag";
    // Back to a clean surface when its object respawns.
    paper->Reinit();
    EXPECT_TRUE(ShownDots("Paper").empty());
    EXPECT_EQ(paper->CurIdx(), 0);
}

TEST_F(PtdDrawTest, ARecyclingSurfaceStartsAgainAndNoTwoDotsShareASpot) {
    auto* board = Comp<PtdCanvas>("Board");
    // Across Board (screen y 1160 to 1360), holding still twice at 400.
    DrawThrough({{400, 1200}, {400, 1200}, {400, 1200}, {450, 1200}, {500, 1200}, {550, 1200}});
    EXPECT_EQ(board->Renderers()[0]->transform()->position(), (Vector2{550, 1200})) << "the fourth dot reused the first";
    EXPECT_EQ(board->Renderers()[1]->transform()->position(), (Vector2{450, 1200}));
    EXPECT_EQ(board->Renderers()[2]->transform()->position(), (Vector2{500, 1200}));
    EXPECT_EQ(board->CurIdx(), 1);
    // Empty lies under the same spots: it has no dots and drew nothing.
    EXPECT_TRUE(Comp<PtdCanvas>("Empty")->Renderers().empty());
    int emptyLines = 0;
    for (const auto& l : m_startLog) emptyLines += l.text.find("drawing canvas Empty") != std::string::npos;
    EXPECT_EQ(emptyLines, 1);
}

TEST_F(PtdDrawTest, OnlyAHeldToolDrawsAndSurfacesCountAsDrawn) {
    // Small is 600 wide, drawn at half size (screen x 390 to 690): a tip at
    // 750 lies outside what is seen.
    DrawThrough({{750, 960}, {650, 960}});
    std::vector<Vector2> dots = ShownDots("Small");
    ASSERT_EQ(dots.size(), 1u);
    EXPECT_EQ(dots[0], (Vector2{650, 960}));

    // A tool that is not held draws nothing, nor does a drag without one.
    Rt("Pen")->SetAnchoredPosition({0, 660});
    Frames(3);
    EXPECT_TRUE(ShownDots("Paper").empty());
    DragObject("Crayon", {540, 1560});
    EXPECT_EQ(Mechanic<PtdDrawingController>()->Drawer(), nullptr);
    EXPECT_TRUE(ShownDots("Paper").empty());
}

TEST_F(PtdDrawTest, TapsStampCopiesThatAFlushClears) {
    auto* stamper = Comp<PtdRenderer>("Stamper");
    EXPECT_FALSE(m_runtime->ActiveScene()->Find("Canvas/Root/Main/Stamper/Stamp")->activeSelf()) << "the template is hidden";
    Journal().clear();
    const Vector2 taps[] = {{800, 700}, {900, 620}};
    for (const Vector2& t : taps) {
        platform::Input::PushPointer(0, platform::PointerAction::Down, t);
        Frames(1);
        Release(t);
    }
    ASSERT_EQ(stamper->ShowingCount(), 2u);
    platform::GameObject* stamps = m_runtime->ActiveScene()->Find("Canvas/Root/Main/Stamper/Stamps");
    ASSERT_EQ(stamps->childCount(), 2);
    EXPECT_EQ(stamps->GetChild(0)->name(), "Stamp") << "the template is the first stamp";
    EXPECT_EQ(stamps->GetChild(1)->name(), "renderer");
    for (int i = 0; i < 2; ++i) {
        EXPECT_EQ(stamps->GetChild(i)->transform()->position(), taps[i]);
        EXPECT_TRUE(stamps->GetChild(i)->activeSelf());
    }
    EXPECT_EQ(JournalOf("Heard:stamper:ev_stamped:Internal").size(), 2u);

    Rec("clearer")->BroadcastEvent(BaseSenderEv("c", "ev_clear"));
    EXPECT_EQ(stamper->ShowingCount(), 0u);
    EXPECT_EQ(stamper->FreeCount(), 2u);
    EXPECT_FALSE(stamps->GetChild(0)->activeSelf());
    EXPECT_FALSE(stamps->GetChild(1)->activeSelf());

    // Beyond 200 stamps the oldest on show moves; no more are made.
    for (int i = 0; i < 205; ++i) stamper->OnTap(Vector2{700.0f + float(i), 600});
    EXPECT_EQ(stamper->ShowingCount(), 200u);
    EXPECT_EQ(stamps->childCount(), 200);
    int atNewest = 0;
    for (int i = 0; i < stamps->childCount(); ++i)
        atNewest += stamps->GetChild(i)->transform()->position() == Vector2{904, 600};
    EXPECT_EQ(atNewest, 1);
    int atOldest = 0;
    for (int i = 0; i < stamps->childCount(); ++i)
        atOldest += stamps->GetChild(i)->transform()->position() == Vector2{700, 600};
    EXPECT_EQ(atOldest, 0) << "the first stamp was moved on";
}

TEST_F(PtdDrawTest, ChildrenFollowThePathAtItsSpeed) {
    platform::RectTransform* car = m_runtime->ActiveScene()->Find("Canvas/Root/Main/Track/Car")->transform();
    platform::RectTransform* lcar = m_runtime->ActiveScene()->Find("Canvas/Root/Main/Loop/LCar")->transform();
    platform::RectTransform* scar = m_runtime->ActiveScene()->Find("Canvas/Root/Main/Stuck/SCar")->transform();
    // The first frame built the units; from the next, 0.5 segment lengths
    // (100 units) per second.
    Frames(60);
    EXPECT_NEAR(car->anchoredPosition().x, -200, 0.01);
    EXPECT_NEAR(car->anchoredPosition().y, -800, 0.01);
    Frames(90);  // 1.5 s more: the first segment ends at 2 s, then up the second
    EXPECT_NEAR(car->anchoredPosition().x, -100, 0.01);
    EXPECT_NEAR(car->anchoredPosition().y, -750, 2.0);
    Frames(120);
    EXPECT_EQ(car->anchoredPosition(), (Vector2{-100, -600})) << "it stays at the end";
    // Looping: one segment a second, then over again from its start.
    EXPECT_GE(lcar->anchoredPosition().x, 200.0f);
    EXPECT_LT(lcar->anchoredPosition().x, 400.0f);
    EXPECT_EQ(scar->anchoredPosition(), (Vector2{0, -900})) << "one point: no path";
    int stuckLines = 0;
    for (const auto& l : m_startLog) stuckLines += l.text.find("movable Stuck") != std::string::npos;
    EXPECT_EQ(stuckLines, 1);

    // A new child restarts every child's walk from where it stands.
    Frames(1);
    const Vector2 before = lcar->anchoredPosition();
    platform::GameObject* extra = m_runtime->ActiveScene()->CreateObject("Extra", lcar->parent()->gameObject());
    extra->transform()->SetAnchoredPosition({300, -800});
    Frames(1);
    EXPECT_EQ(lcar->anchoredPosition(), before) << "nothing moves in the rebuilding frame";
    EXPECT_EQ(Comp<PtdMovable>("Loop")->Units().size(), 2u);
    Frames(20);
    EXPECT_NEAR(extra->transform()->anchoredPosition().x, 300 + 200.0f / 3, 0.05)
        << "from 300, a third of a segment in a third of a second";
}

}  // namespace
