// Pointer events end to end: hit testing across canvases, groups and masks,
// dispatch to the nearest handler, and the order of events of taps and drags.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/Button.h"
#include "platform/Canvas.h"
#include "platform/CanvasGroup.h"
#include "platform/EventSystem.h"
#include "platform/EventTrigger.h"
#include "platform/GameObject.h"
#include "platform/Image.h"
#include "platform/Input.h"
#include "platform/Mask.h"
#include "platform/PlatformTypes.h"
#include "platform/RectTransform.h"
#include "platform/Runtime.h"
#include "platform/Scene.h"
#include "platform/TypeRegistry.h"

namespace {

using namespace platform;

// Turns an event kind into the short label the tests compare in their logs. A kind without a case
// here becomes "?", so recording one means adding a case first.
const char* KindName(EventTriggerType k) {
    switch (k) {
        case EventTriggerType::PointerDown: return "Down";
        case EventTriggerType::PointerUp: return "Up";
        case EventTriggerType::PointerClick: return "Click";
        case EventTriggerType::InitializePotentialDrag: return "Init";
        case EventTriggerType::BeginDrag: return "Begin";
        case EventTriggerType::Drag: return "Drag";
        case EventTriggerType::EndDrag: return "End";
        case EventTriggerType::Drop: return "Drop";
        default: return "?";
    }
}

// Handles drags only, like a scroll list: presses go past it to the children.
class DragOnly : public Component, public IBeginDragHandler, public IDragHandler, public IEndDragHandler {
    PF_COMPONENT_NOFIELDS(DragOnly)
public:
    // Borrowed, not owned. The handlers dereference it without a check, so a test has to set it
    // before the first drag reaches this component.
    std::vector<std::string>* log = nullptr;
    void OnBeginDrag(PointerEventData&) override { log->push_back("List:Begin"); }
    void OnDrag(PointerEventData&) override { log->push_back("List:Drag"); }
    void OnEndDrag(PointerEventData&) override { log->push_back("List:End"); }
};

// Gives each test its own registry, runtime, event system and one laid-out canvas. Member order
// matters: `events` is built from `runtime`, so it must be declared after it, and it is destroyed
// before it. Tests either call `Raycast` for a pure hit test or `Send` for a gesture, and read
// what was delivered from `log`.
class EventSystemTest : public ::testing::Test {
protected:
    EventSystemTest() {
        RegisterPlatformTypes(registry);
        runtime.SetRegistry(registry);
        // The scene has to exist before the canvas, because MakeCanvas creates its object in the
        // active scene. The screen size also comes first, since MakeCanvas lays out at once and
        // the tests count on a 1000 by 1000 screen.
        runtime.NewEmptyScene("Test");
        runtime.SetScreenSize({1000, 1000});
        canvas = MakeCanvas("Canvas", 0);
    }

    GameObject* MakeCanvas(const char* name, int order) {
        GameObject* c = runtime.ActiveScene()->CreateObject(name);
        c->AddComponent<Canvas>()->sortingOrder = order;
        auto* s = c->AddComponent<CanvasScaler>();
        // With a constant pixel size one canvas unit is one screen pixel, so the sizes given to
        // Box can be compared directly with pointer positions.
        s->uiScaleMode = CanvasScaler::ScaleMode::ConstantPixelSize;
        // Laying out here lets a test hit-test straight away, without running a frame first.
        runtime.LayoutRootCanvases();
        return c;
    }

    // A square image centred at `pos` (canvas centre is 500, 500 on screen).
    GameObject* Box(const char* name, GameObject* parent, Vector2 pos, float size = 200) {
        GameObject* g = runtime.ActiveScene()->CreateObject(name, parent);
        // The position is an offset from the parent's centre, and y grows the same way as on
        // screen. A box at {0, 300} with size 100 on the canvas therefore covers x 450 to 550 and
        // y 750 to 850.
        g->transform()->SetAnchoredPosition(pos);
        g->transform()->SetSizeDelta({size, size});
        g->AddComponent<Image>();
        return g;
    }

