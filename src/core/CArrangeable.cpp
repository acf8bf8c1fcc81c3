/*
 * Keeps units packed edge to edge from a fixed left start while one of them is dragged. During the
 * drag OnArrangeStart exchanges slot indices and marks the displaced neighbour; on release
 * OnArrangeEnd marks the dragged unit; UpdateArrangeable then moves the marked units towards
 * GetToPos. List order has to agree with the slot indices, because GetToPos adds up widths by list
 * position but is handed an ArrangeIndex.
 */
#include "core/CArrangeable.h"

#include <algorithm>

#include "platform/Log.h"
#include "platform/RectTransform.h"

namespace Quorvin::Generic {

namespace {
float WidthOf(const IArrangeable* u) { return u->ArrangeTransform()->rect().width; }
platform::Vector2 PosOf(const IArrangeable* u) { return u->ArrangeTransform()->anchoredPosition(); }
}  // namespace

CArrangeable::CArrangeable(std::vector<IArrangeable*> units) : m_arrangeUnits(std::move(units)) {
    std::erase(m_arrangeUnits, nullptr);
    if (m_arrangeUnits.empty()) return;
    const IArrangeable* first = m_arrangeUnits.front();
    platform::Vector2 p = PosOf(first);
    // Positions are treated as unit centres: x 50 with width 40 starts the row at 30.
    m_anchorPos = {p.x - WidthOf(first) / 2.0f, p.y};
}

platform::Vector2 CArrangeable::GetToPos(int idx) const {
    if (idx < 0 || idx >= static_cast<int>(m_arrangeUnits.size())) {
        platform::Log::Error("arrange slot " + std::to_string(idx) + " does not exist: the row's start is used");
        return m_anchorPos;
    }
    float x = m_anchorPos.x;
    // With a start of 30 and widths 40 and 60, slot 1 is centred at 30 + 40 + 30 = 100.
    for (int i = 0; i < idx; ++i) x += WidthOf(m_arrangeUnits[static_cast<std::size_t>(i)]);
    x += WidthOf(m_arrangeUnits[static_cast<std::size_t>(idx)]) / 2.0f;
    return {x, m_anchorPos.y};
}

void CArrangeable::OnArrangeStart(IArrangeable* unit) {
    if (!unit) return;
    const int count = static_cast<int>(m_arrangeUnits.size());
    const int own = unit->ArrangeIndex();
    for (int n : {own - 1, own + 1}) {
        if (n < 0 || n >= count) continue;
        IArrangeable* other = nullptr;
        for (IArrangeable* u : m_arrangeUnits)
            if (u->ArrangeIndex() == n) {
                other = u;
                break;
            }
        // A neighbour still gliding is passed over, so it cannot be swapped again before it
        // settles.
        if (!other || other == unit || other->IsArranging()) continue;
        const float x = PosOf(unit).x, otherX = PosOf(other).x;
        // Read again, since a swap with the left neighbour may just have changed it.
        const int idx = unit->ArrangeIndex();
        if ((x > otherX && n > idx) || (x < otherX && n < idx)) {
            unit->SetArrangeIndex(n);
            other->SetArrangeIndex(idx);
            other->SetIsArranging(true);
        }
    }
    std::stable_sort(m_arrangeUnits.begin(), m_arrangeUnits.end(),
                     [](const IArrangeable* a, const IArrangeable* b) { return a->ArrangeIndex() < b->ArrangeIndex(); });
}

void CArrangeable::OnArrangeEnd(IArrangeable* unit) {
    if (unit) unit->SetIsArranging(true);
}

void CArrangeable::UpdateArrangeable(float dt) {
    for (IArrangeable* u : m_arrangeUnits) {
        if (!u->IsArranging()) continue;
        // Delta grows by 2 per second, so a glide ends after half a second. Lerp starts from the
        // present position, not the original one, so the unit closes in faster than linearly.
        u->SetDeltaArrange(u->DeltaArrange() + 2.0f * dt);
        if (u->DeltaArrange() < 1.0f) {
            platform::RectTransform* rt = u->ArrangeTransform();
            rt->SetAnchoredPosition(
                platform::Vector2::Lerp(rt->anchoredPosition(), GetToPos(u->ArrangeIndex()), u->DeltaArrange()));
        } else {
            u->SetIsArranging(false);
            u->SetDeltaArrange(0.0f);
        }
    }
}

}  // namespace Quorvin::Generic
