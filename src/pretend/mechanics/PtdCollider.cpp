/*
 * Answers touching pairs with the first matching trigger, telling the object on the other side and
 * then broadcasting. It also maps saved parent data back to one of its areas. Areas generated at
 * initialisation join the same list as the configured ones, so both uses see them.
 */
#include "pretend/mechanics/PtdCollider.h"

#include "platform/FieldTypes.h"
#include "pretend/events/CollisionSenderEv.h"
#include "pretend/objects/PtdObject.h"
#include "pretend/objects/SaveKeys.h"

namespace Quorvin::Pretend {

PF_FIELDS(PtdCollider)

void PtdCollider::InitComponent(Core::ISceneStarter& sceneStarter, IGameController& gameController) {
    PtdComponentActive::InitComponent(sceneStarter, gameController);
    // Generated areas are appended to m_colliders, so a second initialisation without this guard
    // would add them again.
    if (m_hasRuntimeCollider && !m_generated) {
        m_generated = true;
        for (const RuntimeColliderData& r : m_runtimeColliders) m_colliders.push_back(r.Generate());
    }
    m_rootRectTransform = transform();
}

bool PtdCollider::ShouldCollide(const OnCollideData& collideData) {
    const CollisionData* trigger = nullptr;
    // List order decides: the first match is used and later matching triggers send nothing.
    for (const CollisionData& t : m_collisionTriggers)
        if (t.Matches(collideData)) {
            trigger = &t;
            break;
        }
    if (!trigger) return false;

    CollisionSenderEv ev(trigger->m_senderEv, collideData);
    PtdObject* self = Owner();
    PtdObject* dropped = collideData.m_collider ? collideData.m_collider->Owner() : nullptr;
    PtdObject* touched = collideData.m_otherCollider ? collideData.m_otherCollider->Owner() : nullptr;
    // This collider may belong to either side of the pair, so the other object is worked out by
    // comparing owners.
    PtdObject* other = self == dropped ? touched : dropped;
    // Straight to the other side, sendable or not; then to everyone.
    if (other) other->OnReceiveEvent(ev, EventScope::Internal);
    BroadcastEvent(ev);
    return true;
}

// Gives an area only when the saved parent id is this owner's and the saved area id is among its
// colliders. A missing key or an unknown id yields nullopt; if two areas share an id, the first is
// taken.
std::optional<ParentAreaData> PtdCollider::ProvideData(const SaveObjectData& data) {
    PtdObject* owner = Owner();
    std::string parent, area;
    if (!owner || !data.TryGetString(SaveKeys::Parent, parent) || parent != owner->ObjectId()) return std::nullopt;
    if (!data.TryGetString(SaveKeys::ColliderArea, area)) return std::nullopt;
    for (const ColliderData& c : m_colliders)
        if (c.m_id == area) return ParentAreaData(c.m_area.get());
    return std::nullopt;
}

}  // namespace Quorvin::Pretend