    // Records every kind the trigger of `g` receives as "<name>:<kind>".
    void Record(GameObject* g, std::vector<EventTriggerType> kinds) {
        auto* t = g->GetComponent<EventTrigger>();
        // An existing trigger is reused, so several calls for one object add up on a single
        // component.
        if (!t) t = g->AddComponent<EventTrigger>();
        for (auto k : kinds)
            t->GetOrAddEntry(k).callback.AddListener(
                [this, g, k](PointerEventData&) { log.push_back(g->name() + ":" + KindName(k)); });
    }
    // InitializePotentialDrag is left out, so "Init" does not show up in these logs. Drop is
    // recorded, which lets the expected lists prove that a drag released over its own pad delivers
    // none.
    void RecordAll(GameObject* g) {
        Record(g, {EventTriggerType::PointerDown, EventTriggerType::PointerUp, EventTriggerType::PointerClick,
                   EventTriggerType::BeginDrag, EventTriggerType::Drag, EventTriggerType::EndDrag, EventTriggerType::Drop});
    }

    // Hands the event straight to the event system, bypassing Input and the frame loop, so its
    // effects are in `log` when the call returns.
    void Send(PointerAction a, Vector2 p, int finger = 0) { events.Process({finger, a, p}); }

    TypeRegistry registry;
    Runtime runtime;
    EventSystem events{runtime};
    GameObject* canvas = nullptr;
    std::vector<std::string> log;
};

TEST_F(EventSystemTest, TapsAndDragsDeliverEventsInEngineOrder) {
    struct Case {
        const char* name;
        std::vector<PointerInput> input;
        std::vector<std::string> expected;
    };
    const Vector2 c{500, 500};
    // The pad below is 300 wide around {500, 500} and so covers 350 to 650. The wiggle moves about
    // 5.8 px and stays a tap, while a 20 px move starts a drag and yields both Begin and the first
    // Drag. On release Up comes first, then Click if the pointer is still over the pad, and End
    // last. A press that starts outside gets nothing, even when it is released on the pad.
    const std::vector<Case> cases = {
        {"tap", {{0, PointerAction::Down, c}, {0, PointerAction::Up, c}}, {"Pad:Down", "Pad:Up", "Pad:Click"}},
        {"small wiggle stays a tap",
         {{0, PointerAction::Down, c}, {0, PointerAction::Move, {505, 503}}, {0, PointerAction::Up, {505, 503}}},
         {"Pad:Down", "Pad:Up", "Pad:Click"}},
        {"drag released over the pad also clicks",
         {{0, PointerAction::Down, c},
          {0, PointerAction::Move, {520, 500}},
          {0, PointerAction::Move, {540, 500}},
          {0, PointerAction::Up, {540, 500}}},
         {"Pad:Down", "Pad:Begin", "Pad:Drag", "Pad:Drag", "Pad:Up", "Pad:Click", "Pad:End"}},
        {"drag released outside drops nothing and does not click",
         {{0, PointerAction::Down, c}, {0, PointerAction::Move, {900, 900}}, {0, PointerAction::Up, {900, 900}}},
         {"Pad:Down", "Pad:Begin", "Pad:Drag", "Pad:Up", "Pad:End"}},
        {"press outside reaches nobody", {{0, PointerAction::Down, {50, 50}}, {0, PointerAction::Up, c}}, {}},
        {"cancel ends the drag without a click",
         {{0, PointerAction::Down, c}, {0, PointerAction::Move, {560, 500}}, {0, PointerAction::Cancel, {560, 500}}},
         {"Pad:Down", "Pad:Begin", "Pad:Drag", "Pad:Up", "Pad:End"}},
    };
    GameObject* pad = Box("Pad", canvas, {0, 0}, 300);
    RecordAll(pad);
    // One pad serves every case. That works because each input list ends in Up or Cancel, so no
    // press is carried into the next case.
    for (const auto& tc : cases) {
        log.clear();
        for (const auto& e : tc.input) events.Process(e);
        EXPECT_EQ(log, tc.expected) << tc.name;
    }
}

TEST_F(EventSystemTest, DragDeltasArePerEventAndThresholdIsTheScenes) {
    GameObject* pad = Box("Pad", canvas, {0, 0}, 400);
    std::vector<Vector2> deltas;
    auto* t = pad->AddComponent<EventTrigger>();
    t->GetOrAddEntry(EventTriggerType::Drag).callback.AddListener([&](PointerEventData& e) { deltas.push_back(e.delta); });
    // The previous test shows a 20 px move starting a drag under the scene's own default, so the
    // silence after 20 px here comes from this field.
    runtime.ActiveScene()->m_dragThreshold = 30;
    Send(PointerAction::Down, {500, 500});
    Send(PointerAction::Move, {520, 500});  // 20 px: under the threshold
    EXPECT_TRUE(deltas.empty());
    // Now 40 px from the press, so the drag begins. Its delta is still only the 20 px since the
    // last move, not the whole 40.
    Send(PointerAction::Move, {540, 500});
    // Once a drag is running the threshold no longer applies: this 10 px move is delivered as
    // well.
    Send(PointerAction::Move, {540, 510});
    Send(PointerAction::Up, {540, 510});
    ASSERT_EQ(deltas.size(), 2u);
    EXPECT_EQ(deltas[0].x, 20);
    EXPECT_EQ(deltas[1].y, 10);
}

TEST_F(EventSystemTest, HitTestFindsTheTopmostTargetAndRespectsGroupsAndMasks) {
    GameObject* below = Box("Below", canvas, {0, 0});
    GameObject* above = Box("Above", canvas, {0, 0});
    EXPECT_EQ(events.Raycast({500, 500}), above) << "later in hierarchy draws on top";

    above->GetComponent<Image>()->color = Color{1, 1, 1, 0};
    EXPECT_EQ(events.Raycast({500, 500}), above) << "a transparent image still catches";

    above->GetComponent<Image>()->raycastTarget = false;
    EXPECT_EQ(events.Raycast({500, 500}), below);
    // Restored so that in the next check only the canvas group can make Above step aside.
    above->GetComponent<Image>()->raycastTarget = true;

    // This stays in force for the rest of the test, which is why later points over the centre fall
    // through to Below.
    above->AddComponent<CanvasGroup>()->blocksRaycasts = false;
    EXPECT_EQ(events.Raycast({500, 500}), below);

    // A higher canvas wins even though it comes first in the scene.
    GameObject* top = runtime.ActiveScene()->CreateObject("Top");
    // First among the root objects, so hierarchy order would favour the old canvas and only
    // sorting order 5 against 0 can put Top in front.
    top->SetSiblingIndex(0);
    top->AddComponent<Canvas>()->sortingOrder = 5;
    top->AddComponent<CanvasScaler>()->uiScaleMode = CanvasScaler::ScaleMode::ConstantPixelSize;
    runtime.LayoutRootCanvases();
    GameObject* overlay = Box("Overlay", top, {0, 0}, 50);
    EXPECT_EQ(events.Raycast({500, 500}), overlay);
    // Overlay is 50 wide and ends at 525, so 560 misses it and reaches Below, which spans 400 to
    // 600.
    EXPECT_EQ(events.Raycast({560, 500}), below);

    // A mask hides the parts of its children outside it, for hits too.
    GameObject* window = Box("Window", canvas, {0, 300}, 100);
    window->AddComponent<Mask>();
    GameObject* wide = Box("Wide", window, {0, 0}, 300);
    // Window spans x 450 to 550 and Wide x 350 to 650. The point at 500 lies in both; 620 lies in
    // Wide but outside the mask, so it hits nothing until the mask is disabled.
    EXPECT_EQ(events.Raycast({500, 800}), wide);
    EXPECT_EQ(events.Raycast({620, 800}), nullptr);
    window->GetComponent<Mask>()->SetEnabled(false);
    EXPECT_EQ(events.Raycast({620, 800}), wide);

    // A mask that hides its own graphic still catches pointers with it.
    GameObject* strip = Box("Strip", canvas, {-300, -300}, 100);
    strip->AddComponent<Mask>()->showMaskGraphic = false;
    EXPECT_EQ(events.Raycast({200, 200}), strip);
}

TEST_F(EventSystemTest, RotatedAndScaledTargetsAreHitInTheirOwnShape) {
    GameObject* holder = runtime.ActiveScene()->CreateObject("Holder", canvas);
    holder->transform()->SetLocalRotationZ(45);
    holder->transform()->SetLocalScale({2, 2, 1});
    GameObject* box = Box("Box", holder, {0, 0}, 100);  // a diamond of half-diagonal ~141 px
    // Scaled by 2, the box has sides of 200. At 130 px to the right the point is inside the
    // diamond but outside an unrotated square, whose half side is 100. The point at {95, 95} is
    // the opposite: inside that square and inside the diamond's bounding box, yet outside the
    // diamond, since 95 + 95 exceeds 141. Ignoring the rotation or testing the bounding box would
    // fail here.
    EXPECT_EQ(events.Raycast({500 + 130, 500}), box);
    EXPECT_EQ(events.Raycast({500 + 95, 500 + 95}), nullptr);
}

TEST_F(EventSystemTest, EventsGoToTheNearestHandlerAndButtonsRespectInteractable) {
    GameObject* button = Box("Button", canvas, {0, 0}, 300);
    int clicks = 0;
    auto* b = button->AddComponent<Button>();
    b->onClick.AddListener([&] { ++clicks; });
    Box("Icon", button, {0, 0}, 100);  // a child image without handlers
    // The icon is the topmost hit at the centre but handles nothing, so the press climbs to its
    // parent, the button.
    Send(PointerAction::Down, {500, 500});
    Send(PointerAction::Up, {500, 500});
    EXPECT_EQ(clicks, 1);

    b->interactable = false;
    Send(PointerAction::Down, {500, 500});
    Send(PointerAction::Up, {500, 500});
    EXPECT_EQ(clicks, 1);
    // The button's own flag is set back so that only the group on the canvas, an ancestor, can
    // hold the click back.
    b->interactable = true;
    canvas->AddComponent<CanvasGroup>()->interactable = false;
    Send(PointerAction::Down, {500, 500});
    Send(PointerAction::Up, {500, 500});
    EXPECT_EQ(clicks, 1);
}

TEST_F(EventSystemTest, ADragTakenByAnAncestorCancelsTheChildsPress) {
    GameObject* list = Box("List", canvas, {0, 0}, 600);
    list->AddComponent<DragOnly>()->log = &log;
    GameObject* item = Box("Item", list, {0, 0}, 200);
    int clicks = 0;
    item->AddComponent<Button>()->onClick.AddListener([&] { ++clicks; });
    Send(PointerAction::Down, {500, 500});
    Send(PointerAction::Up, {500, 500});
    EXPECT_EQ(clicks, 1) << "a tap still reaches the item";
    log.clear();
    Send(PointerAction::Down, {500, 500});
    // Item handles no drags, so this 60 px move gives the drag to List and Item's press is given
    // up. A pad that handles its own drag, as in the first test, keeps its press and can still
    // click.
    Send(PointerAction::Move, {500, 560});
    Send(PointerAction::Move, {500, 600});
    Send(PointerAction::Up, {500, 600});
    EXPECT_EQ(clicks, 1);
    EXPECT_EQ(log, (std::vector<std::string>{"List:Begin", "List:Drag", "List:Drag", "List:End"}));
}

TEST_F(EventSystemTest, DestroyingTheTargetMidGestureIsSafe) {
    GameObject* pad = Box("Pad", canvas, {0, 0}, 300);
    RecordAll(pad);
    Send(PointerAction::Down, {500, 500});
    Send(PointerAction::Move, {560, 500});
    // Destruction is deferred, so the pad lives until the Step below. The move and release that
    // follow must deliver nothing: the recording listeners read the object's name and would touch
    // a dead object.
    Destroy(pad);
    runtime.Step(0.016f);  // the destroy happens at the end of the frame
    Send(PointerAction::Move, {600, 500});
    Send(PointerAction::Up, {600, 500});
    EXPECT_EQ(log, (std::vector<std::string>{"Pad:Down", "Pad:Begin", "Pad:Drag"}));
}

TEST(Input, TouchesArePolledWithPhasesAndDeltas) {
    // Input is static state shared by the whole test program, hence a reset at both ends.
    Input::Reset();
    Input::PushPointer(1, PointerAction::Down, {100, 100});
    Input::PushPointer(2, PointerAction::Down, {300, 100});
    // Pushes are only queued; BeginFrame turns them into the touches that can be polled for that
    // frame.
    Input::BeginFrame();
    ASSERT_EQ(Input::touchCount(), 2);
    EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Began);
    EXPECT_EQ(Input::GetTouch(1).fingerId, 2);

