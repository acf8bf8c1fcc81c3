// UI rectangle layout: anchors, pivot, offsets and size, the maps through
// rotated and scaled ancestors, root canvases sized by their scaler, and
// placements that follow the parent's shape.
#include <cmath>
#include <functional>
#include <numbers>

#include "CoreFixture.h"
#include "platform/AspectLayout.h"
#include "platform/Canvas.h"
#include "platform/FieldContexts.h"
#include "platform/FieldVisitors.h"

using namespace coretest;

namespace {

// A failure is reported at these lines and not at the caller's, which is why the table tests name
// their case with SCOPED_TRACE. Longer chains of transforms pass a larger eps.
void ExpectNear(Vector2 got, Vector2 want, float eps = 1e-3f) {
    EXPECT_NEAR(got.x, want.x, eps);
    EXPECT_NEAR(got.y, want.y, eps);
}

class LayoutTest : public CoreTest {
protected:
    // A root of 400x200 centred on (1000, 500) and a child to place in it.
    LayoutTest() {
        // The parent has no rectangle above it, so its anchored position is its world position and
        // it spans 800 to 1200 by 400 to 600. The child keeps its defaults until a test sets them:
        // centred and 100x100.
        parent = Make("parent");
        parent->transform()->SetAnchoredPosition({1000, 500});
        parent->transform()->SetSizeDelta({400, 200});
        child = Make("child", parent)->transform();
    }
    GameObject* parent;
    RectTransform* child;
};

}  // namespace

// Top strip, traced: the anchors span the full width and no height, so the size is 400 - 20 = 380
// by 0 + 60 = 60. The rect starts at minus pivot times size, (-190, -60). The pivot's anchor point
// is the middle of the parent's top edge, (0, 100), and the position (0, -10) moves it to (0, 90).
TEST_F(LayoutTest, AnchorsPivotOffsetsAndRect) {
    struct Case {
        const char* what;
        // The size here is the size delta, which is added to the span between the anchors. With
        // equal anchors it is the size itself; with stretched ones it is usually negative, a
        // margin.
        Vector2 anchorMin, anchorMax, pivot, pos, size;
        Rect rect;
        // localPosition is measured from the parent's pivot, here its centre. offsetMin runs from
        // the lower anchor to the lower-left corner, offsetMax from the upper anchor to the
        // upper-right one.
        Vector2 localPosition, offsetMin, offsetMax;
    };
    const Case cases[] = {
        {"centred",
         {.5f, .5f},
         {.5f, .5f},
         {.5f, .5f},
         {10, 20},
         {100, 50},
         {-50, -25, 100, 50},
         {10, 20},
         {-40, -5},
         {60, 45}},
        {"stretched with margins",
         {0, 0},
         {1, 1},
         {0, 0},
         {5, 5},
         {-10, -10},
         {0, 0, 390, 190},
         {-195, -95},
         {5, 5},
         {-5, -5}},
        {"top strip", {0, 1}, {1, 1}, {.5f, 1}, {0, -10}, {-20, 60}, {-190, -60, 380, 60}, {0, 90}, {10, -70}, {-10, -10}},
        {"bottom-right corner", {1, 0}, {1, 0}, {1, 0}, {-8, 8}, {40, 30}, {-40, 0, 40, 30}, {192, -92}, {-48, 8}, {-8, 38}},
    };
    for (const auto& k : cases) {
        SCOPED_TRACE(k.what);
        child->SetAnchorMin(k.anchorMin);
        child->SetAnchorMax(k.anchorMax);
        child->SetPivot(k.pivot);
        child->SetAnchoredPosition(k.pos);
        child->SetSizeDelta(k.size);
        EXPECT_EQ(child->rect(), k.rect);
        ExpectNear(child->localPosition(), k.localPosition);
        // Adding the parent's position is enough because this parent is neither turned nor scaled.
        ExpectNear(child->position(), k.localPosition + Vector2{1000, 500});
        ExpectNear(child->offsetMin(), k.offsetMin);
        ExpectNear(child->offsetMax(), k.offsetMax);

        // Moving the corners changes the size and keeps the pivot where the corners put it.
        Vector2 size = child->size();
        child->SetOffsetMin(k.offsetMin + Vector2{3, -2});
        child->SetOffsetMax(k.offsetMax + Vector2{-1, 4});
        ExpectNear(child->offsetMin(), k.offsetMin + Vector2{3, -2});
        ExpectNear(child->offsetMax(), k.offsetMax + Vector2{-1, 4});
        // The width changes by -1 - 3 = -4 and the height by 4 + 2 = 6, whatever the anchors are.
        ExpectNear(child->size(), size + Vector2{-4, 6});
        Vector2 corners[4];
        child->GetWorldCorners(corners);
        // The parent's centre less half its size. Corners are rebuilt from anchors and offsets
        // alone, so a pivot that ended up in the wrong place would show as a shifted rectangle.
        Vector2 parentMin{800, 400};
        Vector2 lowerLeft = parentMin + Vector2::Scale({400, 200}, k.anchorMin) + child->offsetMin();
        Vector2 upperRight = parentMin + Vector2::Scale({400, 200}, k.anchorMax) + child->offsetMax();
        ExpectNear(corners[0], lowerLeft);
        // GetWorldCorners goes round from lower left: upper left, upper right, lower right.
        ExpectNear(corners[1], {lowerLeft.x, upperRight.y});
        ExpectNear(corners[2], upperRight);
        ExpectNear(corners[3], {upperRight.x, lowerLeft.y});

        // Axis 0 is the width and 1 the height. The result is the final size even under stretched
        // anchors: across the 400 wide parent the size delta has to become 123 - 400 = -277.
        child->SetSizeWithCurrentAnchors(0, 123);
        child->SetSizeWithCurrentAnchors(1, 45);
        ExpectNear(child->size(), {123, 45});
    }
}

