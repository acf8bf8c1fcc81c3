/*
 * Supplies the depth value and the restacking step for one object. InitComponent settles which
 * rectangle counts as the layer area, and Pivot reads positions and sizes afresh on each call, so
 * a moved object gets a new depth at the next sort.
 */
#include "pretend/mechanics/PtdLayerable.h"

#include "core/RectTransformExtensions.h"
#include "platform/FieldTypes.h"
#include "platform/Log.h"
#include "pretend/objects/PtdObject.h"

namespace Quorvin::Pretend {

PF_FIELDS(PtdLayerable)

namespace RTE = Quorvin::RectTransformExtensions;

void PtdLayerable::InitComponent(Core::ISceneStarter& sceneStarter, IGameController& gameController) {
    PtdComponentBase::InitComponent(sceneStarter, gameController);
    // Kept apart from the authored field, which the fallback leaves untouched.
    m_layerArea = m_layerableArea;
    if (!m_layerArea) {
        PtdObject* owner = Owner();
        m_layerArea = owner ? owner->RootTransform() : transform();
        platform::Log::Error("layerable of " + gameObject()->name() + " has no layer area: its object's rectangle is used");
    }
}

float PtdLayerable::Pivot() const {
    PtdObject* owner = Owner();
    platform::RectTransform* rt = owner ? owner->RootTransform() : nullptr;
    if (!rt) return 0.0f;
    platform::RectTransform* area = m_layerArea.get();
    // An owner at y 100 with an area 40 high gives 100 - 20 = 80.
    return RTE::Y(rt) - (area ? RTE::Height(area) / 2 : 0.0f);
}

void PtdLayerable::SortLayer() {
    PtdObject* owner = Owner();
    if (platform::RectTransform* rt = owner ? owner->RootTransform() : nullptr) rt->SetAsLastSibling();
}

}  // namespace Quorvin::Pretend
