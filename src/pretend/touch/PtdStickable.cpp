/*
 * Answers a collision by sliding the child object to the touched object's area with a tween, then
 * sending the event that the stick step carries. Stick fills in the child, the closing event and
 * the tween; UpdateComponent runs the tween and calls FinishMove once it ends. The owner is marked
 * busy from Stick until FinishMove has returned. Events other than collisions go to
 * ApplyActivation.
 */
#include "pretend/touch/PtdStickable.h"

#include "platform/FieldTypes.h"
#include "platform/GameObject.h"
#include "platform/Log.h"
#include "pretend/events/CollisionSenderEv.h"
#include "pretend/objects/PtdObject.h"
#include "pretend/objects/SaveKeys.h"
#include "tween/TweenData.h"

namespace Quorvin::Pretend {

PF_FIELDS(PtdStickable)

bool PtdStickable::OnReceiveEvent(const BaseSenderEv& ev, EventScope scope) {
    const auto* collision = dynamic_cast<const CollisionSenderEv*>(&ev);
    if (!collision) return ApplyActivation(ev, scope);
    Receive(ev, scope, m_stickEvs, [&](const StickableEv& stick) { Stick(stick, collision->m_data); });
    return false;
}

void PtdStickable::Stick(const StickableEv& stick, const OnCollideData& data) {
    PtdObject* child = data.m_collider ? data.m_collider->Owner() : nullptr;
    PtdObject* newParent = data.m_otherCollider ? data.m_otherCollider->Owner() : nullptr;
    platform::RectTransform* parentArea = data.m_otherColliderData.m_area.get();
    platform::RectTransform* childArea = data.m_colliderData.m_area.get();
    platform::RectTransform* childRt = child ? child->RootTransform() : nullptr;
    if (!childRt || !parentArea || !childArea) {
        platform::Log::Error("ptd stickable " + platform::ToString(this) +
                             ": the collision names no child or no area; nothing sticks");
        return;
    }
    // Set only after the checks above: an early return starts no tween, so UpdateComponent would
    // have nothing to finish and would not clear the flag.
    if (PtdObject* owner = Owner()) owner->SetIsInAction(true);

    m_child = child;
    m_onSticked = stick.m_onStickedEv;
    using Tween::MoveData;
    using Tween::TweenType;
    if (stick.m_centerToParent) {
        childRt->gameObject()->SetParent(parentArea->gameObject(), true);
        const float duration = stick.m_duration == 0 ? kDefaultCenterDuration : stick.m_duration;
        // Subtracting the area's position cancels its offset: with m_offset (0, 0) and the area at
        // (10, -4), the child moves to (-10, 4).
        const platform::Vector2 to = stick.m_offset - childArea->anchoredPosition();
        m_parentAreaAfterMove = nullptr;
        m_tweenMove = std::make_shared<Tween::CTweenMove>(
            "tw_stick", Tween::TargetType::RectTransform, childRt->gameObject(),
            std::vector<MoveData>{MoveData(to, duration, TweenType::To, m_moveEase, 0.0f)});
    } else {
        // This move is relative, so the child stays under its old scene parent while it runs, and
        // FinishMove re-parents it afterwards.
        m_parentAreaAfterMove = parentArea;
        m_tweenMove = std::make_shared<Tween::CTweenMove>(
            "tw_stick", Tween::TargetType::RectTransform, childRt->gameObject(),
            std::vector<MoveData>{MoveData(stick.m_offset, stick.m_duration, TweenType::By, m_moveEase, 0.0f)});
    }
    m_tweenMove->Play();
    // The logical parent changes as the move starts, not at its end, so a scroll strip's cell for
    // this child can drop its callbacks on its next update.
    child->SetParent(newParent);

    if (PtdObject* owner = Owner()) {
        SaveObjectData& record = owner->ObjectData();
        record.RemovePair(SaveKeys::StickToOther);
        record.InsertPair(KVData(std::string(SaveKeys::ColliderArea), data.m_otherColliderData.m_id));
    }
}

void PtdStickable::FinishMove() {
    PtdObject* child = m_child.get();
    if (platform::RectTransform* area = m_parentAreaAfterMove.get())
        if (platform::RectTransform* rt = child ? child->RootTransform() : nullptr)
            rt->gameObject()->SetParent(area->gameObject(), true);
    m_parentAreaAfterMove = nullptr;
    m_child = nullptr;
    BroadcastEvent(m_onSticked);
}

void PtdStickable::UpdateComponent(float dt) {
    if (!m_tweenMove) return;
    if (m_tweenMove->UpdateTween(dt)) return;
    // Dropped before FinishMove, whose event may reach this component and start another move; a
    // later reset would throw that one away.
    m_tweenMove.reset();
    FinishMove();
    if (PtdObject* owner = Owner()) owner->SetIsInAction(false);
}

}  // namespace Quorvin::Pretend
