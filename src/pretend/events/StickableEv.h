// Receivers that fix an object onto another or swallow it: sticking after a
// collision, attaching on an event, destroying after a collision. Sticking
// and destroying react to collision events only.
#pragma once

#include <string>

#include "platform/Math.h"
#include "platform/Object.h"
#include "platform/RectTransform.h"
#include "pretend/events/BaseReceiverEv.h"

namespace Quorvin::Pretend {

// The forward declaration is enough for the Ref in AttachEv and keeps PtdObject's header out of
// this one.
class PtdObject;

// The inherited Matches() compares scope and ids, not the kind of event, so the component that
// reacts has to check for a collision event itself.
class StickableEv : public BaseReceiverEv {
public:
    using BaseReceiverEv::BaseReceiverEv;
    StickableEv() = default;
    template <class V>
    void Fields(V& v) {
        BaseReceiverEv::Fields(v);
        v("m_centerToParent", m_centerToParent);
        v("m_offset", m_offset);
        v("m_duration", m_duration);
        v("m_onStickedEv", m_onStickedEv);
    }
    bool m_centerToParent = false;
    platform::Vector2 m_offset;
    float m_duration = 0;  // seconds
    // Can stay unset: with both ids empty it is not sendable.
    StickableSenderEv m_onStickedEv;
};

// Names its parent in editor data, because a plain event carries only two ids and no touching pair
// as CollisionSenderEv does.
class AttachEv : public BaseReceiverEv {
public:
    using BaseReceiverEv::BaseReceiverEv;
    AttachEv() = default;
    template <class V>
    void Fields(V& v) {
        BaseReceiverEv::Fields(v);
        v("m_parent", m_parent);
        v("m_parentArea", m_parentArea);
        v("m_onAttachedEv", m_onAttachedEv);
    }
    platform::Ref<PtdObject> m_parent;
    platform::Ref<platform::RectTransform> m_parentArea;
    // A plain BaseSenderEv, so it carries ids and nothing about the parent.
    BaseSenderEv m_onAttachedEv;
};

class DestroyerEv : public BaseReceiverEv {
public:
    using BaseReceiverEv::BaseReceiverEv;
    DestroyerEv() = default;
    template <class V>
    void Fields(V& v) {
        // Visits the pattern first; a field added to this class also needs its own line below to
        // reach the visitor.
        BaseReceiverEv::Fields(v);
        v("m_anchorFromCenter", m_anchorFromCenter);
        v("m_destroyTweenId", m_destroyTweenId);
        v("m_onDestroyedEv", m_onDestroyedEv);
    }
    platform::Vector2 m_anchorFromCenter;
    std::string m_destroyTweenId;
    BaseSenderEv m_onDestroyedEv;
};

}  // namespace Quorvin::Pretend
