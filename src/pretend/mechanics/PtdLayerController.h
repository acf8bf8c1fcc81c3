// The depth mechanic. Free-standing layerable objects (those without a
// logical parent) live under the scene's layer group, drawn in order of
// their pivots: the lowest in front. All are sorted at scene start; after
// that, the object another mechanic reports as come to rest is moved under
// the layer group and the free objects are sorted again, once it is no
// longer busy.
#pragma once

#include <vector>

#include "platform/Object.h"
#include "platform/RectTransform.h"
#include "pretend/mechanics/ILayerable.h"
#include "pretend/objects/IComponent.h"
#include "pretend/objects/IComponentController.h"

namespace Quorvin::Pretend {

class PtdLayerController : public IComponentController {
public:
    explicit PtdLayerController(platform::RectTransform* layerGroup) : m_layerGroup(layerGroup) {}

    void RetainComponent(IComponent* comp) override;
    // A later report replaces one that was not sorted yet.
    void OnProcessedComponent(IComponent* comp) override;
    // Free layerable objects move under the layer group; then all are sorted.
    void OnStartGame() override;
    // Sorts the waiting object once it is not busy.
    void UpdateController(float dt) override;

    // Moves the layerable's object under the layer group, then SortExisting.
    void Sort(ILayerable* layerable);
    // By pivot, ascending; then from the highest pivot to the lowest each
    // free object is made the last child of its parent.
    void SortExisting();

    const std::vector<platform::Ref<ILayerable>>& Layerables() const { return m_layerables; }
    IComponent* ProcessedComponent() const { return m_processedComponent.get(); }

private:
    void MoveUnderLayerGroup(ILayerable* layerable) const;

    platform::Ref<platform::RectTransform> m_layerGroup;
    std::vector<platform::Ref<ILayerable>> m_layerables;
    platform::Ref<IComponent> m_processedComponent;
};

}  // namespace Quorvin::Pretend
