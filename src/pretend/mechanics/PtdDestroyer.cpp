/*
 * A matching collision event starts tweens on the dropped object, and their completion finishes
 * the destruction. In between, the object is marked busy and sits under the destroyer in the
 * hierarchy. UpdateComponent has to keep running m_tweener, because the object is marked destroyed
 * here only from the completion callback.
 */
#include "pretend/mechanics/PtdDestroyer.h"

#include <memory>

#include "core/RectTransformExtensions.h"
#include "platform/FieldTypes.h"
#include "platform/GameObject.h"
#include "platform/RectTransform.h"
#include "pretend/events/CollisionSenderEv.h"
#include "pretend/objects/PtdObject.h"
#include "tween/CTweenMove.h"
#include "tween/CTweenScale.h"

namespace Quorvin::Pretend {

PF_FIELDS(PtdDestroyer)

namespace RTE = Quorvin::RectTransformExtensions;

bool PtdDestroyer::OnReceiveEvent(const BaseSenderEv& ev, EventScope scope) {
    ApplyActivation(ev, scope);
    if (!IsActive()) return false;
    const auto* collision = dynamic_cast<const CollisionSenderEv*>(&ev);
    if (!collision) return false;
    // Only the first match counts: if its target is absent or is the owner, later destroy events
    // are not tried.
    for (const DestroyerEv& d : m_destroyEvs) {
        if (!d.Matches(ev, scope, false)) continue;
        ICollider* dropped = collision->m_data.m_collider;
        PtdObject* target = dropped ? dropped->Owner() : nullptr;
        // A destroyer dropped onto something does not swallow itself.
        if (!target || target == Owner()) return false;
        Destruct(target, d);
        return true;
    }
    return false;
}

void PtdDestroyer::Destruct(PtdObject* target, const DestroyerEv& destroyerEv) {
    platform::RectTransform* rt = target ? target->RootTransform() : nullptr;
    PtdObject* owner = Owner();
    platform::RectTransform* self = owner ? owner->RootTransform() : transform();
    if (!rt || !self) return;
    target->SetIsInAction(true);
    rt->SetParent(self, true);

    std::vector<Tween::TweenRef> tweens;
    if (destroyerEv.m_destroyTweenId.empty()) {
        // The end point is a fraction of the destroyer's size: an anchor of (0.5, 0) in a 200 by
        // 100 rectangle gives (100, 0).
        const platform::Vector2 to = platform::Vector2::Scale(destroyerEv.m_anchorFromCenter, RTE::Size(self));
        tweens.push_back(std::make_shared<Tween::CTweenMove>(rt->gameObject(), to, m_destroyTime, m_destroyEase,
                                                             Tween::TargetType::RectTransform));
        tweens.push_back(std::make_shared<Tween::CTweenScale>(rt->gameObject(), platform::Vector2{0, 0}, m_destroyTime, 0.0f,
                                                              m_destroyEase, Tween::TargetType::RectTransform));
    } else {
        tweens = target->Tweener().GetExistingTweens(destroyerEv.m_destroyTweenId);
    }
    platform::Ref<PtdObject> targetRef(target);
    platform::Ref<PtdDestroyer> selfRef(this);
    // The callback may run frames later, so it holds its own copy of the event and checks both
    // references again; if either object is gone, nothing is marked or sent.
    DestroyerEv ev = destroyerEv;
    m_tweener.PlayOnly(tweens, [targetRef, selfRef, ev] {
        if (PtdDestroyer* d = selfRef.get(); d && targetRef) d->OnTargetDestroyed(targetRef.get(), ev);
    });
}

void PtdDestroyer::OnTargetDestroyed(PtdObject* target, const DestroyerEv& destroyerEv) {
    if (!target) return;
    // PtdDestructionController skips busy objects, so a respawn can start only after this flag is
    // cleared.
    target->SetIsInAction(false);
    target->SetIsDestroyed(true);
    BroadcastEvent(destroyerEv.m_onDestroyedEv);
}

}  // namespace Quorvin::Pretend
