/*
 * Runs a drag through three callbacks that InitComponent binds to the owner's gesture handler.
 * OnStartSwipe sets m_hasDragged only if CanStartDrag agrees, and the other two return at once
 * without it, so a refused start makes the rest of that swipe count for nothing. The owner's
 * in-action flag spans the drag.
 */
#include "pretend/touch/PtdDraggable.h"

#include "core/RectExt.h"
#include "core/RectTransformExtensions.h"
#include "core/ISceneController.h"
#include "platform/FieldTypes.h"
#include "platform/GameObject.h"
#include "pretend/objects/IGameController.h"
#include "pretend/objects/PtdObject.h"
#include "pretend/presentation/SfxLookup.h"
#include "ui/CGestureHandler.h"

namespace Quorvin::Pretend {

PF_FIELDS(PtdDraggable)

void PtdDraggable::InitComponent(Core::ISceneStarter& sceneStarter, IGameController& gameController) {
    PtdComponentActive::InitComponent(sceneStarter, gameController);
    m_tapArea.Resize();
    m_sfxManager = FindSfxManager(sceneStarter);
    PtdObject* owner = Owner();
    if (!owner) return;
    m_dragTarget = owner->RootTransform();
    owner->InitGestureHandler();
    UI::CGestureHandler* gestures = owner->Gestures();
    if (!gestures) return;
    gestures->SetDraggable();
    gestures->OnStartSwipeListeners += UI::OnStartSwipe::Bind<&PtdDraggable::OnStartSwipe>(this);
    gestures->OnSwipingListeners += UI::OnSwiping::Bind<&PtdDraggable::OnSwiping>(this);
    gestures->OnEndSwipeListeners += UI::OnEndSwipe::Bind<&PtdDraggable::OnEndSwipe>(this);
}

bool PtdDraggable::CanStartDrag() const {
    const PtdObject* owner = Owner();
    return IsActive() && owner && !owner->IsInAction();
}

void PtdDraggable::PlaySfx(const Audio::SfxData& sfx) {
    if (Audio::SfxManager* m = m_sfxManager.get()) m->PlaySound(sfx);
}

void PtdDraggable::OnStartSwipe(UI::SwipeEventData) {
    if (!CanStartDrag()) return;
    PtdObject* owner = Owner();
    IGameController* gc = GameController();
    // The mechanics and the begin event come before any reparenting here, so their handlers run
    // while this drag has not yet moved the object.
    if (gc) gc->BeginComponentInteraction(owner);
    if (m_hasBeginEv) BroadcastEvent(m_beginEv);
    platform::RectTransform* target = m_dragTarget.get();
    // A save before the drop keeps the object where the drag began.
    if (target) owner->SetDragOrigin(owner->Parent(), target->parent(), target->anchoredPosition());
    if (!m_parentRemains) {
        platform::RectTransform* root = gc ? gc->MainRoot() : nullptr;
        if (target && root) target->SetParent(root, true);
        owner->SetParent(nullptr);
    }
    if (!m_siblingRemains && target) target->SetAsLastSibling();
    owner->SetIsInAction(true);
    m_hasDragged = true;
    PlaySfx(m_beginDragSfx);
}

void PtdDraggable::OnSwiping(UI::SwipeEventData ev) {
    // Activity is checked at the start only, so a drag under way goes on even if the component is
    // deactivated.
    if (!m_hasDragged) return;
    if (platform::RectTransform* target = m_dragTarget.get()) RectTransformExtensions::SetScaledPos(target, ev.Delta);
}

void PtdDraggable::OnEndSwipe(UI::SwipeEventData) {
    if (!m_hasDragged) return;
    PtdObject* owner = Owner();
    // Cleared before the mechanics run, so from here on the place where the drag began no longer
    // stands in for the current one.
    if (owner) owner->ClearDragOrigin();
    // The mechanics react while the object is still busy.
    if (IGameController* gc = GameController()) gc->ProcessComponentInteraction(owner);
    m_hasDragged = false;
    PlaySfx(m_endDragSfx);
    // Freed before the end event goes out, so its receivers find the object no longer held by this
    // drag.
    if (owner) owner->SetIsInAction(false);
    if (m_hasEndEv) BroadcastEvent(m_endEv);
}

bool PtdDraggable::OverlapsOnRoot(const platform::RectTransform* a, const platform::RectTransform* b) {
    // A missing rectangle counts as no overlap; a PtdDragDrop without a target therefore treats
    // each drop as a miss.
    if (!a || !b) return false;
    // Both are measured against the root because they may hang under different parents, whose
    // local coordinates cannot be compared.
    return RectExt::Intersects(RectTransformExtensions::RectAgainstRoot(a), RectTransformExtensions::RectAgainstRoot(b));
}

}  // namespace Quorvin::Pretend
