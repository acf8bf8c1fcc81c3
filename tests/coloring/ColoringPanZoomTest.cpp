// Panning clamps the canvas area to cover the visible area; pinching scales
// it between 1x and 8x around the fingers and blocks panning meanwhile.
#include <gtest/gtest.h>

#include "coloring/ColoringCanvasMoveController.h"
#include "coloring/ColoringCanvasSizeData.h"
#include "coloring/ColoringCanvasZoomController.h"
#include "coloring/ColoringLevel.h"
#include "coloring/ColoringToolPicker.h"
#include "platform/Canvas.h"
#include "platform/GameObject.h"
#include "platform/Input.h"
#include "platform/Log.h"
#include "platform/RectTransform.h"
#include "platform/Runtime.h"
#include "platform/Scene.h"

namespace {

using namespace Puddlefern::Coloring;
using platform::Input;
using platform::PointerAction;
using platform::Vector2;

// Fixture that builds a small live scene: an 800x600 canvas area on a 1000x1000 screen, with a
// level object joining the pan and zoom controllers. Swipes and moves are passed straight to the
// move controller, while pinches go through the global Input queue and take effect in Frame().
class PanZoomTest : public ::testing::Test {
protected:
    PanZoomTest() {
        runtime.NewEmptyScene("Test");
        runtime.SetScreenSize({1000, 1000});
        auto* scene = runtime.ActiveScene();
        platform::GameObject* canvas = scene->CreateObject("Canvas");
        auto* c = canvas->AddComponent<platform::Canvas>();
        (void)c;
        // At constant pixel size one canvas unit is one screen pixel, so the tests can compare
        // finger positions with canvas positions directly.
        canvas->AddComponent<platform::CanvasScaler>()->uiScaleMode = platform::CanvasScaler::ScaleMode::ConstantPixelSize;
        runtime.LayoutRootCanvases();
        area = scene->CreateObject("CanvasArea", canvas);
        area->transform()->SetSizeDelta({800, 600});
        surface = scene->CreateObject("Surface", canvas);
        surface->transform()->SetSizeDelta({1000, 1000});
        platform::GameObject* hub = scene->CreateObject("Level");
        level = hub->AddComponent<ColoringLevel>();
        move = surface->AddComponent<ColoringCanvasMoveController>();
        zoom = hub->AddComponent<ColoringCanvasZoomController>();
        // The level's references are filled in by hand, and before InitLevel, so that both
        // controllers are in place when it runs.
        level->m_mainCanvas = area->transform();
        level->m_canvasMoveController = move;
        level->m_canvasZoomController = zoom;
        platform::LogCapture quiet;  // the test level has no canvas or pickers
        level->InitLevel(nullptr);
        // Input is static and outlives the fixture, so it is cleared here and in the destructor; a
        // finger left down by one test would otherwise count in the next.
        Input::Reset();
    }
    ~PanZoomTest() override { Input::Reset(); }

    // The scale lives in two places, the transform and the level's size record, and both must
    // change together. The position is left alone, so it carries over between the cases of a loop.
    void SetScale(float s) {
        area->transform()->SetLocalScale({s, s, 1});
        level->GetMainCanvasSize()->Resize(0, 0, 800 * s, 600 * s);
    }
    Vector2 Pos() const { return area->transform()->anchoredPosition(); }
    // BeginFrame comes first so that the pointer events pushed since the last frame are what the
    // zoom controller sees in its update.
    void Frame() {
        Input::BeginFrame();
        zoom->UpdateZoomController(1.0f / 60);
    }

