// The rectangle of a UI rectangle relative to the root canvas (position the
// sum of its own and its ancestors' anchored positions below the root, size
// its own), as the mechanics test it every frame. The same figures as
// RectTransformExtensions::RectAgainstRoot, read without asking the parents
// for their sizes when the rectangle's anchors meet in one point.
#pragma once

#include "core/RectTransformExtensions.h"
#include "platform/GameObject.h"
#include "platform/Math.h"
#include "platform/RectTransform.h"

namespace Quorvin::Pretend::PtdRects {

inline platform::Rect AgainstRoot(const platform::RectTransform* rt) {
    platform::Vector2 p = rt->anchoredPosition();
    const platform::GameObject* g = rt->gameObject();
    for (const platform::GameObject* a = g ? g->parent() : nullptr; a && a->parent(); a = a->parent())
        p += a->transform()->anchoredPosition();
    // With anchors in one point the size is the size delta; otherwise it
    // depends on the parents'.
    const platform::Vector2 s = rt->anchorMin() == rt->anchorMax() ? rt->sizeDelta() : RectTransformExtensions::Size(rt);
    return {p.x, p.y, s.x, s.y};
}

}  // namespace Quorvin::Pretend::PtdRects
