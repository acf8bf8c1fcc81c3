/*
 * Turns pointer events from one scene object's event trigger into tap, swipe and press
 * notifications. Nothing is delivered until a gesture kind is switched on, which puts keyed
 * listeners on the trigger that lead back to the handler's own callbacks. Those callbacks keep a
 * swipe flag and a press clock, then invoke the public listener lists. Presses also need the
 * owner's per-frame call, since the clock advances only there.
 */
#include "ui/CGestureHandler.h"

#include <memory>

#include "core/EventTriggerExt.h"
#include "platform/GameObject.h"
#include "platform/Log.h"

namespace Quorvin::UI {

using platform::EventTriggerType;
using platform::PointerEventData;

CGestureHandler::CGestureHandler(platform::GameObject* sceneObject) : m_self(std::make_shared<CGestureHandler*>(this)) {
    if (!sceneObject) {
        // The trigger reference stays empty here, so later Set calls return early in Register
        // without adding a listener.
        platform::Log::Error("gesture handler: no scene object to serve; it reports no gestures");
        return;
    }
    platform::EventTrigger* trigger = sceneObject->GetComponent<platform::EventTrigger>();
    if (!trigger) trigger = sceneObject->AddComponent<platform::EventTrigger>();
    m_eventTrigger = trigger;
}

CGestureHandler::~CGestureHandler() {
    // The trigger outlives handlers that die with their owner; take our
    // listeners out so that its list holds no dead entries.
    *m_self = nullptr;
    // The loop below covers slots 1 to 6 in each entry, so a new Slot value must lie between Tap
    // and PointerDown or its listener would be left behind.
    platform::EventTrigger* trigger = m_eventTrigger.get();
    if (!trigger) return;
    for (auto& entry : trigger->triggers)
        for (int s = static_cast<int>(Slot::Tap); s <= static_cast<int>(Slot::PointerDown); ++s)
            entry.callback.RemoveListener(platform::ListenerKey{this, s});
}

void CGestureHandler::Register(EventTriggerType kind, Slot slot, void (CGestureHandler::*method)(PointerEventData&)) {
    platform::EventTrigger* trigger = m_eventTrigger.get();
    if (!trigger) return;
    // The closure holds a weak reference, so a listener still on the trigger does not keep the
    // shared cell alive; the cell's pointer is checked too, because the destructor nulls it first.
    std::weak_ptr<CGestureHandler*> self = m_self;
    EventTriggerExt::AddEventTriggerListener(trigger, kind, platform::ListenerKey{this, static_cast<std::intptr_t>(slot)},
                                             [self, method](PointerEventData& e) {
                                                 if (auto alive = self.lock(); alive && *alive) ((*alive)->*method)(e);
                                             });
}

void CGestureHandler::SetTappable() { Register(EventTriggerType::PointerClick, Slot::Tap, &CGestureHandler::OnTap); }

void CGestureHandler::SetDraggable() {
    Register(EventTriggerType::BeginDrag, Slot::BeginDrag, &CGestureHandler::OnBeginDrag);
    Register(EventTriggerType::Drag, Slot::Dragging, &CGestureHandler::OnDragging);
    Register(EventTriggerType::EndDrag, Slot::EndDrag, &CGestureHandler::OnEndDrag);
}

void CGestureHandler::SetPressable() {
    Register(EventTriggerType::PointerUp, Slot::PointerUp, &CGestureHandler::OnPointerUp);
    Register(EventTriggerType::PointerDown, Slot::PointerDown, &CGestureHandler::OnPointerDown);
}

void CGestureHandler::UpdateHandler(float dt) {
    if (!m_onDown) return;
    // Updates of 0.1, 0.2 and 0.1 seconds while down report those steps one by one, and the
    // release then reports 0.4.
    m_pressTime += dt;
    if (OnPressingListeners) OnPressingListeners.Invoke(dt);
}

void CGestureHandler::OnTap(PointerEventData& data) {
    // The click of a release that ends a swipe arrives before its end-drag.
    if (m_isSwiping) return;
    if (OnTapListeners) OnTapListeners.Invoke(data.position);
}

void CGestureHandler::OnBeginDrag(PointerEventData& eventData) {
    m_isSwiping = true;
    if (OnStartSwipeListeners)
        OnStartSwipeListeners.Invoke(
            SwipeEventData(eventData.delta, eventData.position, eventData.pressPosition, eventData.pointerId));
}

void CGestureHandler::OnDragging(PointerEventData& eventData) {
    if (OnSwipingListeners)
        OnSwipingListeners.Invoke(
            SwipeEventData(eventData.delta, eventData.position, eventData.pressPosition, eventData.pointerId));
}

void CGestureHandler::OnEndDrag(PointerEventData& eventData) {
    if (OnEndSwipeListeners)
        OnEndSwipeListeners.Invoke(
            SwipeEventData(eventData.delta, eventData.position, eventData.pressPosition, eventData.pointerId));
    // Cleared last, so end-swipe listeners still see IsSwiping() as true.
    m_isSwiping = false;
}

void CGestureHandler::OnPointerUp(PointerEventData&) {
    m_onDown = false;
    const float total = m_pressTime;
    // During this call IsDown() is already false, while PressTime() still gives the total.
    if (OnEndPressListeners) OnEndPressListeners.Invoke(total);
    m_pressTime = 0;
}

void CGestureHandler::OnPointerDown(PointerEventData&) {
    m_onDown = true;
    if (OnStartPressListeners) OnStartPressListeners.Invoke();
}

}  // namespace Quorvin::UI
