// One touching pair of collider areas: the dropped (moving) object's
// collider and area, and the touched object's collider and area. Made while
// a collision is checked and carried by the collision event it fires.
#pragma once

#include "pretend/mechanics/ColliderData.h"
#include "pretend/mechanics/ICollider.h"
#include "pretend/objects/PtdObject.h"

namespace Quorvin::Pretend {

struct OnCollideData {
    ICollider* m_collider = nullptr;       // the dropped object's collider
    ColliderData m_colliderData;           // its area that touches
    ICollider* m_otherCollider = nullptr;  // the touched object's collider
    ColliderData m_otherColliderData;      // the touched area

    // Both owners have the same parent: they are fixed onto one object and
    // never collide with each other.
    bool IsSticking() const {
        PtdObject* a = m_collider ? m_collider->Owner() : nullptr;
        PtdObject* b = m_otherCollider ? m_otherCollider->Owner() : nullptr;
        return a && b && a->Parent() && a->Parent() == b->Parent();
    }
};

}  // namespace Quorvin::Pretend
