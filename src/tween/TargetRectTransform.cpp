/*
 * Moves values between tween buffers and the position, rotation and scale of a UI rectangle. The
 * free functions do the work and hold the null check, and the class methods only fetch the
 * rectangle from its reference and pass it on. That split lets a target with a rectangle of its
 * own use the same functions.
 */
#include "tween/TargetRectTransform.h"

#include "core/RectTransformExtensions.h"

namespace Quorvin::Tween {

namespace RTX = Quorvin::RectTransformExtensions;

namespace RectTargetOps {

void Read(const platform::RectTransform* rt, TweenMoveData& data) {
    // Returning early keeps the values the buffer already held instead of emptying it.
    if (!rt) return;
    platform::Vector2 p = RTX::Pos(rt);
    // The assignment replaces the whole vector, so it holds exactly two elements afterwards,
    // whatever its size was before.
    data.TargetData = {p.x, p.y};
}
void Write(platform::RectTransform* rt, const TweenMoveData& data) {
    if (rt) RTX::SetPos(rt, data.TargetData);
}
void Read(const platform::RectTransform* rt, TweenRotationData& data) {
    if (rt) data.TargetData = {RTX::Rotation(rt)};
}
void Write(platform::RectTransform* rt, const TweenRotationData& data) {
    if (rt) RTX::SetRotation(rt, data.TargetData);
}
void Read(const platform::RectTransform* rt, TweenScaleData& data) {
    if (!rt) return;
    platform::Vector2 s = RTX::Scale(rt);
    data.TargetData = {s.x, s.y};
}
void Write(platform::RectTransform* rt, const TweenScaleData& data) {
    if (rt) RTX::SetScale(rt, data.TargetData);
}

}  // namespace RectTargetOps

// A null object gives an empty reference, which the null checks in RectTargetOps then turn into
// reads and writes without effect.
TargetRectTransform::TargetRectTransform(platform::GameObject* go) : m_rectTransform(go ? go->transform() : nullptr) {}

TweenMoveData& TargetRectTransform::GetTargetData(TweenMoveData& data) {
    RectTargetOps::Read(m_rectTransform.get(), data);
    return data;
}
void TargetRectTransform::SetTargetData(const TweenMoveData& data) { RectTargetOps::Write(m_rectTransform.get(), data); }
TweenRotationData& TargetRectTransform::GetTargetData(TweenRotationData& data) {
    RectTargetOps::Read(m_rectTransform.get(), data);
    return data;
}
void TargetRectTransform::SetTargetData(const TweenRotationData& data) { RectTargetOps::Write(m_rectTransform.get(), data); }
TweenScaleData& TargetRectTransform::GetTargetData(TweenScaleData& data) {
    RectTargetOps::Read(m_rectTransform.get(), data);
    return data;
}
void TargetRectTransform::SetTargetData(const TweenScaleData& data) { RectTargetOps::Write(m_rectTransform.get(), data); }

}  // namespace Quorvin::Tween