TEST_F(LayoutTest, ScaleWriteFromTwoComponentsSetsZToZero) {
    child->SetLocalScale(Vector2{2, 3});
    EXPECT_EQ(child->localScale(), (Vector3{2, 3, 0}));
    // A zero z does not flatten the rectangle: x and y still place it.
    child->SetSizeDelta({10, 10});
    // Half of 10 is 5, scaled to 10 across and 15 up, so (9, 14) is inside and 11 across is
    // outside.
    EXPECT_TRUE(child->ContainsScreenPoint({1000 + 9, 500 + 14}));
    EXPECT_FALSE(child->ContainsScreenPoint({1000 + 11, 500}));
    ExpectNear(child->lossyScale(), {2, 3});
}

TEST_F(LayoutTest, ConversionsThroughRotatedAndScaledAncestors) {
    // Parent turned a quarter and doubled; child 10 units along the parent's x, turned a quarter too.
    parent->transform()->SetLocalRotationZ(90);
    parent->transform()->SetLocalScale(Vector2{2, 2});
    child->SetAnchoredPosition({10, 0});
    child->SetLocalRotationZ(90);
    // 10 units doubled and turned a quarter give (0, 20).
    ExpectNear(child->position(), {1000, 520});
    // The child's own turn makes (1, 0) into (0, 1), the parent doubles it to (0, 2) and turns it
    // to (-2, 0). The queries below run the same steps backwards.
    ExpectNear(child->LocalToWorld().Apply({1, 0}), {998, 520});
    EXPECT_NEAR(child->worldRotationZ(), 180, 1e-4f);
    Vector2 local;
    ASSERT_TRUE(child->ScreenPointToLocal({998, 520}, local));
    ExpectNear(local, {1, 0});
    ASSERT_TRUE(child->ScreenPointToLocal({1000, 522}, local));
    ExpectNear(local, {0, -1});

    // Three levels of arbitrary turns, scales and offsets against a direct composition.
    RectTransform* leaf = Make("leaf", child->gameObject())->transform();
    parent->transform()->SetLocalRotationZ(-37);
    parent->transform()->SetLocalScale(Vector2{1.5f, 0.75f});
    child->SetAnchorMin({0, 1});
    child->SetAnchorMax({0, 1});
    child->SetAnchoredPosition({30, -12});
    child->SetLocalRotationZ(61);
    child->SetLocalScale(Vector2{0.5f, 2});
    leaf->SetPivot({0, 0});
    leaf->SetAnchoredPosition({-7, 9});
    leaf->SetLocalRotationZ(200);
    leaf->SetLocalScale(Vector2{3, 1});

    // One level of the chain: scale, then rotate, then translate. Changing that order would change
    // the result. It works in double and uses none of the transform code, so it is an independent
    // reference for the float results.
    auto place = [](double x, double y, double tx, double ty, double deg, double sx, double sy) {
        double r = deg * std::numbers::pi / 180;
        x *= sx;
        y *= sy;
        return std::pair{x * std::cos(r) - y * std::sin(r) + tx, x * std::sin(r) + y * std::cos(r) + ty};
    };
    // Pivot points in each parent's space: the child sits at the parent's top-left
    // corner (-200, 100) plus its offset; the leaf at the child's centre (child is 100x100).
    for (Vector2 p : {Vector2{0, 0}, Vector2{4, -3}, Vector2{-25, 60}}) {
        // Innermost level first: the leaf's point into the child's space, then the parent's, then
        // the world.
        auto [x1, y1] = place(p.x, p.y, -7, 9, 200, 3, 1);
        auto [x2, y2] = place(x1, y1, -200 + 30, 100 - 12, 61, 0.5, 2);
        auto [x3, y3] = place(x2, y2, 1000, 500, -37, 1.5, 0.75);
        Vector2 world{static_cast<float>(x3), static_cast<float>(y3)};
        ExpectNear(leaf->LocalToWorld().Apply(p), world, 2e-3f);
        ASSERT_TRUE(leaf->ScreenPointToLocal(world, local));
        ExpectNear(local, p, 2e-3f);
    }
    // The child's own pivot is the origin of its space, so its turn and scale have no effect and
    // just the offset is carried into the parent's level.
    auto [wx, wy] = place(0, 0, -200 + 30, 100 - 12, 61, 0.5, 2);
    auto [px, py] = place(wx, wy, 1000, 500, -37, 1.5, 0.75);
    ExpectNear(child->position(), {static_cast<float>(px), static_cast<float>(py)}, 2e-3f);
    // The sum is 224: the world rotation is a plain total and isn't wrapped into -180 to 180.
    EXPECT_NEAR(leaf->worldRotationZ(), -37 + 61 + 200, 1e-3f);

    // Setting a world position goes back through the same chain.
    leaf->SetPosition({1234, 321});
    ExpectNear(leaf->position(), {1234, 321}, 2e-3f);

    // A zero scale on one axis anywhere above makes points unmappable (rounding
    // must not turn the flat map into a huge but invertible one).
    for (Vector2 flat : {Vector2{0, 2}, Vector2{0.5f, 0}, Vector2{0, 0}}) {
        child->SetLocalScale(flat);
        // Even the leaf's own pivot, which surely lies on the flattened shape, has no single local
        // point to return.
        EXPECT_FALSE(leaf->ScreenPointToLocal(leaf->position(), local)) << flat.x << "," << flat.y;
        EXPECT_FALSE(leaf->ContainsScreenPoint(leaf->position()));
    }
    // The ancestor is restored first, so the failure below can come just from the leaf's own zero
    // y scale.
    child->SetLocalScale(Vector2{1, 1});
    leaf->SetLocalScale(Vector2{3, 0});
    EXPECT_FALSE(leaf->ScreenPointToLocal(leaf->position(), local));
}

