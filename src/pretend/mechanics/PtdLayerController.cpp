/*
 * Keeps the retained layerables in pivot order and turns that order into sibling order. Components
 * arrive through RetainComponent, OnStartGame does the first sort, and later reports pass through
 * a single waiting slot that UpdateController polls each frame. Objects that have a logical parent
 * stay in the list but are neither moved nor restacked.
 */
#include "pretend/mechanics/PtdLayerController.h"

#include <algorithm>

#include "platform/GameObject.h"
#include "pretend/objects/PtdObject.h"

namespace Quorvin::Pretend {

namespace {
PtdObject* FreeOwner(ILayerable* l) {
    PtdObject* owner = l ? l->Owner() : nullptr;
    return owner && !owner->Parent() ? owner : nullptr;
}
}  // namespace

void PtdLayerController::RetainComponent(IComponent* comp) {
    if (auto* layerable = dynamic_cast<ILayerable*>(comp)) m_layerables.emplace_back(layerable);
}

void PtdLayerController::OnProcessedComponent(IComponent* comp) { m_processedComponent = comp; }

void PtdLayerController::OnStartGame() {
    for (const auto& l : m_layerables)
        if (FreeOwner(l.get())) MoveUnderLayerGroup(l.get());
    SortExisting();
}

void PtdLayerController::UpdateController(float) {
    IComponent* waiting = m_processedComponent.get();
    if (!waiting) {
        m_processedComponent = nullptr;
        return;
    }
    PtdObject* owner = waiting->Owner();
    if (owner && owner->IsInAction()) return;  // stays waiting
    // Emptied before sorting, so one report leads to one sort at most; an object that has gained a
    // parent meanwhile is dropped here.
    m_processedComponent = nullptr;
    if (!owner || owner->Parent()) return;
    if (auto* layerable = owner->GetPtdComponent<ILayerable>()) Sort(layerable);
}

void PtdLayerController::MoveUnderLayerGroup(ILayerable* layerable) const {
    platform::RectTransform* group = m_layerGroup.get();
    PtdObject* owner = layerable ? layerable->Owner() : nullptr;
    platform::RectTransform* rt = owner ? owner->RootTransform() : nullptr;
    if (!group || !rt || rt->parent() == group) return;
    rt->gameObject()->SetParent(group->gameObject(), false);  // the anchored values stay
}

void PtdLayerController::Sort(ILayerable* layerable) {
    MoveUnderLayerGroup(layerable);
    SortExisting();
}

void PtdLayerController::SortExisting() {
    // Dead references must go first, because the comparator and the loop below dereference every
    // entry.
    std::erase_if(m_layerables, [](const platform::Ref<ILayerable>& l) { return !l; });
    // Stable, so that equal pivots keep their last order between sorts.
    std::stable_sort(
        m_layerables.begin(), m_layerables.end(),
        [](const platform::Ref<ILayerable>& a, const platform::Ref<ILayerable>& b) { return a->Pivot() < b->Pivot(); });
    // Each call puts its object last, so the final one ends in front: pivots 10, 20, 30 are
    // visited as 30, 20, 10, which leaves 10 as the last sibling.
    for (auto it = m_layerables.rbegin(); it != m_layerables.rend(); ++it)
        if (FreeOwner(it->get())) (*it)->SortLayer();
}

}  // namespace Quorvin::Pretend
