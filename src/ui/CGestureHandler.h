// CGestureHandler: the touch adapter of one scene object. It listens to the
// pointer events of the object's event trigger and reports them as taps,
// swipes and presses to ordered listener lists. What counts as a click or a
// drag is the event system's business (its drag threshold); the handler adds
// only one rule: a click that ends a swipe is not a tap.
#pragma once

#include <memory>

#include "platform/EventTrigger.h"
#include "platform/Math.h"
#include "platform/Object.h"
#include "platform/PointerEventData.h"
#include "ui/Delegate.h"
#include "ui/SwipeEventData.h"

namespace platform {
class GameObject;
}

namespace Quorvin::UI {

// The listener list types: each is an ordered multicast list.
using OnTap = Delegate<platform::Vector2>;  // screen position of the click
using OnStartSwipe = Delegate<SwipeEventData>;
using OnSwiping = Delegate<SwipeEventData>;
using OnEndSwipe = Delegate<SwipeEventData>;
using OnStartPress = Delegate<>;
using OnPressing = Delegate<float>;  // this frame's seconds
using OnEndPress = Delegate<float>;  // total seconds pressed

class CGestureHandler {
public:
    // Serves `sceneObject`: uses its event trigger, adding one when it has none.
    explicit CGestureHandler(platform::GameObject* sceneObject);
    ~CGestureHandler();
    CGestureHandler(const CGestureHandler&) = delete;
    CGestureHandler& operator=(const CGestureHandler&) = delete;

    // Switch gesture kinds on; switching one on twice registers it once.
    void SetTappable();
    void SetDraggable();
    void SetPressable();

    // The owner's per-frame call; only press timing needs it.
    void UpdateHandler(float dt);

    // ---- event callbacks (the event trigger calls these)
    void OnTap(platform::PointerEventData& data);
    void OnBeginDrag(platform::PointerEventData& eventData);
    void OnDragging(platform::PointerEventData& eventData);
    void OnEndDrag(platform::PointerEventData& eventData);
    void OnPointerUp(platform::PointerEventData& eventData);
    void OnPointerDown(platform::PointerEventData& eventData);

    // ---- listener lists: read, combine and write back (`h.OnTapListeners += cb`)
    ::Quorvin::UI::OnTap OnTapListeners;
    ::Quorvin::UI::OnStartSwipe OnStartSwipeListeners;
    ::Quorvin::UI::OnSwiping OnSwipingListeners;
    ::Quorvin::UI::OnEndSwipe OnEndSwipeListeners;
    ::Quorvin::UI::OnStartPress OnStartPressListeners;
    ::Quorvin::UI::OnPressing OnPressingListeners;
    ::Quorvin::UI::OnEndPress OnEndPressListeners;

    platform::EventTrigger* GetEventTrigger() const { return m_eventTrigger.get(); }
    bool IsSwiping() const { return m_isSwiping; }
    bool IsDown() const { return m_onDown; }
    float PressTime() const { return m_pressTime; }

private:
    enum class Slot { Tap = 1, BeginDrag, Dragging, EndDrag, PointerUp, PointerDown };
    void Register(platform::EventTriggerType kind, Slot slot, void (CGestureHandler::*method)(platform::PointerEventData&));

    platform::Ref<platform::EventTrigger> m_eventTrigger;
    bool m_isSwiping = false;
    bool m_onDown = false;
    float m_pressTime = 0;

    // Lets the trigger's listeners see that this handler is gone.
    std::shared_ptr<CGestureHandler*> m_self;
};

}  // namespace Quorvin::UI