    // The fixture never deletes the objects below; they are made through the runtime's scene.
    platform::Runtime runtime;
    platform::GameObject* area = nullptr;
    platform::GameObject* surface = nullptr;
    ColoringLevel* level = nullptr;
    ColoringCanvasMoveController* move = nullptr;
    ColoringCanvasZoomController* zoom = nullptr;
};

// The slack on each side is half the extra size: at 2x, 800 * (2 - 1) / 2 = 400 across and 300 up.
// At x = 400 the left edge is 400 - 800 = -400, exactly the visible area's left edge.
TEST_F(PanZoomTest, MovesAreClampedToCoverTheVisibleArea) {
    struct Case {
        float scale;
        Vector2 request, expected;
    };
    // Requests are absolute positions, not offsets: the last case asks for y = 10 and gets 10,
    // although the case before it ended at -300.
    const Case cases[] = {
        {1, {150, -90}, {0, 0}},      // at 1x the area cannot move
        {2, {150, -90}, {150, -90}},  // inside the slack
        {2, {900, 500}, {400, 300}},  // clamped to +hw, +hh
        {2, {-401, -301}, {-400, -300}}, {3, {-900, 10}, {-800, 10}},
    };
    for (const auto& tc : cases) {
        SetScale(tc.scale);
        move->Move(tc.request.x, tc.request.y);
        EXPECT_FLOAT_EQ(Pos().x, tc.expected.x) << tc.scale << " " << tc.request.x;
        EXPECT_FLOAT_EQ(Pos().y, tc.expected.y) << tc.scale << " " << tc.request.y;
        const auto* s = level->GetMainCanvasSize();
        EXPECT_FLOAT_EQ(s->m_left, tc.expected.x - 400 * tc.scale);
        EXPECT_FLOAT_EQ(s->m_top, tc.expected.y + 300 * tc.scale);
    }
}

// Each swipe holds a step and then the finger's position. At 2x the slack is 400 by 300, so no
// clamp interferes with these sums.
TEST_F(PanZoomTest, SwipesPanUnlessAPinchIsOn) {
    SetScale(2);
    move->OnStartSwipe({{0, 0}, {500, 500}});
    move->OnSwiping({{30, 20}, {530, 520}});
    EXPECT_FLOAT_EQ(Pos().x, 30);
    EXPECT_FLOAT_EQ(Pos().y, 20);
    level->IsPinch(true);
    move->OnSwiping({{30, 20}, {560, 540}});
    EXPECT_FLOAT_EQ(Pos().x, 30) << "no pan during a pinch";
    level->IsPinch(false);
    // The finger went 530, 560, 570, with the middle step made during the pinch. Only the last 10
    // is added to 30; catching up on the blocked step would give 70.
    move->OnSwiping({{10, 0}, {570, 540}});
    EXPECT_FLOAT_EQ(Pos().x, 40) << "the pinch's moves were still tracked";
    move->OnEndSwipe({{0, 0}, {570, 540}});
    EXPECT_FLOAT_EQ(move->movement().x, 0);
}

TEST_F(PanZoomTest, PinchScalesBetweenOneAndEightAndSetsTheFlagUntilAllFingersLift) {
    struct Case {
        float startScale, from, to, expected;
    };
    // The new scale is start * to / from, then clamped: 3 * 400 / 100 = 12 becomes 8, 1 * 10 / 100
    // = 0.1 becomes 1, and 2.5 passes unchanged.
    const Case cases[] = {{3, 100, 400, 8}, {1, 100, 10, 1}, {1, 100, 250, 2.5f}};
    for (const auto& tc : cases) {
        SetScale(tc.startScale);
        // The fingers sit evenly about x = 500, so their midpoint stays on the screen's centre
        // throughout the pinch.
        Input::PushPointer(1, PointerAction::Down, {500 - tc.from / 2, 500});
        Input::PushPointer(2, PointerAction::Down, {500 + tc.from / 2, 500});
        Frame();
        EXPECT_TRUE(level->GetIsPinch());
        Input::PushPointer(1, PointerAction::Move, {500 - tc.to / 2, 500});
        Input::PushPointer(2, PointerAction::Move, {500 + tc.to / 2, 500});
        Frame();
        EXPECT_FLOAT_EQ(area->transform()->localScale().x, tc.expected) << tc.from << " -> " << tc.to;
        EXPECT_FLOAT_EQ(level->GetMainCanvasSize()->m_w, 800 * tc.expected);
        EXPECT_FLOAT_EQ(area->transform()->pivot().x, 0.5f) << "the pivot returns to the centre";
        Input::PushPointer(1, PointerAction::Up, {0, 0});
        Frame();
        EXPECT_TRUE(level->GetIsPinch()) << "one finger still down";
        Input::PushPointer(2, PointerAction::Up, {0, 0});
        Frame();
        // The flag is checked after a further frame without events, so it need not drop in the
        // very frame that reports the last lift. It must be down before the next case starts its
        // own pinch.
        Frame();
        EXPECT_FALSE(level->GetIsPinch());
    }
}

TEST_F(PanZoomTest, APinchBegunOffThePictureIsIgnoredUntilAllFingersLift) {
    // The area is 600 units tall around the screen's centre: y 200..800.
    Input::PushPointer(1, PointerAction::Down, {450, 500});
    Input::PushPointer(2, PointerAction::Down, {550, 900});
    Frame();
    EXPECT_FALSE(level->GetIsPinch());
    // Both fingers are now over the picture, but the pinch was judged where it began, with one
    // finger at y = 900, so it still does not count.
    Input::PushPointer(2, PointerAction::Move, {550, 520});
    Input::PushPointer(1, PointerAction::Move, {300, 500});
    Frame();
    EXPECT_FLOAT_EQ(area->transform()->localScale().x, 1);
    EXPECT_FALSE(level->GetIsPinch());
    Input::PushPointer(1, PointerAction::Up, {0, 0});
    Input::PushPointer(2, PointerAction::Up, {0, 0});
    Frame();
    Frame();
    Input::PushPointer(1, PointerAction::Down, {450, 500});
    Input::PushPointer(2, PointerAction::Down, {550, 500});
    Frame();
    EXPECT_TRUE(level->GetIsPinch()) << "a fresh pinch on the picture counts again";
}

// The starting distance is 0, so the ratio of distances has no usable value: 100 / 0 would be
// infinite and clamp to 8x. The scale and position must stay as they were even once the fingers
// are 100 apart.
TEST_F(PanZoomTest, FingersStartingOnOneSpotDoNotBreakTheScale) {
    Input::PushPointer(1, PointerAction::Down, {500, 500});
    Input::PushPointer(2, PointerAction::Down, {500, 500});
    Frame();
    Input::PushPointer(2, PointerAction::Move, {600, 500});
    Frame();
    EXPECT_FLOAT_EQ(area->transform()->localScale().x, 1);
    EXPECT_FLOAT_EQ(Pos().x, 0);
}

}  // namespace

