// Layout, colour, math, walking and widget helpers: the exact numeric rules
// and the layout sums over small object trees.
#include "core/AnimatorExtensions.h"
#include "core/ColorExt.h"
#include "core/EventTriggerExt.h"
#include "core/ImageExtensions.h"
#include "core/MathExtensions.h"
#include "core/RectExt.h"
#include "core/RectTransformExtensions.h"
#include "core/SceneObjectExt.h"
#include "core/TextExt.h"
#include "core/VectorExt.h"

#include "platform/Canvas.h"
#include "platform/EventTrigger.h"
#include "platform/GameObject.h"
#include "platform/Guid.h"
#include "platform/Image.h"
#include "platform/Log.h"
#include "platform/RectTransform.h"
#include "platform/Runtime.h"
#include "platform/Scene.h"
#include "platform/Sprite.h"
#include "platform/Text.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <set>

using namespace Quorvin;
namespace RTX = Quorvin::RectTransformExtensions;
using platform::Vector2;

namespace {

// gtest builds a new fixture for each test, so m_rt starts with its own scene every time and no
// object leaks into the next test. The tests hold raw pointers from Make and never delete them.
class LayoutTest : public ::testing::Test {
protected:
    // Position and size are set only after the object has its parent, so pos is relative to that
    // parent. Pivot, rotation and scale keep the platform's defaults; a test that needs other
    // values sets them after the call.
    platform::GameObject* Make(const std::string& name, platform::GameObject* parent, Vector2 pos, Vector2 size) {
        platform::GameObject* g = m_rt.ActiveScene()->CreateObject(name, parent);
        g->transform()->SetAnchoredPosition(pos);
        g->transform()->SetSizeDelta(size);
        return g;
    }
    platform::Runtime m_rt;
};

// With the anchor position at (0, 0), the corners follow from pivot and size alone: offsetMin is
// minus pivot times size, and offsetMax is offsetMin plus size. For pivot (0.25, 0.5) and size 100
// x 300 that gives (-25, -150) and (75, 150).
TEST_F(LayoutTest, SetSizeKeepsThePivotPointInPlace) {
    struct Case {
        Vector2 pivot;
        Vector2 newSize;
        Vector2 offsetMin, offsetMax;  // expected corners relative to the anchor
    };
    const Case cases[] = {
        {{0, 0}, {200, 100}, {0, 0}, {200, 100}},
        {{0.5f, 0.5f}, {200, 100}, {-100, -50}, {100, 50}},
        {{1, 1}, {150, 50}, {-150, -50}, {0, 0}},
        {{0.25f, 0.5f}, {100, 300}, {-25, -150}, {75, 150}},
    };
    for (const auto& c : cases) {
        platform::RectTransform* rt = Make("r", nullptr, {0, 0}, {100, 100})->transform();
        // The pivot must be in place before SetSize, because it decides how the growth is shared
        // between the two sides.
        rt->SetPivot(c.pivot);
        RTX::SetSize(rt, c.newSize);
        EXPECT_EQ(RTX::Size(rt), c.newSize);
        EXPECT_EQ(rt->offsetMin(), c.offsetMin) << c.pivot.x << "," << c.pivot.y;
        EXPECT_EQ(rt->offsetMax(), c.offsetMax) << c.pivot.x << "," << c.pivot.y;
    }
    // Through the rectangle form: position first unless told not to.
    platform::RectTransform* rt = Make("r", nullptr, {3, 4}, {10, 10})->transform();
    // True keeps the position (3, 4) and takes only the size; false below also moves the transform
    // to (50, 60).
    RTX::SetSize(rt, platform::Rect{50, 60, 20, 30}, true);
    EXPECT_EQ(RTX::Pos(rt), (Vector2{3, 4}));
    RTX::SetSize(rt, platform::Rect{50, 60, 20, 30}, false);
    EXPECT_EQ(RTX::Rect(rt), (platform::Rect{50, 60, 20, 30}));
    RTX::MultiplySize(rt, 2);
    EXPECT_EQ(RTX::Size(rt), (Vector2{40, 60}));
    // Each step builds on the one before: 20 x 30 doubled is 40 x 60, a quarter of that is 10 x
    // 15, and setting the width to 7 leaves the height at 15.
    RTX::DivideSize(rt, 4);
    RTX::SetWidth(rt, 7);
    EXPECT_EQ(RTX::Size(rt), (Vector2{7, 15}));
    RTX::SetHeight(rt, 8);
    EXPECT_EQ(RTX::Size(rt), (Vector2{7, 8}));
    platform::LogCapture log;
    // A zero divisor is refused with one logged error and the size stays as it was, so no infinite
    // size gets into the layout.
    RTX::DivideSize(rt, 0);
    EXPECT_EQ(RTX::Size(rt), (Vector2{7, 8}));
    EXPECT_EQ(log.ErrorCount(), 1);
}

// The larger side is brought down to the limit and the other side shrinks by the same factor,
// which keeps the proportions. 600 x 400 with limit 300 has factor 0.5 and becomes 300 x 200. A
// size at or below the limit is left alone; nothing is scaled up.
TEST_F(LayoutTest, SetMaxSizeShrinksOnlyWhatIsTooLarge) {
    struct Case {
        Vector2 size;
        float max;
        Vector2 result;
    };
    const Case cases[] = {
        {{600, 400}, 300, {300, 200}},
        {{400, 600}, 300, {200, 300}},
        {{200, 100}, 300, {200, 100}},
        {{300, 300}, 300, {300, 300}},
    };
    for (const auto& c : cases) {
        platform::RectTransform* rt = Make("r", nullptr, {0, 0}, c.size)->transform();
        RTX::SetMaxSize(rt, c.max);
        EXPECT_EQ(RTX::Size(rt), c.result) << c.size.x << "x" << c.size.y;
    }
}

TEST_F(LayoutTest, PositionScaleAndRotation) {
    platform::GameObject* parent = Make("p", nullptr, {0, 0}, {500, 500});
    platform::RectTransform* rt = Make("c", parent, {1, 2}, {33.333f, 10.005f})->transform();
    // The three calls add up from the start position (1, 2): first (2, 3), then x + 2 gives (4,
    // 3), then y - 4 gives (4, -1).
    RTX::AddPos(rt, {1, 1});
    RTX::AddPosX(rt, 2);
    RTX::AddPosY(rt, -4);
    EXPECT_EQ(RTX::Pos(rt), (Vector2{4, -1}));
    // SetPos reads the first two entries and ignores the 9.
    const float arr[] = {7, 8, 9};
    RTX::SetPos(rt, arr);
    EXPECT_EQ(RTX::X(rt), 7);
    EXPECT_EQ(RTX::Y(rt), 8);
    // A two-component scale writes 0 into z, as the next check shows.
    RTX::SetScale(rt, Vector2{2, 3});
    EXPECT_EQ(rt->localScale(), (platform::Vector3{2, 3, 0}));
    RTX::SetDefaultScale(rt);
    EXPECT_EQ(RTX::Scale(rt), (Vector2{1, 1}));
    // The true flag asks for a size rounded to two decimals, so 33.333 reads as 33.33.
    EXPECT_EQ(RTX::Size(rt, true), (Vector2{33.33f, 10.0f})) << "10.005 is stored below the half";
    {
        platform::LogCapture log;
        // One float is too short for a position or a scale, and an empty span is too short for a
        // rotation. Each call logs one error and returns without writing, so the position is still
        // the (7, 8) set from the array above.
        const float one[] = {5};
        RTX::SetPos(rt, one);
        RTX::SetScale(rt, one);
        RTX::SetRotation(rt, std::span<const float>{});
        EXPECT_EQ(log.ErrorCount(), 3);
        EXPECT_EQ(RTX::Pos(rt), (Vector2{7, 8}));
    }

    // World rotation: set through the parent's turn, read back in [0, 360),
    // rounded half to even.
    parent->transform()->SetLocalRotationZ(30);
    // The parent is already turned by 30, so a world angle of 100 has to be stored as a local
    // angle of 70.
    RTX::SetRotation(rt, 100.0f);
    EXPECT_FLOAT_EQ(rt->localEulerAngles().z, 70);
    struct Case {
        float world;
        float read;
    };
    // Wrapping comes before rounding: -90 becomes 270 and 725 becomes 5, while 359.6 is already in
    // range and then rounds up to 360. A reader can therefore see 360 itself. 45.5 goes up to 46
    // and 44.5 down to 44, the even neighbour in both cases.
    const Case cases[] = {{-90, 270}, {45.5f, 46}, {44.5f, 44}, {359.6f, 360}, {725, 5}};
    for (const auto& c : cases) {
        // The parent's 30 degrees still apply here, so reading the local angle instead would be
        // off by 30. The x and y angles of 10 and 20 must not disturb the z reading.
        RTX::SetRotation(rt, platform::Vector3{10, 20, c.world});
        EXPECT_EQ(RTX::Rotation(rt), c.read) << c.world;
    }
}

TEST_F(LayoutTest, RectanglesAgainstAncestors) {
    // The chain is root, a, b, c, with a different offset at each level, so every sum below shows
    // which levels went into it. The root's scale differs per axis so that swapped axes would show
    // up as well.
    platform::GameObject* root = Make("root", nullptr, {540, 960}, {1080, 1920});
    root->transform()->SetLocalScale({2, 4, 1});
    platform::GameObject* a = Make("a", root, {100, 10}, {300, 300});
    platform::GameObject* b = Make("b", a, {20, 30}, {100, 100});
    platform::RectTransform* c = Make("c", b, {1, 2}, {40, 20})->transform();

    EXPECT_EQ(RTX::Rect(c), (platform::Rect{1, 2, 40, 20}));
    // The walk adds the positions of the parents below the given ancestor and stops before the
    // ancestor itself: c (1, 2) plus b (20, 30) is (21, 32), without a's (100, 10).
    EXPECT_EQ(RTX::RectAgainstOther(c, a->transform()), (platform::Rect{21, 32, 40, 20}));
    // Against the root, a is added too: 1 + 20 + 100 = 121 and 2 + 30 + 10 = 42. The root's own
    // (540, 960) is left out.
    EXPECT_EQ(RTX::RectAgainstRoot(c), (platform::Rect{121, 42, 40, 20}));
    EXPECT_EQ(RTX::RectWithOffset(c, c), RTX::Rect(c));
    // Here the named transform's own position counts: b's (20, 30) is added to c's (1, 2). Naming
    // c itself, as in the line above, adds nothing.
    EXPECT_EQ(RTX::RectWithOffset(c, b->transform()), (platform::Rect{21, 32, 40, 20}));
    // This is the sum of a and b alone, 100 + 20 and 10 + 30; c's own position is not part of it.
    EXPECT_EQ(RTX::OffsetToRoot(c), (Vector2{120, 40}));
    // 540 / 2 and 960 / 4: the values are divided by the root's scale, axis by axis.
    EXPECT_EQ(RTX::CenterRootPoint(c), (Vector2{270, 240}));
    EXPECT_EQ(RTX::GetScaledPos(c, {10, 40}), (Vector2{5, 10}));
    // The scaled step is added to the current position, not stored in place of it: (10, 40)
    // divided by the scale (2, 4) is (5, 10), and (1, 2) plus that is (6, 12).
    RTX::SetScaledPos(c, {10, 40});
    EXPECT_EQ(RTX::Pos(c), (Vector2{6, 12}));
    // c = (270 + 20, 240 + 10): height limit |12 + offset| + 20 against 250.
    EXPECT_FALSE(RTX::IsOutOfHeight(c, {0, 200}));
    // 12 + 300 + 20 = 332 is over 250, while 200 gave only 232. The ancestors' y offset of 40 is
    // not in the sum; with it the 200 case would reach 272 and fail. For -300 the distance is 288,
    // plus 20 makes 308.
    EXPECT_TRUE(RTX::IsOutOfHeight(c, {0, 300}));
    EXPECT_TRUE(RTX::IsOutOfHeight(c, {0, -300})) << "either direction";
    // width: |120 + 6| + 40 = 166 against 290.
    EXPECT_FALSE(RTX::IsOutOfWidth(c));
    // Moving x to 150 gives 120 + 150 + 40 = 310, which is now past the limit of 290. Unlike the
    // height check, the width check does count the ancestors' offset of 120.
    RTX::SetX(c, 150);
    EXPECT_TRUE(RTX::IsOutOfWidth(c));
    EXPECT_EQ(RTX::PivotAgainstOther(c, b->transform()), (Vector2{1, -1}));
    // Comparing a transform with itself still gives -1 on both axes, not 0.
    EXPECT_EQ(RTX::PivotAgainstOther(b->transform(), b->transform()), (Vector2{-1, -1}));
    // The pivot's signs choose the side of the root, half of c's 40 x 20 size pulls the point back
    // inside, and the extra offset is added last. The result is (255, -225).
    EXPECT_EQ(RTX::AnchoredPosFromRoot(c, {1, -1}, {5, 5}), (Vector2{270 - 20 + 5, -240 + 10 + 5}));
    // Each factor multiplies the side on its own axis: 0.5 * 40 = 20 and 2 * 20 = 40.
    EXPECT_EQ(RTX::AnchorFromSize(c, {0.5f, 2}), (Vector2{20, 40}));
    // The position is (150, 12) at this point, so both axes are above their maximum and both are
    // cut.
    RTX::Clamp(c, {0, 0}, {100, 5});
    EXPECT_EQ(RTX::Pos(c), (Vector2{100, 5}));

    // With a zero x scale the division cannot be done, so the input comes back unchanged and one
    // error is logged.
    root->transform()->SetLocalScale({0, 1, 1});
    platform::LogCapture log;
    EXPECT_EQ(RTX::GetScaledPos(c, {10, 40}), (Vector2{10, 40}));
    EXPECT_EQ(log.ErrorCount(), 1);
}

TEST_F(LayoutTest, ScreenPointsAndRootScaler) {
    // The screen and the canvas have different sizes and proportions on purpose, so a screen point
    // has to be converted as a fraction of each axis.
    m_rt.SetScreenSize({1000, 2000});
    platform::GameObject* canvas = Make("Canvas", nullptr, {0, 0}, {1080, 1920});
    platform::GameObject* child = Make("child", canvas, {0, 0}, {10, 10});
    platform::RectTransform* rt = Make("deep", child, {0, 0}, {10, 10})->transform();
    EXPECT_EQ(RTX::ScreenToAnchoredPos(canvas->transform(), {500, 1000}), (Vector2{0, 0}));
    // Canvas coordinates have their origin in the centre and y pointing up, so the screen point
    // (0, 2000) lands at minus half the width and plus half the height.
    EXPECT_EQ(RTX::ScreenToAnchoredPos(canvas->transform(), {0, 2000}), (Vector2{-540, 960}));
    // (250, 500) is a quarter of the screen on both axes, which is a quarter below the centre:
    // -0.25 * 1080 = -270 and -0.25 * 1920 = -480. The canvas is the measure here, not the 10 x 10
    // parent of rt.
    RTX::SetFromScreenPos(rt, canvas->transform(), {250, 500});
    EXPECT_EQ(RTX::Pos(rt), (Vector2{-270, -480}));

    EXPECT_EQ(RTX::GetRootCanvasScaler(rt, true), nullptr);
    // A scaler below the top object is found only when the flag is true; with false only the top
    // object's own scaler counts. Once the canvas has one, it wins over the inner one even with
    // true.
    auto* inner = child->AddComponent<platform::CanvasScaler>();
    EXPECT_EQ(RTX::GetRootCanvasScaler(rt, false), nullptr);
    EXPECT_EQ(RTX::GetRootCanvasScaler(rt, true), inner);
    auto* top = canvas->AddComponent<platform::CanvasScaler>();
    EXPECT_EQ(RTX::GetRootCanvasScaler(rt, true), top);
    EXPECT_EQ(RTX::GetRootCanvasScalerRectTransform(rt, false), canvas->transform());
}

TEST_F(LayoutTest, IntersectsCountsTouchingEdges) {
    struct Case {
        platform::Rect a, b;
        bool hit;
    };
    // A distance of exactly one width or height still counts as a hit, while 0.01 more does not.
    // The last pair crosses a wide, flat rectangle with a narrow, tall one, so each axis has to be
    // judged by its own sizes.
    const Case cases[] = {
        {{0, 0, 10, 10}, {10, 0, 10, 10}, true},  {{0, 0, 10, 10}, {10.01f, 0, 10, 10}, false},
        {{0, 0, 10, 10}, {-10, 0, 10, 10}, true}, {{0, 0, 10, 10}, {0, 10.01f, 10, 10}, false},
        {{0, 0, 10, 10}, {0, -10, 10, 10}, true}, {{0, 0, 100, 2}, {30, 0, 2, 100}, true},
    };
    // Every pair is tested in both orders, because the result must not depend on which rectangle
    // is passed first.
    for (const auto& c : cases) {
        EXPECT_EQ(RectExt::Intersects(c.a, c.b), c.hit) << c.b.x << "," << c.b.y;
        EXPECT_EQ(RectExt::Intersects(c.b, c.a), c.hit) << "symmetric";
    }
    platform::RectTransform* a = Make("a", nullptr, {0, 0}, {10, 10})->transform();
    platform::RectTransform* b = Make("b", nullptr, {30, 0}, {10, 10})->transform();
    EXPECT_FALSE(RTX::Intersects(a, b));
    // The offset moves a only for the test: 30 - 21 leaves a distance of 9, less than the width of
    // 10. The next check makes sure that a was not really moved.
    EXPECT_TRUE(RTX::Intersects(a, b, {21, 0}));
    EXPECT_EQ(RTX::Pos(a), (Vector2{0, 0}));
    EXPECT_EQ(RTX::RectWorldPos(b).width, 10);
}

TEST(ColorExt, HexTextBothWays) {
    struct Case {
        const char* hex;
        platform::Color32 bytes;
    };
    // The prefixes 0x and # are both dropped, even when one follows the other, and letter case
    // does not matter. Only exactly eight digits carry an alpha; otherwise the alpha is 255.
    const Case cases[] = {
        {"#FF000080", {255, 0, 0, 128}},         {"0x00FF00", {0, 255, 0, 255}},
        {"0x#12ab9C", {0x12, 0xAB, 0x9C, 255}},  {"A1B2C3D4", {0xA1, 0xB2, 0xC3, 0xD4}},
        {"A1B2C3D", {0xA1, 0xB2, 0xC3, 255}},     // seven digits: no alpha
        {"A1B2C3D4E5", {0xA1, 0xB2, 0xC3, 255}},  // ten: no alpha either
    };
    for (const auto& c : cases) {
        platform::Color col = ColorExt::HexToColor(c.hex);
        EXPECT_EQ(col.ToColor32(), c.bytes) << c.hex;
        // The byte comparison above would hide a small error in alpha, so the float is checked
        // too: 0x80 must give 128 / 255.
        EXPECT_FLOAT_EQ(col.a, c.bytes.a / 255.0f) << c.hex;
    }
    EXPECT_EQ(ColorExt::ColorToHex({255, 255, 255, 255}), "FFFFFFFF");
    EXPECT_EQ(ColorExt::ColorToHex({0x0A, 0xB0, 0, 0x7F}), "0AB0007F");
    // The alpha 0.5 becomes 127.5 of 255 and is stored as 128, which is 80 in hex. The old text
    // has no alpha, and the result comes without the leading #.
    EXPECT_EQ(ColorExt::ColorWithNewAlpha("#336699", 0.5f), "33669980");
    EXPECT_EQ(ColorExt::ToFloats({0.1f, 0.2f, 0.3f, 0.4f}), (std::array<float, 4>{0.1f, 0.2f, 0.3f, 0.4f}));

    platform::LogCapture log;
    // Fewer than six digits after the prefix, or a character that is not a hex digit, gives opaque
    // white and one logged error per string.
    for (const char* bad : {"#FFF", "", "zz0000", "#12345"}) {
        EXPECT_EQ(ColorExt::HexToColor(bad), platform::Color::white()) << bad;
    }
    EXPECT_EQ(log.ErrorCount(), 4);
}

TEST(MathExtensions, RoundingAnglesAndTimeText) {
    struct RoundCase {
        float in, out;
    };
    // Rounding is to two decimals with halves going to the even digit. 0.125 and 0.375 are exact
    // in binary, so they are true halves: 0.125 goes down to 0.12 and 0.375 up to 0.38. Negative
    // input mirrors positive input.
    const RoundCase rounds[] = {{2.345f, 2.34f},   {2.355f, 2.36f}, {0.125f, 0.12f}, {0.375f, 0.38f},
                                {-2.345f, -2.34f}, {1.234f, 1.23f}, {7.0f, 7.0f}};
    for (const auto& c : rounds) EXPECT_EQ(MathExtensions::Round(c.in), c.out) << c.in;

    struct AngleCase {
        float x, y, offset, result;
    };
    // Angles run in degrees from the positive x axis towards positive y. The offset is added
    // before wrapping: 0 - 90 becomes 270, and 180 + 270 = 450 becomes 90.
    const AngleCase angles[] = {{0, 1, 0, 90},    {0, -1, 0, 270},  {1, 0, 0, 0}, {-1, 0, 0, 180},
                                {1, 0, -90, 270}, {-1, 0, 270, 90}, {1, 1, 0, 45}};
    for (const auto& c : angles)
        EXPECT_NEAR(MathExtensions::AngleBetween(c.x, c.y, c.offset), c.result, 1e-4) << c.x << "," << c.y;

    struct ClampCase {
        float angle, min, max, result;
    };
    // The angle is wrapped first and limited afterwards. 370 becomes 10 and fits in [0, 30], where
    // limiting first would have given 30; -10 becomes 350 and is then cut to 180, not to 0.
    const ClampCase clamps[] = {
        {-30, 0, 360, 330}, {400, 0, 360, 40}, {370, 0, 30, 10}, {-10, 0, 180, 180}, {90, 100, 200, 100}};
    for (const auto& c : clamps) EXPECT_FLOAT_EQ(MathExtensions::ClampAngle(c.angle, c.min, c.max), c.result) << c.angle;

    struct TimeCase {
        int sec;
        const char* text;
    };
    // Whole hours are dropped: 3725 seconds are 1 hour, 2 minutes and 5 seconds, and the text is
    // the same as for 125. Minutes have no leading zero, seconds take two digits.
    const TimeCase times[] = {{125, "2:05"}, {3725, "2:05"}, {0, "0:00"}, {59, "0:59"}, {600, "10:00"}, {3599, "59:59"}};
    for (const auto& c : times) EXPECT_EQ(MathExtensions::SecToString(c.sec), c.text) << c.sec;

    EXPECT_EQ(MathExtensions::Clamp(5, 1, 3), 3);
    EXPECT_EQ(MathExtensions::Clamp(-5, 1, 3), 1);
    EXPECT_EQ(MathExtensions::Clamp(2.5f, 1.0f, 3.0f), 2.5f);
    // Both ends belong to the range.
    EXPECT_TRUE(MathExtensions::IsWithin(3, 3, 5));
    EXPECT_TRUE(MathExtensions::IsWithin(5, 3, 5));
    EXPECT_FALSE(MathExtensions::IsWithin(6, 3, 5));
    EXPECT_EQ(MathExtensions::Flip(4), -4);
}

TEST(MathExtensions, NearestValues) {
    EXPECT_EQ(MathExtensions::GetNearestPointi(5, {3, 7, 1}), 3) << "earliest wins a tie";
    EXPECT_EQ(MathExtensions::GetNearestPointi(6, {3, 7, 1}), 7);
    // 7.5 and 2.5 are equally far from 5, and the larger one comes first in the list. It is the
    // list order that settles a tie, not the smaller value.
    EXPECT_EQ(MathExtensions::GetNearestPointf(5, {7.5f, 2.5f, 9}), 7.5f);
    EXPECT_EQ(MathExtensions::GetNearestPointf(-3, {7.5f, 2.5f, 9}), 2.5f);
    platform::LogCapture log;
    // With no candidates the value asked about is returned, with one error, so the caller still
    // gets a usable number.
    EXPECT_EQ(MathExtensions::GetNearestPointf(4.5f, {}), 4.5f);
    EXPECT_EQ(log.ErrorCount(), 1);
}

TEST(MathExtensions, RandomValues) {
    // The seed is static state shared by the whole process; the last line of this test clears it
    // again.
    platform::Guid::SetTestSeed(7);
    // 200 draws over only three possible values make sure that both the lowest and the highest one
    // turn up.
    std::vector<int> v = MathExtensions::GetRandomValue(2, 5, 200);
    ASSERT_EQ(v.size(), 200u);
    EXPECT_EQ(*std::min_element(v.begin(), v.end()), 2);
    EXPECT_EQ(*std::max_element(v.begin(), v.end()), 4) << "max is excluded";

    // The range has ten values and two are excluded, so eight remain for the six asked for. The
    // set below has to keep all six, which proves that none repeats.
    std::vector<int> u = MathExtensions::GetUniqueRandomValue(0, 10, 6, {2, 3});
    ASSERT_EQ(u.size(), 6u);
    EXPECT_EQ(std::set<int>(u.begin(), u.end()).size(), 6u);
    for (int x : u) {
        EXPECT_TRUE(x >= 0 && x < 10);
        EXPECT_NE(x, 2);
        EXPECT_NE(x, 3);
    }
    // The count is clamped into [0, max]; the array keeps the asked length.
    EXPECT_EQ(MathExtensions::GetUniqueRandomValue(0, 3, 5, {}).size(), 3u);
    std::vector<int> arr = MathExtensions::GetUniqueRandomValueArr(10, 13, 5, {});
    ASSERT_EQ(arr.size(), 5u);
    // The range 10 to 13 holds only three values. They fill the first slots in random order, hence
    // the comparison as sets, and the two slots left over hold 0.
    EXPECT_EQ(std::set<int>(arr.begin(), arr.begin() + 3), (std::set<int>{10, 11, 12}));
    EXPECT_EQ(arr[3], 0);
    EXPECT_EQ(arr[4], 0);
    // A negative count is clamped to 0 and gives an empty list.
    EXPECT_TRUE(MathExtensions::GetUniqueRandomValue(0, 10, -2, {}).empty());

    platform::LogCapture log;
    // Four values are asked for, but with 1 and 2 excluded only 0 and 3 are left.
    std::vector<int> few = MathExtensions::GetUniqueRandomValue(0, 4, 4, {1, 2});
    EXPECT_EQ(std::set<int>(few.begin(), few.end()), (std::set<int>{0, 3})) << "all there is, instead of drawing forever";
    EXPECT_EQ(log.ErrorCount(), 1);

    // A fresh generator per call: two calls differ even under one test seed.
    EXPECT_NE(MathExtensions::GetRandomValue(0, 1000000, 4), MathExtensions::GetRandomValue(0, 1000000, 4));
    // An empty optional ends the fixed seeding, so later tests in this process do not run with the
    // seed 7.
    platform::Guid::SetTestSeed(std::nullopt);
}

TEST(VectorExt, ConversionsAndApproximateEquality) {
    // 1.0000001f is a different float from 1, so an exact comparison would fail here. A difference
    // of 0.001 is already too much.
    EXPECT_TRUE(Vector2Ext::IsEqual({1, 2}, {1.0000001f, 2}));
    EXPECT_FALSE(Vector2Ext::IsEqual({1, 2}, {1.001f, 2}));
    EXPECT_EQ(Vector2Ext::ClampVec2({-5, 50}, {0, 0}, {10, 10}), (Vector2{0, 10}));
    EXPECT_EQ(Vector2Ext::ToFloats({3, 4}), (std::array<float, 2>{3, 4}));
    const float four[] = {0.1f, 0.2f, 0.3f, 0.4f};
    EXPECT_EQ(FloatExt::ToColor(four), (platform::Color{0.1f, 0.2f, 0.3f, 0.4f}));
    EXPECT_EQ(FloatExt::ToVector2(four), (Vector2{0.1f, 0.2f}));
    platform::LogCapture log;
    const float one[] = {9};
    // Missing entries are filled with 0, except alpha, which becomes 1 so that the colour stays
    // visible. Each short input logs one error.
    EXPECT_EQ(FloatExt::ToVector2(one), (Vector2{9, 0}));
    EXPECT_EQ(FloatExt::ToColor(one), (platform::Color{9, 0, 0, 1}));
    EXPECT_EQ(log.ErrorCount(), 2);
}

TEST_F(LayoutTest, IterateChildrenWalksPreOrderAndPrunes) {
    platform::GameObject* root = Make("root", nullptr, {}, {});
    platform::GameObject* a = Make("a", root, {}, {});
    Make("a1", a, {}, {});
    platform::GameObject* b = Make("b", root, {}, {});
    Make("b1", b, {}, {});
    Make("b1x", b->GetChild(0), {}, {});
    // The inactive object is there to show that the walk does not skip what is switched off.
    Make("c", root, {}, {})->SetActive(false);
    std::vector<std::string> seen;
    // The callback's return value decides whether the walk goes below the object just visited.
    // False at b1 hides b1x, yet the walk goes on with c. The root itself is not passed to the
    // callback.
    SceneObjectExt::IterateChildren(root, [&](platform::GameObject* g) {
        seen.push_back(g->name());
        return g->name() != "b1";  // do not go below b1
    });
    EXPECT_EQ(seen, (std::vector<std::string>{"a", "a1", "b", "b1", "c"}));
}

TEST_F(LayoutTest, AnimatorQueries) {
    using Type = platform::AnimatorControllerParameterType;
    auto* anim = Make("anim", nullptr, {}, {})->AddComponent<platform::Animator>();
    anim->SetParameters({{"speed", Type::Float}, {"jump", Type::Trigger}});
    // Name and type must both match: speed exists as a float, so asking for it as an int fails
    // just like an unknown name.
    EXPECT_TRUE(AnimatorExtensions::HasParameterOfType(anim, "speed", Type::Float));
    EXPECT_FALSE(AnimatorExtensions::HasParameterOfType(anim, "speed", Type::Int));
    EXPECT_FALSE(AnimatorExtensions::HasParameterOfType(anim, "run", Type::Float));

    struct Case {
        const char* tag;
        float time;
        bool inTransition;
        bool playing, finished;
    };
    // Finished needs three things at once: the tag is current, the time has reached 1, and no
    // transition is running. A time of 2.5 still counts as finished, while 1.0 during a transition
    // counts as playing only.
    const Case cases[] = {
        {"wave", 0.5f, false, true, false}, {"wave", 1.0f, false, true, true},   {"wave", 2.5f, false, true, true},
        {"wave", 1.0f, true, true, false},  {"idle", 1.0f, false, false, false},
    };
    for (const auto& c : cases) {
        anim->SetCurrentState(c.tag, c.time);
        anim->SetInTransition(c.inTransition);
        EXPECT_EQ(AnimatorExtensions::IsPlayingTag(anim, "wave"), c.playing) << c.tag << " " << c.time;
        EXPECT_EQ(AnimatorExtensions::HasFinishedPlayingAnim(anim, "wave"), c.finished) << c.tag << " " << c.time;
    }
}

TEST_F(LayoutTest, ImageAndTextHelpers) {
    auto texture = std::make_shared<platform::Texture2D>(64, 32);
    auto sprite = platform::Sprite::Create(texture, {0, 0, 64, 32}, {0.5f, 0.5f});
    sprite->name = "balloon";
    platform::GameObject* parent = Make("parent", nullptr, {100, 100}, {500, 500});
    auto* img = Make("img", parent, {0, 0}, {10, 10})->AddComponent<platform::Image>();
    // An image without a sprite gives an empty name.
    EXPECT_EQ(ImageExtensions::SpriteName(img), "");

    // The name inside the data is not applied; the one read back is that of the sprite passed in.
    // The width 40.004 reads back as 40 because the size is rounded to two decimals.
    ImageExtensions::SetImageData(img, sprite, Quorvin::ImageData("ignored", {12, -3}, {40.004f, 20}, 90));
    Quorvin::ImageData back = ImageExtensions::ImageData(img);
    EXPECT_EQ(back.m_spriteName, "balloon");
    EXPECT_EQ(back.m_pos, (Vector2{12, -3}));
    EXPECT_EQ(back.m_size, (Vector2{40, 20}));
    EXPECT_EQ(back.m_rotation, 90);

    // The longer side sets the factor: 16 / 64 is 0.25, and 32 * 0.25 gives the height 8.
    ImageExtensions::SetMaxSize(img, 16);  // native 64 x 32 first
    EXPECT_EQ(RTX::Size(img->transform()), (Vector2{16, 8}));

    img->color = {0.5f, 0.5f, 0.5f, 0.5f};
    // A short array changes only the channels it covers, so blue and alpha keep 0.5. A long one,
    // as below, is read up to the fourth entry.
    const float two[] = {1, 0};
    ImageExtensions::SetColor(img, two);
    EXPECT_EQ(img->color, (platform::Color{1, 0, 0.5f, 0.5f}));
    const float six[] = {0.1f, 0.2f, 0.3f, 0.4f, 9, 9};
    ImageExtensions::SetColor(img, six);
    EXPECT_EQ(img->color, (platform::Color{0.1f, 0.2f, 0.3f, 0.4f}));
    ImageExtensions::SetAlpha(img, 0.75f);
    EXPECT_EQ(ImageExtensions::Alpha(img), 0.75f);
    ImageExtensions::SetPos(img, {1, 1});

    platform::GameObject* other = Make("other", nullptr, {0, 0}, {500, 500});
    // The old parent stands at (100, 100) and the new one at (0, 0). Keeping the world position
    // therefore means that the local position must change with the move.
    const Vector2 world = img->transform()->position();
    ImageExtensions::SetParent(img, other->transform());
    EXPECT_EQ(img->gameObject()->parent(), other);
    EXPECT_EQ(img->transform()->position(), world);

    auto* txt = Make("txt", nullptr, {}, {})->AddComponent<platform::Text>();
    const float three[] = {0, 1, 0};
    TextExt::SetColor(txt, three);
    EXPECT_EQ(txt->color, (platform::Color{0, 1, 0, 1}));
    TextExt::SetAlpha(txt, 0.25f);
    EXPECT_EQ(TextExt::Alpha(txt), 0.25f);
}

TEST_F(LayoutTest, EventTriggerListenerIsNeverRegisteredTwice) {
    using Kind = platform::EventTriggerType;
    auto* trigger = Make("t", nullptr, {}, {})->AddComponent<platform::EventTrigger>();
    // An entry for PointerDown exists beforehand, so the test sees both paths: reusing an entry
    // and appending a new one for PointerClick.
    trigger->GetOrAddEntry(Kind::PointerDown);
    std::vector<std::string> calls;
    // Function objects cannot be compared, so a listener is recognised by its key, an address with
    // a number. These two keys share the address and differ in the number.
    const platform::ListenerKey tap{&calls, 1}, other{&calls, 2};
    EventTriggerExt::AddEventTriggerListener(trigger, Kind::PointerClick, tap,
                                             [&](platform::PointerEventData&) { calls.push_back("tap"); });
    EventTriggerExt::AddEventTriggerListener(trigger, Kind::PointerClick, other,
                                             [&](platform::PointerEventData&) { calls.push_back("other"); });
    // The same key on the same event replaces the earlier callback: tap is gone and tap2 is
    // appended after other. The same key under PointerDown below is separate and displaces
    // nothing.
    EventTriggerExt::AddEventTriggerListener(trigger, Kind::PointerClick, tap,
                                             [&](platform::PointerEventData&) { calls.push_back("tap2"); });
    EventTriggerExt::AddEventTriggerListener(trigger, Kind::PointerDown, tap,
                                             [&](platform::PointerEventData&) { calls.push_back("down"); });
    ASSERT_EQ(trigger->triggers.size(), 2u) << "the click entry is appended once, the down entry reused";
    EXPECT_EQ(trigger->triggers[1].eventID, Kind::PointerClick);
    EXPECT_EQ(trigger->triggers[1].callback.ListenerCount(), 2u);
    platform::PointerEventData e;
    trigger->OnPointerClick(e);
    trigger->OnPointerDown(e);
    EXPECT_EQ(calls, (std::vector<std::string>{"other", "tap2", "down"})) << "a re-added callback goes last";
}

}  // namespace
