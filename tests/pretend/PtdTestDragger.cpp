/*
 * Turns swipes on an object into interaction reports to the game controller. InitComponent binds
 * the three handlers to the owner's gesture handler; an accepted start sets m_hasDragged, and the
 * move and end handlers act only while it is set, so a refused start silences the whole gesture.
 */
#include "PtdTestDragger.h"

#include "core/RectTransformExtensions.h"
#include "platform/FieldTypes.h"
#include "platform/GameObject.h"
#include "platform/RectTransform.h"
#include "pretend/IGameController.h"
#include "pretend/PtdObject.h"
#include "ui/CGestureHandler.h"

namespace ptdtest {

PF_FIELDS(PtdTestDragger)

using Quorvin::UI::SwipeEventData;

void PtdTestDragger::InitComponent(Quorvin::Core::ISceneStarter& s, IGameController& gc) {
    PtdComponentActive::InitComponent(s, gc);
    Owner()->InitGestureHandler();
    Quorvin::UI::CGestureHandler* g = Owner()->Gestures();
    g->SetDraggable();
    g->OnStartSwipeListeners += Quorvin::UI::OnStartSwipe::Bind<&PtdTestDragger::OnStartSwipe>(this);
    g->OnSwipingListeners += Quorvin::UI::OnSwiping::Bind<&PtdTestDragger::OnSwiping>(this);
    g->OnEndSwipeListeners += Quorvin::UI::OnEndSwipe::Bind<&PtdTestDragger::OnEndSwipe>(this);
}

void PtdTestDragger::OnStartSwipe(SwipeEventData) {
    PtdObject* owner = Owner();
    if (!IsActive() || owner->IsInAction()) return;
    GameController()->BeginComponentInteraction(owner);
    // With no main root the object keeps its place in the hierarchy, but the drag still goes on.
    if (platform::RectTransform* root = GameController()->MainRoot())
        owner->RootTransform()->SetParent(root, true);
    owner->SetParent(nullptr);
    // Has to follow the reparenting, as the sibling order counts among the children of the new
    // parent.
    owner->RootTransform()->SetAsLastSibling();
    owner->SetIsInAction(true);
    m_hasDragged = true;
}

void PtdTestDragger::OnSwiping(SwipeEventData data) {
    if (m_hasDragged) Quorvin::RectTransformExtensions::SetScaledPos(Owner()->RootTransform(), data.Delta);
}

void PtdTestDragger::OnEndSwipe(SwipeEventData) {
    if (!m_hasDragged) return;
    // Reported before the busy mark is cleared, so whatever handles the drop still sees the object
    // in action.
    GameController()->ProcessComponentInteraction(Owner());
    m_hasDragged = false;
    Owner()->SetIsInAction(false);
}

void PtdTestDropper::UpdateComponent(float) {
    if (!m_armed) return;
    m_armed = false;
    if (PtdObject* owner = Owner()) owner->GameController()->ProcessComponentInteraction(owner);
}

void RegisterPtdMechanicsTestTypes(platform::TypeRegistry& reg) {
    reg.Add<PtdTestDragger>();
    reg.Add<PtdTestDropper>();
}

}  // namespace ptdtest
