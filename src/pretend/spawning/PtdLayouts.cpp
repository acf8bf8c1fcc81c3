// The two child layouts: stacked and aligned.
#include "platform/FieldTypes.h"
#include "platform/GameObject.h"
#include "platform/RectTransform.h"
#include "pretend/spawning/PtdAllignable.h"
#include "pretend/spawning/PtdStackable.h"

namespace Quorvin::Pretend {

PF_FIELDS(PtdStackable)
PF_FIELDS(PtdAllignable)

std::vector<platform::RectTransform*> ChildRects(const platform::GameObject* obj) {
    // Collects the children's rectangles in child order for both layouts, leaving out null
    // children.
    std::vector<platform::RectTransform*> out;
    if (!obj) return out;
    for (int i = 0; i < obj->childCount(); ++i)
        if (platform::GameObject* c = obj->GetChild(i)) out.push_back(c->transform());
    return out;
}

// Compares the child count with the last one seen. An unchanged count advances the glide; a
// changed one replaces the stacker, whose targets come from the children's sizes at that moment.
void PtdStackable::UpdateComponent(float dt) {
    const int count = gameObject()->childCount();
    // The count alone triggers a rebuild, so reordering the children keeps the current layout.
    if (count == m_childCount) {
        if (m_stacker) m_stacker->Arrange(dt);
        return;
    }
    m_childCount = count;
    if (count == 0) {
        m_stacker.reset();
        return;
    }
    // The new glide starts from where the children are now, even halfway through an earlier move,
    // and first advances on the next update.
    m_stacker = std::make_unique<CStacker>(ChildRects(gameObject()), m_startPos, static_cast<int>(m_axis), m_direction,
                                           m_spacing, m_duration);
}

// Works like the stacked layout, but the row follows the children's current x instead of their
// child order.
void PtdAllignable::UpdateComponent(float dt) {
    const int count = gameObject()->childCount();
    if (count == m_childCount) {
        if (m_arranger) m_arranger->Arrange(dt);
        return;
    }
    m_childCount = count;
    if (count == 0) {
        // Dropping the arranger with the last child leaves nothing to move until a child is added.
        m_arranger.reset();
        return;
    }
    m_arranger = std::make_unique<CAlligner>(ChildRects(gameObject()), m_duration, m_spacing);
}

}  // namespace Quorvin::Pretend
