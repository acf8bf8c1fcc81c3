// Marks a pretend object for depth sorting: its depth is the height of the
// bottom of its layer area, measured from the object's own position.
#pragma once

#include "platform/Object.h"
#include "platform/RectTransform.h"
#include "pretend/mechanics/ILayerable.h"
#include "pretend/objects/PtdComponentBase.h"

namespace Quorvin::Pretend {

class PtdLayerable : public PtdComponentBase, public ILayerable {
    PF_COMPONENT(PtdLayerable)
public:
    template <class V>
    void Fields(V& v) {
        PtdComponentBase::Fields(v);
        v("m_layerableArea", m_layerableArea);
    }
    platform::Ref<platform::RectTransform> m_layerableArea;

    // The layer area from m_layerableArea; without one, the object's own
    // rectangle (logged).
    void InitComponent(Core::ISceneStarter& sceneStarter, IGameController& gameController) override;

    platform::RectTransform* LayerArea() const override { return m_layerArea.get(); }
    // The owner's anchored y less half the layer area's height.
    float Pivot() const override;
    // The owner's rectangle becomes the last child of its parent.
    void SortLayer() override;

private:
    platform::Ref<platform::RectTransform> m_layerArea;
};

}  // namespace Quorvin::Pretend