namespace {

TEST_F(PanZoomTest, TwoFingersAlsoPanOnlyWhileABrushIsChosen) {
    auto* tools = level->gameObject()->AddComponent<ColoringToolPicker>();
    level->m_toolPickerController = tools;
    tools->InitToolPicker(level);
    struct Case {
        ColoringTool tool;
        Vector2 expected;
    };
    const Case cases[] = {
        {ColoringTool::Fill, {0, 0}},      // as the pinch always did: scale only
        {ColoringTool::Brush, {100, 50}},  // the fingers' centre moved by (100, 50)
        {ColoringTool::Eraser, {100, 50}},
    };
    for (const auto& tc : cases) {
        tools->SelectTool(static_cast<int>(tc.tool));
        SetScale(2);
        area->transform()->SetAnchoredPosition({0, 0});
        level->GetMainCanvasSize()->ResetBorder(0, 0);
        Input::PushPointer(1, PointerAction::Down, {400, 500});
        Input::PushPointer(2, PointerAction::Down, {600, 500});
        Frame();
        for (float step = 1; step <= 2; ++step) {
            Input::PushPointer(1, PointerAction::Move, {400.0f + 50 * step, 500.0f + 25 * step});
            Input::PushPointer(2, PointerAction::Move, {600.0f + 50 * step, 500.0f + 25 * step});
            Frame();
        }
        EXPECT_NEAR(Pos().x, tc.expected.x, 0.01f) << static_cast<int>(tc.tool);
        EXPECT_NEAR(Pos().y, tc.expected.y, 0.01f) << static_cast<int>(tc.tool);
        EXPECT_NEAR(area->transform()->localScale().x, 2, 0.001f) << "same distance, same scale";
        Input::PushPointer(1, PointerAction::Up, {0, 0});
        Input::PushPointer(2, PointerAction::Up, {0, 0});
        Frame();
        Frame();
    }
}

}  // namespace
