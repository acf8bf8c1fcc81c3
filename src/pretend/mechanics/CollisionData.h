// One collision trigger of a collider: a pattern for the dropped object's
// area id, one for the touched area's id, and the event sent when a
// touching pair matches both.
#pragma once

#include <string>

#include "core/StringExt.h"
#include "pretend/events/BaseSenderEv.h"
#include "pretend/mechanics/OnCollideData.h"

namespace Quorvin::Pretend {

struct CollisionData {
    CollisionData() = default;
    CollisionData(std::string colliderId, std::string otherId)
        : m_colliderId(std::move(colliderId)), m_otherColliderId(std::move(otherId)) {}

    template <class V>
    void Fields(V& v) {
        v("m_colliderId", m_colliderId);
        v("m_comparisonCollider", m_comparisonCollider);
        v("m_otherColliderId", m_otherColliderId);
        v("m_comparisonOther", m_comparisonOther);
        v("m_senderEv", m_senderEv);
    }
    std::string m_colliderId;  // pattern for the dropped object's area
    ComparisonType m_comparisonCollider = ComparisonType::Match;
    std::string m_otherColliderId;  // pattern for the touched area
    ComparisonType m_comparisonOther = ComparisonType::Match;
    BaseSenderEv m_senderEv;  // the ids of the event sent when the trigger fires

    // The area ids are the sent values, the trigger's ids the patterns.
    bool Matches(const std::string& colliderId, const std::string& otherId) const {
        return StringExt::Matches(colliderId, m_colliderId, m_comparisonCollider) &&
               StringExt::Matches(otherId, m_otherColliderId, m_comparisonOther);
    }
    bool Matches(const OnCollideData& collideData) const {
        return Matches(collideData.m_colliderData.m_id, collideData.m_otherColliderData.m_id);
    }
};

}  // namespace Quorvin::Pretend
