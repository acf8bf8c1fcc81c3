// One pointer event as the event system hands it to handlers: where the
// finger is, how far it moved since its previous event, and which objects
// took its press and its drag.
#pragma once

#include "platform/Math.h"
#include "platform/Object.h"

namespace platform {

class GameObject;

struct PointerEventData {
    int pointerId = 0;
    Vector2 position;              // screen pixels, origin bottom-left
    Vector2 delta;                 // since this pointer's previous event
    Vector2 pressPosition;         // where it went down
    Ref<GameObject> pointerEnter;  // the object under the pointer (the hit)
    Ref<GameObject> pointerPress;  // the object that took the press
    Ref<GameObject> pointerDrag;   // the object that takes the drag
    bool dragging = false;
    bool eligibleForClick = false;
    // Handlers may mark the event used; the event system does not read it.
    bool used = false;
};

}  // namespace platform