    Input::PushPointer(2, PointerAction::Move, {320, 100});
    Input::BeginFrame();
    // Finger 1 had no event in this frame, so it is reported as Stationary rather than dropped.
    EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Stationary);
    EXPECT_EQ(Input::GetTouch(1).phase, TouchPhase::Moved);
    EXPECT_EQ(Input::GetTouch(1).deltaPosition.x, 20);

    Input::PushPointer(1, PointerAction::Up, {100, 100});
    Input::BeginFrame();
    // A lifted finger stays visible for one frame as Ended and is gone after the next BeginFrame,
    // leaving finger 2 alone.
    EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Ended);
    Input::BeginFrame();
    EXPECT_EQ(Input::touchCount(), 1);
    EXPECT_EQ(Input::GetTouch(5).fingerId, 0) << "out of range gives a default touch";
    Input::Reset();
}

}  // namespace

namespace {

// Taps through the frame loop, as the app feeds them: a scene load between
// frames, fingers pushed to Input before each frame.
class EventSystemSceneLoadTest : public EventSystemTest {
protected:
    // Makes the event system the runtime's input stage, so each Step feeds it from Input. The two
    // frames matter because presses are dropped until a scene has been drawn.
    void SetUp() override {
        runtime.SetInputStage(&events);
        Frames(2);  // the test scene has been drawn
    }
    // The runtime was given the address of `events`, which is destroyed before it, so the link is
    // cut first. The reset keeps held fingers out of the next test.
    void TearDown() override {
        runtime.SetInputStage(nullptr);
        Input::Reset();
    }
    void Frames(int n) {
        for (int i = 0; i < n; ++i) runtime.Step(1.0f / 60);
    }
    // A new screen (loaded at the end of the frame just run) with one pad.
    GameObject* Load(const char* pad) {
        // The fixture's `canvas` is not updated and still refers to the first scene's object, so
        // the pad hangs from a canvas made here.
        runtime.NewEmptyScene("Next");
        GameObject* c = MakeCanvas("Canvas", 0);
        GameObject* g = Box(pad, c, {0, 0});
        RecordAll(g);
        return g;
    }
    // Only queues the event; nothing is delivered until the next call to Frames. The default
    // position is the centre of the pad.
    static void Push(int finger, PointerAction a, Vector2 p = {500, 500}) { Input::PushPointer(finger, a, p); }
};

TEST_F(EventSystemSceneLoadTest, AFingerDownBeforeALoadDeliversNothingToTheNewScene) {
    GameObject* old = Box("Old", canvas, {0, 0});
    RecordAll(old);
    Push(0, PointerAction::Down);
    Frames(1);
    EXPECT_EQ(log, (std::vector<std::string>{"Old:Down"}));

    Load("New");
    log.clear();
    // The point lies inside the new pad, which spans 400 to 600, and 60 px from the press. It
    // would begin a drag there if the old press had carried over.
    Push(0, PointerAction::Move, {560, 500});
    Frames(1);
    EXPECT_EQ(Input::touchCount(), 0) << "a finger of the old screen is not polled either";
    Push(0, PointerAction::Up, {560, 500});
    Frames(1);
    EXPECT_TRUE(log.empty());

    // The next press of that finger is heard.
    Push(0, PointerAction::Down);
    Frames(1);
    EXPECT_EQ(Input::touchCount(), 1);
    Push(0, PointerAction::Up);
    Frames(1);
    EXPECT_EQ(log, (std::vector<std::string>{"New:Down", "New:Up", "New:Click"}));
}

TEST_F(EventSystemSceneLoadTest, ANewSceneTakesNoPressUntilItsFirstFrameIsDrawn) {
    Load("New");
    // Both halves of a tap queued while the scene loaded arrive in its first
    // frame, before it is drawn: dropped, moves and all.
    Push(0, PointerAction::Down);
    Push(1, PointerAction::Down, {520, 520});
    Frames(1);
    EXPECT_EQ(Input::touchCount(), 0);
    Push(0, PointerAction::Up);
    // By now the scene has been drawn, but finger 1 was pressed too early. Its moves and release
    // stay ignored until it presses again.
    Push(1, PointerAction::Move, {600, 520});
    Frames(1);
    Push(1, PointerAction::Up, {600, 520});
    Frames(1);
    EXPECT_TRUE(log.empty());

    Push(0, PointerAction::Down);
    Frames(1);
    Push(0, PointerAction::Up);
    Frames(1);
    EXPECT_EQ(log, (std::vector<std::string>{"New:Down", "New:Up", "New:Click"}));
}

// A double tap is one tap: the second half of the tap that changed the
// screen (a new scene, a pop-up opened or closed) never acts on what now
// shows, if it begins within half a second and 40 px of the first; farther
// or later taps act, and taps that changed nothing are all heard.
TEST_F(EventSystemSceneLoadTest, TheSecondHalfOfADoubleTapThatChangedTheScreenIsDropped) {
    enum class Change { Scene, PopUp, Nothing };
    struct Case {
        Change change;
        float gap;       // seconds from the first tap's release to the second press
        Vector2 offset;  // of the second press from the first tap
        bool secondHeard;
    };
    // An offset of {30, 20} is about 36 px and falls within the 40 px limit, while {60, 0} does
    // not. The latter still lands on the pad, so it can be heard.
    const Case cases[] = {
        {Change::Scene, 0.1f, {0, 0}, false},   {Change::Scene, 0.25f, {0, 0}, false}, {Change::Scene, 0.4f, {0, 0}, false},
        {Change::Scene, 0.4f, {30, 20}, false}, {Change::Scene, 0.6f, {0, 0}, true},   {Change::Scene, 0.1f, {60, 0}, true},
        {Change::PopUp, 0.1f, {0, 0}, false},   {Change::PopUp, 0.4f, {0, 20}, false}, {Change::PopUp, 0.6f, {0, 0}, true},
        {Change::Nothing, 0.1f, {0, 0}, true},
    };
    const Vector2 at{500, 500};
    for (const auto& tc : cases) {
        const std::string name = tc.change == Change::Scene ? "scene" : tc.change == Change::PopUp ? "pop-up" : "none";
        SCOPED_TRACE(name + " gap " + std::to_string(tc.gap) + " offset " + std::to_string(tc.offset.x));
        GameObject* pad = Load("Pad");
        // Forty frames are about 0.67 s, beyond the half second in which an earlier case's tap
        // could suppress this one.
        Frames(40);  // drawn, and past the last case's taps
        log.clear();
        Push(0, PointerAction::Down, at);
        Frames(1);
        Push(0, PointerAction::Up, at);
        Frames(1);
        ASSERT_EQ(log, (std::vector<std::string>{"Pad:Down", "Pad:Up", "Pad:Click"}));
        log.clear();
        if (tc.change == Change::Scene) {
            pad = Load("Next");  // as a button does at the end of the frame of its click
        } else if (tc.change == Change::PopUp) {
            // Only the notice of a change is raised. The pad stays where it is, so a dropped
            // second tap is due to the notice alone.
            runtime.popUpChanged.Invoke();
        }
        // The frame that delivers the press counts as part of the gap, hence the minus one; adding
        // 0.5 rounds to the nearest frame. A gap of 0.1 s gives 6 - 1 = 5 frames here and the
        // press on the sixth. Even this shortest gap lets a new scene be drawn, so the rule for
        // undrawn scenes is not what drops the tap.
        Frames(static_cast<int>(tc.gap * 60 + 0.5f) - 1);
        Push(0, PointerAction::Down, at + tc.offset);
        Frames(1);
        Push(0, PointerAction::Up, at + tc.offset);
        Frames(1);
        // Read after the change, because a scene case has replaced the pad with one named "Next".
        const std::string padName = pad->name();
        const std::vector<std::string> heard = {padName + ":Down", padName + ":Up", padName + ":Click"};
        EXPECT_EQ(log, tc.secondHeard ? heard : std::vector<std::string>{});
    }
}

}  // namespace
