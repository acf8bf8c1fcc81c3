// EventTrigger: a per-object table from pointer-event kind to a list of
// calls. Entries come from scene data (bound calls) or from code
// (listeners, which are not copied when the object is cloned). It handles
// every pointer-event kind, so an object carrying one catches all of them.
#pragma once

#include <vector>

#include "platform/Component.h"
#include "platform/EventHandlers.h"
#include "platform/Events.h"

namespace platform {

enum class EventTriggerType {
    PointerEnter = 0,
    PointerExit = 1,
    PointerDown = 2,
    PointerUp = 3,
    PointerClick = 4,
    Drag = 5,
    Drop = 6,
    Scroll = 7,
    UpdateSelected = 8,
    Select = 9,
    Deselect = 10,
    Move = 11,
    InitializePotentialDrag = 12,
    BeginDrag = 13,
    EndDrag = 14,
    Submit = 15,
    Cancel = 16,
};

class EventTrigger : public Component,
                     public IPointerDownHandler,
                     public IPointerUpHandler,
                     public IPointerClickHandler,
                     public IInitializePotentialDragHandler,
                     public IBeginDragHandler,
                     public IDragHandler,
                     public IEndDragHandler,
                     public IDropHandler {
    PF_COMPONENT(EventTrigger)
public:
    struct Entry {
        EventTriggerType eventID = EventTriggerType::PointerClick;
        Event<PointerEventData&> callback;
        template <class V>
        void Fields(V& v) {
            v("eventID", eventID);
            v("callback", callback);
        }
    };

    template <class V>
    void Fields(V& v) {
        v("triggers", triggers);
    }
    std::vector<Entry> triggers;

    // The first entry of that kind, or null.
    Entry* FindEntry(EventTriggerType kind);
    // The first entry of that kind, appended when there is none.
    Entry& GetOrAddEntry(EventTriggerType kind);

    void OnPointerDown(PointerEventData& e) override { Execute(EventTriggerType::PointerDown, e); }
    void OnPointerUp(PointerEventData& e) override { Execute(EventTriggerType::PointerUp, e); }
    void OnPointerClick(PointerEventData& e) override { Execute(EventTriggerType::PointerClick, e); }
    void OnInitializePotentialDrag(PointerEventData& e) override { Execute(EventTriggerType::InitializePotentialDrag, e); }
    void OnBeginDrag(PointerEventData& e) override { Execute(EventTriggerType::BeginDrag, e); }
    void OnDrag(PointerEventData& e) override { Execute(EventTriggerType::Drag, e); }
    void OnEndDrag(PointerEventData& e) override { Execute(EventTriggerType::EndDrag, e); }
    void OnDrop(PointerEventData& e) override { Execute(EventTriggerType::Drop, e); }

private:
    // Every entry of that kind, in order.
    void Execute(EventTriggerType kind, PointerEventData& e);
};

}  // namespace platform