TEST(CanvasScalerTest, ScaleFactorForScreenSizesAndModes) {
    using M = CanvasScaler::ScreenMatchMode;
    struct Case {
        Vector2 screen;
        M mode;
        float match;
        float want;
    };
    // The wanted values follow from a 1080x1920 reference. At 2160x1920 the ratios are 2 for width
    // and 1 for height; match 0.25 blends their logarithms, giving 2^0.75 = 1.68179. Expand takes
    // the smaller ratio, Shrink the larger. In the last row the ratios are 2 and 0.5: match 2
    // clamped to 1 gives 0.5, where extrapolating would give 0.125.
    const Case cases[] = {
        {{1080, 1920}, M::MatchWidthOrHeight, 0.5f, 1.0f},
        {{540, 960}, M::MatchWidthOrHeight, 0.3f, 0.5f},
        {{540, 960}, M::Expand, 0, 0.5f},
        {{1080, 960}, M::MatchWidthOrHeight, 0, 1.0f},
        {{1080, 960}, M::MatchWidthOrHeight, 1, 0.5f},
        {{1080, 960}, M::MatchWidthOrHeight, 0.5f, 0.70710678f},  // the log-space middle, not 0.75
        {{1080, 960}, M::Expand, 0, 0.5f},
        {{1080, 960}, M::Shrink, 0, 1.0f},
        {{2160, 1920}, M::MatchWidthOrHeight, 0.5f, 1.41421356f},
        {{2160, 1920}, M::MatchWidthOrHeight, 0.25f, 1.68179283f},
        {{2160, 1920}, M::Expand, 0, 1.0f},
        {{2160, 1920}, M::Shrink, 0, 2.0f},
        {{1080, 1920}, M::MatchWidthOrHeight, 7, 1.0f},  // match clamps to 0..1
        {{2160, 960}, M::MatchWidthOrHeight, 2, 0.5f},
    };
    for (const auto& k : cases) {
        CanvasScaler s;
        s.screenMatchMode = k.mode;
        s.matchWidthOrHeight = k.match;
        EXPECT_NEAR(s.ComputeScaleFactor(k.screen), k.want, 1e-5f)
            << k.screen.x << "x" << k.screen.y << " mode " << static_cast<int>(k.mode) << " match " << k.match;
    }
    // A constant pixel size ignores the screen and returns the set factor unchanged.
    CanvasScaler constant;
    constant.uiScaleMode = CanvasScaler::ScaleMode::ConstantPixelSize;
    constant.scaleFactor = 1.5f;
    EXPECT_EQ(constant.ComputeScaleFactor({333, 444}), 1.5f);
    CanvasScaler broken;
    // A reference width of zero can't be divided by, so the factor falls back to 1.
    broken.referenceResolution = {0, 1920};
    EXPECT_EQ(broken.ComputeScaleFactor({1080, 1920}), 1.0f);
}

