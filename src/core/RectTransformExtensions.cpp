/*
 * Reads and changes the position, size, scale and rotation of rectangles, and derives placements
 * relative to parents, the root or the screen. Size changes end in the Vector2 form of SetSize,
 * which works on the offsets, while position changes go through the anchored position. The
 * root-relative helpers walk up the parent chain adding anchored positions, without applying any
 * scale or rotation on the way. Unusable input, such as too few values or a zero divisor, is
 * logged and leaves the value concerned as it was.
 */
#include "core/RectTransformExtensions.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "core/MathExtensions.h"
#include "core/RectExt.h"
#include "platform/Canvas.h"
#include "platform/GameObject.h"
#include "platform/Log.h"
#include "platform/NumberUtil.h"
#include "platform/RectTransform.h"
#include "platform/Runtime.h"

namespace Quorvin::RectTransformExtensions {

namespace {
// Longer spans pass as well; the callers read just the first two values.
bool HasTwo(std::span<const float> v, const char* what) {
    if (v.size() >= 2) return true;
    platform::Log::Error(std::string(what) + " needs two values, got " + std::to_string(v.size()) + ": ignored");
    return false;
}

// a / b per axis; an axis with a zero divisor keeps a and is logged.
Vector2 DivideByScale(Vector2 a, Vector2 s, const RectTransform* root) {
    Vector2 out = a;
    if (s.x != 0.0f) out.x = a.x / s.x;
    if (s.y != 0.0f) out.y = a.y / s.y;
    if (s.x == 0.0f || s.y == 0.0f)
        platform::Log::Error("root " + root->gameObject()->ToString() + " has a zero scale: that axis is not divided");
    return out;
}

Vector2 ScaleXY(const RectTransform* rt) {
    Vector3 s = rt->localScale();
    return {s.x, s.y};
}
}  // namespace

Vector2 Pos(const RectTransform* rt) { return rt->anchoredPosition(); }
void SetPos(RectTransform* rt, Vector2 pos) { rt->SetAnchoredPosition(pos); }
void SetPos(RectTransform* rt, std::span<const float> pos) {
    if (HasTwo(pos, "position")) SetPos(rt, Vector2{pos[0], pos[1]});
}
void AddPos(RectTransform* rt, Vector2 offset) { rt->SetAnchoredPosition(rt->anchoredPosition() + offset); }
void AddPosX(RectTransform* rt, float delta) { AddPos(rt, {delta, 0}); }
void AddPosY(RectTransform* rt, float delta) { AddPos(rt, {0, delta}); }
float X(const RectTransform* rt) { return rt->anchoredPosition().x; }
float Y(const RectTransform* rt) { return rt->anchoredPosition().y; }
void SetX(RectTransform* rt, float x) { rt->SetAnchoredPosition({x, rt->anchoredPosition().y}); }
void SetY(RectTransform* rt, float y) { rt->SetAnchoredPosition({rt->anchoredPosition().x, y}); }

void SetScale(RectTransform* rt, Vector2 scale) { rt->SetLocalScale(Vector3{scale.x, scale.y, 0.0f}); }
void SetScale(RectTransform* rt, std::span<const float> scale) {
    if (HasTwo(scale, "scale")) SetScale(rt, Vector2{scale[0], scale[1]});
}
void SetDefaultScale(RectTransform* rt) { SetScale(rt, Vector2{1, 1}); }
Vector2 Scale(const RectTransform* rt) { return ScaleXY(rt); }

Vector2 Size(const RectTransform* rt, bool shouldRound) {
    Vector2 s = rt->rect().size();
    if (shouldRound) s = {MathExtensions::Round(s.x), MathExtensions::Round(s.y)};
    return s;
}
float Width(const RectTransform* rt) { return rt->rect().width; }
float Height(const RectTransform* rt) { return rt->rect().height; }

// Spreads the size difference over both offsets by pivot, so the pivot point stays put. Widening
// 100 to 140 with pivot x 0.5 moves each side by 20; with pivot x 0 the whole 40 goes to the max
// side.
void SetSize(RectTransform* rt, Vector2 newSize) {
    const Vector2 d = newSize - rt->rect().size();
    const Vector2 pivot = rt->pivot();
    rt->SetOffsetMin(rt->offsetMin() - Vector2::Scale(d, pivot));
    rt->SetOffsetMax(rt->offsetMax() + Vector2::Scale(d, Vector2{1, 1} - pivot));
}

void SetSize(RectTransform* rt, const platform::Rect& rect, bool ignorePos) {
    // Here x and y are an anchored position, as Rect returns them, not a corner.
    if (!ignorePos) rt->SetAnchoredPosition({rect.x, rect.y});
    SetSize(rt, Vector2{rect.width, rect.height});
}

void DivideSize(RectTransform* rt, float divider) {
    if (divider == 0.0f) {
        platform::Log::Error("size of " + rt->gameObject()->ToString() + " divided by 0: kept");
        return;
    }
    SetSize(rt, Size(rt) / divider);
}
void MultiplySize(RectTransform* rt, float multiplier) { SetSize(rt, Size(rt) * multiplier); }
// Passing the current height makes the vertical difference 0, so the vertical offsets do not move.
void SetWidth(RectTransform* rt, float newSize) { SetSize(rt, Vector2{newSize, Height(rt)}); }
void SetHeight(RectTransform* rt, float newSize) { SetSize(rt, Vector2{Width(rt), newSize}); }

void SetMaxSize(RectTransform* rt, float maxSize) {
    const Vector2 s = Size(rt);
    const float larger = std::max(s.x, s.y);
    // Only shrinks, keeping the proportions: 400 x 200 with maxSize 100 is scaled by 0.25 to 100 x
    // 50. The second test prevents a division by zero when the rectangle is empty and maxSize is
    // negative.
    if (!(larger > maxSize) || !(larger > 0.0f)) return;
    SetSize(rt, s * (maxSize / larger));
}

float Rotation(const RectTransform* rt) {
    float z = std::fmod(rt->worldRotationZ(), 360.0f);
    // fmod keeps the sign, so -90 becomes 270 here. Rounding follows the wrap, so 359.7 reads as
    // 360, not 0.
    if (z < 0) z += 360.0f;
    return platform::RoundHalfToEven(z);
}
void SetRotation(RectTransform* rt, float angle) { rt->SetWorldRotationZ(angle); }
void SetRotation(RectTransform* rt, Vector3 eulerAngles) { rt->SetWorldRotationZ(eulerAngles.z); }
void SetRotation(RectTransform* rt, std::span<const float> vals) {
    if (vals.empty()) {
        platform::Log::Error("rotation needs one value, got none: ignored");
        return;
    }
    SetRotation(rt, vals[0]);
}

platform::CanvasScaler* GetRootCanvasScaler(const RectTransform* rt, bool shouldFindInChildren) {
    platform::GameObject* root = rt->root()->gameObject();
    // The root's own scaler wins; its children are searched only on request, and the result may be
    // null.
    auto* scaler = root->GetComponent<platform::CanvasScaler>();
    if (!scaler && shouldFindInChildren) scaler = root->GetComponentInChildren<platform::CanvasScaler>();
    return scaler;
}

RectTransform* GetRootCanvasScalerRectTransform(const RectTransform* rt, bool shouldFindInChildren) {
    auto* scaler = GetRootCanvasScaler(rt, shouldFindInChildren);
    return scaler ? scaler->transform() : nullptr;
}

// x and y hold the anchored position, which RectExt::Intersects takes as the centre, so overlap
// tests fit centred pivots.
platform::Rect Rect(const RectTransform* rt) {
    const Vector2 p = rt->anchoredPosition();
    const Vector2 s = Size(rt);
    return {p.x, p.y, s.x, s.y};
}

platform::Rect RectWorldPos(const RectTransform* rt) {
    const Vector2 p = rt->position();
    const Vector2 s = Size(rt);
    return {p.x, p.y, s.x, s.y};
}

platform::Rect RectAgainstOther(const RectTransform* rt, const RectTransform* other) {
    Vector2 p = rt->anchoredPosition();
    // Stops before other, whose own position is not added. If other is null or not an ancestor,
    // the walk runs through the root and includes it.
    for (const RectTransform* a = rt->parent(); a && a != other; a = a->parent()) p += a->anchoredPosition();
    const Vector2 s = Size(rt);
    return {p.x, p.y, s.x, s.y};
}

platform::Rect RectAgainstRoot(const RectTransform* rt) {
    Vector2 p = rt->anchoredPosition();
    // The root is the ancestor without a parent and is left out: an element at x 10 under a parent
    // at 20 and a root at 300 gives 30.
    for (const RectTransform* a = rt->parent(); a && a->parent(); a = a->parent()) p += a->anchoredPosition();
    const Vector2 s = Size(rt);
    return {p.x, p.y, s.x, s.y};
}

platform::Rect RectWithOffset(const RectTransform* rt, const RectTransform* offset) {
    platform::Rect r = Rect(rt);
    // Passing the element itself as offset adds nothing, so its position is not counted twice.
    if (offset && offset != rt) {
        r.x += offset->anchoredPosition().x;
        r.y += offset->anchoredPosition().y;
    }
    return r;
}

bool Intersects(const RectTransform* rt1, const RectTransform* rt2) { return RectExt::Intersects(Rect(rt1), Rect(rt2)); }

bool Intersects(const RectTransform* rt1, const RectTransform* rt2, Vector2 offset) {
    platform::Rect r1 = Rect(rt1);
    // The offset replaces the first rectangle's position instead of being added to it.
    r1.x = offset.x;
    r1.y = offset.y;
    return RectExt::Intersects(r1, Rect(rt2));
}

Vector2 ScreenToAnchoredPos(const RectTransform* canvasRt, Vector2 screenPos) {
    const Vector2 screen = platform::Runtime::Current().ScreenSize();
    const Vector2 v{screen.x > 0 ? screenPos.x / screen.x : 0.0f, screen.y > 0 ? screenPos.y / screen.y : 0.0f};
    const Vector2 size = canvasRt->sizeDelta();
    // Moves the origin from the screen corner to the canvas centre: x 480 on a 1920 wide screen is
    // 0.25, which on an 800 wide canvas gives 200 - 400 = -200.
    return {v.x * size.x - size.x / 2, v.y * size.y - size.y / 2};
}

void SetFromScreenPos(RectTransform* rt, const RectTransform* canvasRt, Vector2 screenPos) {
    rt->SetAnchoredPosition(ScreenToAnchoredPos(canvasRt, screenPos));
}

void Clamp(RectTransform* rt, Vector2 min, Vector2 max) {
    const Vector2 p = rt->anchoredPosition();
    rt->SetAnchoredPosition({MathExtensions::Clamp(p.x, min.x, max.x), MathExtensions::Clamp(p.y, min.y, max.y)});
}

Vector2 GetScaledPos(const RectTransform* rt, Vector2 screenPos) {
    const RectTransform* root = rt->root();
    return DivideByScale(screenPos, ScaleXY(root), root);
}

// Adds the converted position to the present one, so repeated calls accumulate.
void SetScaledPos(RectTransform* rt, Vector2 screenPos) { AddPos(rt, GetScaledPos(rt, screenPos)); }

Vector2 CenterRootPoint(const RectTransform* rt) {
    const RectTransform* root = rt->root();
    // Expresses the root's position in its own unscaled units: (960, 540) at scale 2 gives (480,
    // 270).
    return DivideByScale(root->anchoredPosition(), ScaleXY(root), root);
}

Vector2 OffsetToRoot(const RectTransform* rt) {
    Vector2 sum;
    for (const RectTransform* a = rt->parent(); a && a->parent(); a = a->parent()) sum += a->anchoredPosition();
    return sum;
}

bool IsOutOfHeight(const RectTransform* rt, Vector2 offsetPos) {
    const Vector2 size = Size(rt);
    const Vector2 c = CenterRootPoint(rt) + size / 2.0f;
    // Amounts to centre < |y| + half the height. With centre 270 and height 100, y 220 compares
    // 320 with 320 and still fits, while 230 is out.
    return c.y < std::fabs(Y(rt) + offsetPos.y) + size.y;
}

bool IsOutOfWidth(const RectTransform* rt) {
    const Vector2 size = Size(rt);
    const Vector2 c = CenterRootPoint(rt) + size / 2.0f;
    // Unlike the height test, this adds the parents' offsets itself instead of taking an offset
    // from the caller.
    return c.x < std::fabs(OffsetToRoot(rt).x + X(rt)) + size.x;
}

Vector2 PivotAgainstOther(const RectTransform* rt, const RectTransform* other) {
    const Vector2 a = rt->anchoredPosition(), b = other->anchoredPosition();
    // Equal coordinates count as not greater and give -1; 0 never occurs.
    return {a.x > b.x ? 1.0f : -1.0f, a.y > b.y ? 1.0f : -1.0f};
}

Vector2 AnchoredPosFromRoot(const RectTransform* rt, Vector2 m, Vector2 offset) {
    const Vector2 c = CenterRootPoint(rt);
    const Vector2 size = Size(rt);
    // m picks the side per axis: with centre 480 and width 100, m.x 1 gives 430, -1 gives -430 and
    // 0 gives the middle, each before offset is added.
    return Vector2{m.x * c.x - m.x * size.x / 2, m.y * c.y - m.y * size.y / 2} + offset;
}

Vector2 AnchorFromSize(const RectTransform* rt, Vector2 anchor) {
    const Vector2 size = Size(rt);
    return {anchor.x * size.x, anchor.y * size.y};
}

}  // namespace Quorvin::RectTransformExtensions
