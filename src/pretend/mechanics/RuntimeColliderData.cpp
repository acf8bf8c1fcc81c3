/*
 * Builds a collider area from sizes alone: the reference's size is scaled by the multiplier, then
 * GetAnchoredPos derives the offset from the two heights. The reference's own position plays no
 * part.
 */
#include "pretend/mechanics/RuntimeColliderData.h"

#include "core/RectTransformExtensions.h"
#include "platform/GameObject.h"
#include "platform/Log.h"
#include "platform/Scene.h"

namespace Quorvin::Pretend {

namespace RTE = Quorvin::RectTransformExtensions;

ColliderData RuntimeColliderData::Generate() const {
    platform::RectTransform* reference = m_reference.get();
    platform::RectTransform* parent = m_parent.get();
    platform::Scene* scene = parent ? parent->gameObject()->scene() : nullptr;
    if (!reference || !parent || !scene) {
        platform::Log::Error("runtime collider area " + m_id + " needs a reference and a parent in a scene: no area made");
        // The caller still gets a record with the id, but its rectangle is null.
        return ColliderData(m_id, nullptr);
    }
    platform::GameObject* obj = scene->CreateObject(m_id, parent->gameObject());
    platform::RectTransform* rt = obj->transform();
    const platform::Vector2 refSize = RTE::Size(reference);
    // Scaled per axis: 200 by 100 with a multiplier of 1 and 0.4 gives 200 by 40.
    const platform::Vector2 newSize = platform::Vector2::Scale(refSize, m_sizeMultiplier);
    RTE::SetSize(rt, newSize);
    rt->SetAnchoredPosition(GetAnchoredPos(m_anchor, refSize, newSize));
    return ColliderData(m_id, rt);
}

// For heights 100 and 40, Top gives 50 - 20 = 30 and Bottom 20 - 50 = -30, so the matching edges
// meet. Any other value centres the area.
platform::Vector2 RuntimeColliderData::GetAnchoredPos(AnchorType type, platform::Vector2 refSize,
                                                      platform::Vector2 newSize) {
    switch (type) {
        case AnchorType::Top: return {0, refSize.y / 2 - newSize.y / 2};
        case AnchorType::Bottom: return {0, newSize.y / 2 - refSize.y / 2};
        default: return {0, 0};
    }
}

}  // namespace Quorvin::Pretend