TEST_F(LayoutTest, RootCanvasFollowsTheScreenThroughItsScaler) {
    GameObject* root = Make("Canvas");
    auto* canvas = root->AddComponent<Canvas>();
    auto* scaler = root->AddComponent<CanvasScaler>();
    scaler->screenMatchMode = CanvasScaler::ScreenMatchMode::Expand;
    RectTransform* button = Make("button", root)->transform();
    // With the anchors and the pivot all on the top-right corner, the button's position is its
    // distance from that corner, here none.
    button->SetAnchorMin({1, 1});
    button->SetAnchorMax({1, 1});
    button->SetPivot({1, 1});
    button->SetSizeDelta({200, 100});

    struct Case {
        Vector2 screen;
        float scale;
    };
    // Expand uses the smaller ratio: 720/1080 = 2/3 against 1920/1920 = 1. The root then measures
    // 720 / (2/3) = 1080 by 2880 units, which at that scale covers the 720x1920 screen.
    const Case cases[] = {{{1080, 1920}, 1}, {{540, 960}, 0.5f}, {{2160, 1920}, 1}, {{720, 1920}, 2.0f / 3}};
    runtime->Step(0.1f);  // lays out at the runtime's first screen size, 1080x1920
    for (const auto& k : cases) {
        SCOPED_TRACE(testing::Message() << k.screen.x << "x" << k.screen.y);
        runtime->SetScreenSize(k.screen);  // a change lays out at once, no frame needed
        EXPECT_NEAR(canvas->scaleFactor(), k.scale, 1e-6f);
        ExpectNear(root->transform()->size(), k.screen / k.scale, 1e-2f);
        Vector2 c[4];
        root->transform()->GetWorldCorners(c);
        ExpectNear(c[0], {0, 0}, 1e-2f);
        ExpectNear(c[2], k.screen, 1e-2f);
        // The button hugs the top-right corner at its reference size times the scale.
        button->GetWorldCorners(c);
        ExpectNear(c[2], k.screen, 1e-2f);
        ExpectNear(c[0], k.screen - Vector2{200, 100} * k.scale, 1e-2f);
        Vector2 local;
        // The button's centre, half its size back from the corner. Local units are the same at any
        // scale, so the answer stays (-100, -50).
        ASSERT_TRUE(button->ScreenPointToLocal(k.screen - Vector2{100, 50} * k.scale, local));
        ExpectNear(local, {-100, -50}, 1e-2f);
    }

    // A canvas without a scaler is in plain screen pixels; the frame loop lays it out.
    GameObject* plain = Make("Plain");
    auto* plainCanvas = plain->AddComponent<Canvas>();
    runtime->Step(0.1f);
    EXPECT_EQ(plainCanvas->scaleFactor(), 1.0f);
    ExpectNear(plain->transform()->size(), runtime->ScreenSize());
    EXPECT_TRUE(plainCanvas->isRootCanvas());
    // A canvas below another one isn't a root, and rootCanvas climbs to the topmost.
    auto* nested = Make("nested", plain)->AddComponent<Canvas>();
    EXPECT_FALSE(nested->isRootCanvas());
    EXPECT_EQ(nested->rootCanvas(), plainCanvas);
}

