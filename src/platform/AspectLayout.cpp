/*
 * Picks a placement from the parent's width/height ratio and writes it to the component's own
 * rectangle. LayoutTree calls ApplyLayout on each AspectLayout it meets; that asks PlacementFor
 * for an index and returns early when the inputs match those remembered from the last write.
 * Parents have to be laid out before children, because a child's ratio comes from its parent's
 * finished rectangle.
 */
#include "platform/AspectLayout.h"

#include <algorithm>

#include "platform/FieldTypes.h"
#include "platform/GameObject.h"
#include "platform/RectTransform.h"

namespace platform {

PF_FIELDS(AspectLayout)

int AspectLayout::PlacementFor(float aspect) const {
    // The first match wins, so the bounds must be listed in ascending order. With bounds 0.6 and
    // 1.0, a 540 x 960 parent (0.5625) gets index 0, while ratios 0.75 and 1.5 both get index 1.
    // An empty list would give -1, which ApplyLayout rules out first.
    const int n = static_cast<int>(m_placements.size());
    for (int i = 0; i < n; ++i)
        if (aspect <= m_placements[static_cast<size_t>(i)].m_maxAspect) return i;
    return n - 1;  // wider than every bound: the last one
}

bool AspectLayout::ApplyLayout() {
    if (m_placements.empty()) return false;
    RectTransform* rt = transform();
    const RectTransform* parent = rt ? rt->SpaceParent() : nullptr;
    if (!parent) return false;
    const Vector2 ps = parent->rect().size();
    // Written as negated comparisons so that NaN is refused along with zero and negative sizes,
    // before the division below.
    if (!(ps.x > 0) || !(ps.y > 0)) return false;
    const float scaleNow = rt->localScale().x;
    const int chosen = PlacementFor(ps.x / ps.y);
    const AspectPlacement& p = m_placements[static_cast<size_t>(chosen)];
    // The scale counts as an input only for Fill, whose size is derived from it; the other fits
    // write the scale themselves.
    const bool sameInputs = parent->gameObject() == m_lastParent && ps == m_lastParentSize && chosen == m_chosen &&
                            (p.m_fit != AspectPlacement::Fill || scaleNow == m_lastScale);
    if (sameInputs) return false;
    m_lastParent = parent->gameObject();
    m_lastParentSize = ps;
    m_chosen = chosen;

    // Only write what differs: every write bumps the layout version.
    auto put = [](Vector2 now, Vector2 want, auto&& set) {
        if (now != want) set(want);
    };
    if (p.m_fit == AspectPlacement::Fill) {
        // Dividing by the scale cancels it on screen: a parent 540 wide at scale 0.5 needs a width
        // of 1080. A zero scale is treated as 1 to avoid dividing by zero.
        const float s = scaleNow != 0 ? scaleNow : 1.0f;
        put(rt->anchorMin(), {0.5f, 0.5f}, [&](Vector2 v) { rt->SetAnchorMin(v); });
        put(rt->anchorMax(), {0.5f, 0.5f}, [&](Vector2 v) { rt->SetAnchorMax(v); });
        put(rt->pivot(), {0.5f, 0.5f}, [&](Vector2 v) { rt->SetPivot(v); });
        put(rt->anchoredPosition(), p.m_pos, [&](Vector2 v) { rt->SetAnchoredPosition(v); });
        put(rt->sizeDelta(), ps / s, [&](Vector2 v) { rt->SetSizeDelta(v); });
        m_lastScale = scaleNow;
        return true;
    }
    float scale = p.m_scale;
    if ((p.m_fit == AspectPlacement::Contain || p.m_fit == AspectPlacement::Cover) && p.m_size.x > 0 && p.m_size.y > 0) {
        // For a 1080 x 1080 size in a 540 x 960 parent the ratios are 0.5 and about 0.89; Contain
        // takes the smaller, Cover the larger.
        const float sx = ps.x / p.m_size.x, sy = ps.y / p.m_size.y;
        scale *= p.m_fit == AspectPlacement::Contain ? std::min(sx, sy) : std::max(sx, sy);
    }
    put(rt->anchorMin(), p.m_anchorMin, [&](Vector2 v) { rt->SetAnchorMin(v); });
    put(rt->anchorMax(), p.m_anchorMax, [&](Vector2 v) { rt->SetAnchorMax(v); });
    put(rt->pivot(), p.m_pivot, [&](Vector2 v) { rt->SetPivot(v); });
    put(rt->anchoredPosition(), p.m_pos, [&](Vector2 v) { rt->SetAnchoredPosition(v); });
    put(rt->sizeDelta(), p.m_size, [&](Vector2 v) { rt->SetSizeDelta(v); });
    const Vector3 want{scale, scale, rt->localScale().z};
    if (rt->localScale() != want) rt->SetLocalScale(want);
    m_lastScale = scale;
    return true;
}

void AspectLayout::LayoutTree(GameObject* root) {
    if (!root) return;
    root->Walk(true, [](const GameObject* g) {
        for (const auto& c : g->components())
            if (auto* a = dynamic_cast<AspectLayout*>(c.get())) a->ApplyLayout();
        return true;
    });
}

}  // namespace platform
