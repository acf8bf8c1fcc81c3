/*
 * Ties one object's drags to a scroll strip for as long as its parent is the one recorded at
 * construction. UpdateCell compares the parents each time and calls AddListeners or
 * RemoveListeners, which m_isListenerAdded turns into no-ops when nothing has changed.
 */
#include "pretend/touch/ScrollableCell.h"

#include "pretend/objects/PtdObject.h"
#include "pretend/touch/PtdScrollable.h"
#include "ui/CGestureHandler.h"

namespace Quorvin::Pretend {

ScrollableCell::ScrollableCell(PtdScrollable* container, PtdObject* object) : m_container(container), m_object(object) {
    if (!object) return;
    object->InitGestureHandler();
    if (UI::CGestureHandler* gestures = object->Gestures()) gestures->SetDraggable();
    m_parent = object->Parent();
    AddListeners();
}

void ScrollableCell::AddListeners() {
    PtdObject* object = m_object.get();
    UI::CGestureHandler* gestures = object ? object->Gestures() : nullptr;
    // UpdateCell comes here on each update while the parent is unchanged; without the flag the
    // callbacks would pile up and one drag would scroll the strip many times.
    if (m_isListenerAdded || !gestures || !m_container) return;
    gestures->OnStartSwipeListeners += m_container->BeginScrollCallback();
    gestures->OnSwipingListeners += m_container->ScrollCallback();
    gestures->OnEndSwipeListeners += m_container->EndScrollCallback();
    m_isListenerAdded = true;
}

void ScrollableCell::RemoveListeners() {
    PtdObject* object = m_object.get();
    UI::CGestureHandler* gestures = object ? object->Gestures() : nullptr;
    if (!m_isListenerAdded || !gestures || !m_container) return;
    // The callbacks are built afresh here, so each must compare equal to the one added for it to
    // be removed.
    gestures->OnStartSwipeListeners -= m_container->BeginScrollCallback();
    gestures->OnSwipingListeners -= m_container->ScrollCallback();
    gestures->OnEndSwipeListeners -= m_container->EndScrollCallback();
    m_isListenerAdded = false;
}

void ScrollableCell::UpdateCell() {
    PtdObject* object = m_object.get();
    if (!object) return;
    if (object->Parent() != m_parent.get())
        RemoveListeners();
    else
        AddListeners();
}

}  // namespace Quorvin::Pretend