namespace {

TEST_F(LayoutTest, AspectLayoutPicksThePlacementForTheParentsShapeAndWritesOnlyOnChange) {
    auto* layout = child->gameObject()->AddComponent<AspectLayout>();
    // The aspect is width over height. tall holds up to and including 1; wide keeps the default
    // bound, which has to admit the parent's 400/200 = 2.
    AspectPlacement tall;
    tall.m_maxAspect = 1;
    tall.m_anchorMin = tall.m_anchorMax = {0.5f, 1};
    tall.m_pos = {0, -50};
    tall.m_size = {80, 40};
    AspectPlacement wide;
    wide.m_anchorMin = wide.m_anchorMax = {0, 0.5f};
    wide.m_pos = {60, 0};
    wide.m_size = {40, 80};
    wide.m_scale = 2;
    layout->m_placements = {tall, wide};

    EXPECT_TRUE(layout->ApplyLayout());  // the parent is 400x200: wide
    EXPECT_EQ(layout->ChosenPlacement(), 1);
    // Anchored to the left edge, at -200 from the parent's centre, plus 60.
    ExpectNear(child->localPosition(), {-200 + 60, 0});
    EXPECT_EQ(child->localScale().x, 2);
    // Nothing changed: a tween's position stays.
    child->SetAnchoredPosition({99, 9});
    // False means nothing was written. Writing on each pass would fight any animation that moves
    // the object between layouts.
    EXPECT_FALSE(layout->ApplyLayout());
    ExpectNear(child->anchoredPosition(), {99, 9});
    // A rotation to 200x400: tall.
    parent->transform()->SetSizeDelta({200, 400});
    EXPECT_TRUE(layout->ApplyLayout());
    EXPECT_EQ(layout->ChosenPlacement(), 0);
    // The parent is now 400 high, so its top edge is 200 above the centre. The scale of 2 left by
    // the wide placement must go back to 1 as well.
    ExpectNear(child->localPosition(), {0, 200 - 50});
    EXPECT_EQ(child->localScale().x, 1);
    EXPECT_EQ(layout->PlacementFor(1.0f), 0) << "the bound itself belongs to the placement";
}

TEST_F(LayoutTest, AspectLayoutFitsInsideCoversAndFillsAtItsOwnScale) {
    auto* layout = child->gameObject()->AddComponent<AspectLayout>();
    AspectPlacement p;
    p.m_size = {100, 100};
    struct Case {
        int fit;
        float scale;
    };
    // A 100x100 item in a 400x200 parent has ratios 4 and 2. Contain takes the smaller so that it
    // fits, Cover the larger so that no gap is left.
    for (Case k : {Case{AspectPlacement::Contain, 2}, Case{AspectPlacement::Cover, 4}}) {
        p.m_fit = k.fit;
        layout->m_placements = {p};
        // Laid out for another shape first, so the 400x200 parent is a change.
        parent->transform()->SetSizeDelta({400, 201});
        layout->ApplyLayout();
        parent->transform()->SetSizeDelta({400, 200});
        EXPECT_TRUE(layout->ApplyLayout());
        EXPECT_NEAR(child->localScale().x, k.scale, 1e-5f) << "fit " << k.fit;
        // These two fits act through the scale and leave the size as given.
        EXPECT_EQ(child->sizeDelta(), (Vector2{100, 100}));
    }
    // Fill: whoever sets the scale, the rectangle still covers the parent.
    p.m_fit = AspectPlacement::Fill;
    layout->m_placements = {p};
    // Fill solves for the size: 400 / 0.8 = 500 by 200 / 0.8 = 250. The 100x100 of the placement
    // plays no part.
    child->SetLocalScale({0.8f, 0.8f, 1});
    layout->ApplyLayout();
    ExpectNear(child->sizeDelta(), {500, 250});
    child->SetLocalScale({1, 1, 1});
    // The parent hasn't changed since the last pass, so the object's own scale must be part of
    // what is compared to detect a change.
    EXPECT_TRUE(layout->ApplyLayout()) << "its own scale changed";
    ExpectNear(child->sizeDelta(), {400, 200});
}

TEST_F(LayoutTest, TheFrameLoopRunsAspectLayoutsParentsFirstAfterTheRootCanvas) {
    GameObject* root = Make("Canvas");
    root->AddComponent<Canvas>();
    root->AddComponent<CanvasScaler>()->uiScaleMode = CanvasScaler::ScaleMode::ConstantPixelSize;
    GameObject* area = Make("area", root);
    AspectPlacement half;
    // The left half of the canvas at full height, with no margins.
    half.m_anchorMin = {0, 0};
    half.m_anchorMax = {0.5f, 1};
    half.m_size = {0, 0};
    area->AddComponent<AspectLayout>()->m_placements = {half};
    GameObject* square = Make("square", area);
    AspectPlacement fit;
    fit.m_size = {10, 10};
    fit.m_fit = AspectPlacement::Contain;
    square->AddComponent<AspectLayout>()->m_placements = {fit};
    // The second screen makes the order visible. The area shrinks from 500x600 to 300x1000, so the
    // square must become 300; fitted before its parent was updated, it would still measure 500.
    for (Vector2 screen : {Vector2{1000, 600}, Vector2{600, 1000}}) {
        runtime->SetScreenSize(screen);  // one layout pass, no frame needed
        Vector2 c[4];
        square->transform()->GetWorldCorners(c);
        const float side = std::min(screen.x / 2, screen.y);
        EXPECT_NEAR(c[2].x - c[0].x, side, 1e-2f) << screen.x;
        EXPECT_NEAR(c[2].y - c[0].y, side, 1e-2f) << screen.x;
    }
}

}  // namespace

