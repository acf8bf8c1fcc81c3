// Reading and writing a UI rectangle's anchored position, size, scale and
// rotation, and the few layout sums the widgets need. Rectangles returned
// here are centre-based: (x, y) the anchored position, then width and height.
#pragma once

#include <span>
#include <vector>

#include "platform/Math.h"

namespace platform {
class CanvasScaler;
class RectTransform;
}  // namespace platform

namespace Quorvin::RectTransformExtensions {

using platform::RectTransform;
using platform::Vector2;
using platform::Vector3;

Vector2 Pos(const RectTransform* rt);
void SetPos(RectTransform* rt, Vector2 pos);
// Elements 0 and 1; a shorter list is logged and ignored.
void SetPos(RectTransform* rt, std::span<const float> pos);
void AddPos(RectTransform* rt, Vector2 offset);
void AddPosX(RectTransform* rt, float delta);
void AddPosY(RectTransform* rt, float delta);
float X(const RectTransform* rt);
float Y(const RectTransform* rt);
void SetX(RectTransform* rt, float x);
void SetY(RectTransform* rt, float y);

// Local scale = (x, y, 0).
void SetScale(RectTransform* rt, Vector2 scale);
void SetScale(RectTransform* rt, std::span<const float> scale);
void SetDefaultScale(RectTransform* rt);
Vector2 Scale(const RectTransform* rt);

// The rectangle's size; with shouldRound each part goes through MathExtensions::Round.
Vector2 Size(const RectTransform* rt, bool shouldRound = false);
float Width(const RectTransform* rt);
float Height(const RectTransform* rt);
// New size with the pivot point kept in place.
void SetSize(RectTransform* rt, Vector2 newSize);
// Unless ignorePos, the anchored position becomes (rect.x, rect.y) first.
void SetSize(RectTransform* rt, const platform::Rect& rect, bool ignorePos);
void DivideSize(RectTransform* rt, float divider);
void MultiplySize(RectTransform* rt, float multiplier);
void SetWidth(RectTransform* rt, float newSize);
void SetHeight(RectTransform* rt, float newSize);
// Scales both sides down, keeping the aspect, when the larger exceeds maxSize.
void SetMaxSize(RectTransform* rt, float maxSize);

// World z rotation in [0, 360), rounded to a whole number (halves to even).
float Rotation(const RectTransform* rt);
void SetRotation(RectTransform* rt, float angle);
// Only z turns a UI rectangle; x and y are ignored.
void SetRotation(RectTransform* rt, Vector3 eulerAngles);
void SetRotation(RectTransform* rt, std::span<const float> vals);

// The scaler on the root of rt's hierarchy; failing that, and when asked,
// the first one below the root.
platform::CanvasScaler* GetRootCanvasScaler(const RectTransform* rt, bool shouldFindInChildren);
RectTransform* GetRootCanvasScalerRectTransform(const RectTransform* rt, bool shouldFindInChildren);

platform::Rect Rect(const RectTransform* rt);
// (world x, world y, width, height).
platform::Rect RectWorldPos(const RectTransform* rt);
// Position summed with every ancestor's anchored position up to `other` (excluded).
platform::Rect RectAgainstOther(const RectTransform* rt, const RectTransform* other);
// The same up to the root (excluded).
platform::Rect RectAgainstRoot(const RectTransform* rt);
// Rect(rt), moved by offset's anchored position unless offset is rt itself.
platform::Rect RectWithOffset(const RectTransform* rt, const RectTransform* offset);
bool Intersects(const RectTransform* rt1, const RectTransform* rt2);
// As above with the first rectangle's position replaced by offset.
bool Intersects(const RectTransform* rt1, const RectTransform* rt2, Vector2 offset);

// The screen point in the canvas's units, centred: (v.x * w - w / 2, v.y * h - h / 2)
// with v the point's fraction of the screen and (w, h) the canvas's size delta.
Vector2 ScreenToAnchoredPos(const RectTransform* canvasRt, Vector2 screenPos);
void SetFromScreenPos(RectTransform* rt, const RectTransform* canvasRt, Vector2 screenPos);
// Anchored position clamped per axis into [min, max].
void Clamp(RectTransform* rt, Vector2 min, Vector2 max);
// screenPos divided per axis by the root rectangle's scale.
Vector2 GetScaledPos(const RectTransform* rt, Vector2 screenPos);
void SetScaledPos(RectTransform* rt, Vector2 screenPos);
// The root's anchored position divided per axis by its scale.
Vector2 CenterRootPoint(const RectTransform* rt);
// Sum of the anchored positions of rt's ancestors below the root.
Vector2 OffsetToRoot(const RectTransform* rt);
bool IsOutOfHeight(const RectTransform* rt, Vector2 offsetPos);
bool IsOutOfWidth(const RectTransform* rt);
// (+1 or -1, +1 or -1): whether rt lies right of / above other.
Vector2 PivotAgainstOther(const RectTransform* rt, const RectTransform* other);
Vector2 AnchoredPosFromRoot(const RectTransform* rt, Vector2 anchorMultiplier, Vector2 offset);
Vector2 AnchorFromSize(const RectTransform* rt, Vector2 anchor);

}  // namespace Quorvin::RectTransformExtensions
