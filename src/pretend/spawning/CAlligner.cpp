/*
 * The constructor works out every target place once, from the sizes and positions at that moment,
 * and Arrange then just advances the units towards them. A later change of size needs a new
 * CAlligner.
 */
#include "pretend/spawning/CAlligner.h"

#include <algorithm>

namespace Quorvin::Pretend {

float CAlligner::GetY(const platform::RectTransform* rt) { return rt ? rt->size().y * 0.5f : 0.0f; }

CAlligner::CAlligner(std::vector<platform::RectTransform*> rTransforms, float time, float spacing) {
    // Nulls must go first, since the sort and the width sum dereference every entry.
    std::erase(rTransforms, nullptr);
    // A stable sort keeps the given order for rectangles with equal x.
    std::stable_sort(rTransforms.begin(), rTransforms.end(),
                     [](const platform::RectTransform* a, const platform::RectTransform* b) {
                         return a->anchoredPosition().x < b->anchoredPosition().x;
                     });
    float total = 0;
    for (const platform::RectTransform* rt : rTransforms) total += rt->size().x;
    if (!rTransforms.empty()) total += spacing * static_cast<float>(rTransforms.size() - 1);
    // Widths 100 and 50 with spacing 10 total 160, so left starts at -80 and the centres land on
    // -30 and 55.
    float left = -total * 0.5f;
    m_units.reserve(rTransforms.size());
    for (platform::RectTransform* rt : rTransforms) {
        const float w = rt->size().x;
        m_units.emplace_back(rt, platform::Vector2{left + w * 0.5f, GetY(rt)}, time);
        left += w + spacing;
    }
}

void CAlligner::Arrange(float dt) {
    for (CAllignable& u : m_units) u.Arrange(dt);
}

}  // namespace Quorvin::Pretend