// Rectangles and maps are worked out once while nothing changes; every kind
// of change must show at once in what was worked out before it. Each case is
// made on a tree already asked (its notes taken) and on a twin never asked
// before the change: both must give the very same numbers.
TEST_F(LayoutTest, WhatWasWorkedOutFollowsEveryChange) {
    struct Tree {
        GameObject *top, *middle, *leaf, *other;
    };
    auto build = [&](const std::string& tag) {
        Tree t;
        t.top = Make("top" + tag);
        t.top->transform()->SetAnchoredPosition({500, 400});
        t.top->transform()->SetSizeDelta({300, 200});
        t.top->transform()->SetLocalRotationZ(17);
        t.middle = Make("middle", t.top);
        t.middle->transform()->SetAnchorMin({0.1f, 0.2f});
        t.middle->transform()->SetAnchorMax({0.9f, 0.7f});
        t.middle->transform()->SetSizeDelta({-10, 4});
        t.middle->transform()->SetLocalScale({1.3f, 0.7f, 1});
        t.leaf = Make("leaf", t.middle);
        t.leaf->transform()->SetAnchorMin({0, 1});
        t.leaf->transform()->SetAnchorMax({0.5f, 1});
        t.leaf->transform()->SetPivot({0.25f, 0.75f});
        t.leaf->transform()->SetAnchoredPosition({7, -3});
        t.other = Make("other", t.top);
        t.other->transform()->SetSizeDelta({50, 60});
        t.other->transform()->SetLocalRotationZ(-40);
        return t;
    };
    struct Seen {
        Rect rect;
        Vector2 local, corners[4];
        bool operator==(const Seen& o) const {
            for (int i = 0; i < 4; ++i)
                if (!(corners[i] == o.corners[i])) return false;
            return rect == o.rect && local == o.local;
        }
    };
    auto look = [](const Tree& t) {
        std::vector<Seen> out;
        for (GameObject* g : {t.top, t.middle, t.leaf}) {
            Seen s;
            s.rect = g->transform()->rect();
            s.local = g->transform()->localPosition();
            g->transform()->GetWorldCorners(s.corners);
            out.push_back(s);
        }
        return out;
    };
    ReadContext ctx;
    const Json fields = Json::parse(R"({"pos": [30, -20], "size": [11, 12], "rotation": 33})");
    struct Case {
        const char* what;
        std::function<void(Tree&)> change;
    };
    const Case cases[] = {
        {"the parent's size",
         [](Tree& t) {
             t.middle->transform()->SetSizeDelta({25, -30});
         }},
        {"a grandparent's turn", [](Tree& t) { t.top->transform()->SetLocalRotationZ(-61); }},
        {"a grandparent's scale",
         [](Tree& t) {
             t.top->transform()->SetLocalScale({0.5f, 2, 1});
         }},
        {"an offset",
         [](Tree& t) {
             t.middle->transform()->SetOffsetMin({3, 9});
         }},
        {"a new parent", [](Tree& t) { t.leaf->SetParent(t.other, false); }},
        {"a new parent, keeping the world place", [](Tree& t) { t.leaf->SetParent(t.other, true); }},
        {"a canvas above (its own screen space)", [](Tree& t) { t.middle->AddComponent<Canvas>(); }},
        {"fields read from data",
         [&](Tree& t) {
             JsonReadVisitor v(fields, ctx);
             t.middle->transform()->VisitFields(v);
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Tree twin = build("twin");
        c.change(twin);
        const std::vector<Seen> want = look(twin);
        Tree asked = build("asked");
        (void)look(asked);  // notes taken
        c.change(asked);
        EXPECT_TRUE(look(asked) == want);
        // And the notes, once taken again, are what a first look gives.
        EXPECT_TRUE(look(asked) == want);
    }
}
