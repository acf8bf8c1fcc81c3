/*
 * Feeds the owner's press gestures into one timer and sends events from them. InitComponent
 * creates the timer, OnPressing advances it, and OnEndPress restarts it unless m_isAdditive is
 * set.
 */
#include "pretend/touch/PtdPressable.h"

#include "platform/FieldTypes.h"
#include "pretend/objects/PtdObject.h"
#include "ui/CGestureHandler.h"

namespace Quorvin::Pretend {

PF_FIELDS(PtdPressable)

void PtdPressable::InitComponent(Core::ISceneStarter& sceneStarter, IGameController& gameController) {
    PtdComponentActive::InitComponent(sceneStarter, gameController);
    m_tapArea.Resize();
    if (PtdObject* owner = Owner()) {
        owner->InitGestureHandler();
        if (UI::CGestureHandler* gestures = owner->Gestures()) {
            gestures->SetPressable();
            gestures->OnStartPressListeners += UI::OnStartPress::Bind<&PtdPressable::OnStartPress>(this);
            gestures->OnPressingListeners += UI::OnPressing::Bind<&PtdPressable::OnPressing>(this);
            gestures->OnEndPressListeners += UI::OnEndPress::Bind<&PtdPressable::OnEndPress>(this);
        }
    }
    m_timer.emplace(m_duration);
}

void PtdPressable::OnStartPress() {
    if (IsActive() && m_hasStartPressEv) BroadcastEvent(m_startPressEv);
}

void PtdPressable::OnPressing(float dt) {
    if (!m_timer) return;
    if (m_timer->UpdateTimer(dt)) return;
    if (m_isAdditive)
        m_timer.reset();  // the exceed event fires once for the component's life
    else
        m_timer->Reset();  // and again after every further duration of holding
    // The timer has already been reset or removed, so a duration that runs out while inactive is
    // spent without an event, in additive mode for good.
    if (IsActive() && m_hasExceedEv) BroadcastEvent(m_exceedDurationEv);
}

void PtdPressable::OnEndPress(float) {
    // With a duration of 3, holds of 2 and then 1 add up in additive mode; otherwise the second
    // hold starts again from zero.
    if (!m_isAdditive && m_timer) m_timer->Reset();
    if (IsActive() && m_hasReleaseEv) BroadcastEvent(m_releaseEv);
}

}  // namespace Quorvin::Pretend
