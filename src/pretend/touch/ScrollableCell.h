// One pretend object inside a scroll strip: its drags also scroll the strip
// while the object keeps the logical parent it had when the cell was made;
// once it has another parent (dragged out, stuck elsewhere) its drags are
// its own, and they scroll the strip again when it comes back.
#pragma once

#include "platform/Object.h"

namespace Quorvin::Pretend {

class PtdObject;
class PtdScrollable;

class ScrollableCell {
public:
    // Gives the object a draggable gesture handler and adds the strip's
    // scroll callbacks to it.
    ScrollableCell(PtdScrollable* container, PtdObject* object);

    // Removes or adds the callbacks as the object's parent left or is back.
    void UpdateCell();
    void AddListeners();
    void RemoveListeners();

    PtdScrollable* m_container = nullptr;
    platform::Ref<PtdObject> m_object;
    platform::Ref<PtdObject> m_parent;  // the object's parent when the cell was made
    bool m_isListenerAdded = false;
};

}  // namespace Quorvin::Pretend
