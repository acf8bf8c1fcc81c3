// The small widgets that need no file of their own: canvas groups, masks,
// buttons and event triggers.
#include "platform/Button.h"
#include "platform/CanvasGroup.h"
#include "platform/EventTrigger.h"
#include "platform/FieldTypes.h"
#include "platform/GameObject.h"
#include "platform/Mask.h"
#include "platform/RectTransform.h"

namespace platform {

PF_FIELDS(CanvasGroup)
PF_FIELDS(Mask)
PF_FIELDS(Button)
PF_FIELDS(EventTrigger)

bool CanvasGroup::RaycastsAllowed(const GameObject* obj) {
    // A null object runs no loop and counts as allowed, and so does one with no group above it.
    bool allowed = true;
    for (const GameObject* g = obj; g && allowed; g = g->parent())
        g->ForEachComponent<CanvasGroup>([&](CanvasGroup* cg) {
            // A disabled group has no say, and one enabled group that does not block raycasts is
            // enough to refuse; the loop then climbs no further.
            if (cg->enabled() && !cg->blocksRaycasts) allowed = false;
        });
    return allowed;
}

bool CanvasGroup::Interactable(const GameObject* obj) {
    bool interactable = true;
    for (const GameObject* g = obj; g && interactable; g = g->parent())
        g->ForEachComponent<CanvasGroup>([&](CanvasGroup* cg) {
            if (cg->enabled() && !cg->interactable) interactable = false;
        });
    return interactable;
}

// The climb starts at the parent, so a mask on the object itself does not limit that object. The
// point must lie inside the rectangle of each enabled mask above it; with none, or with a null
// object, it passes.
bool Mask::PassesAncestorMasks(const GameObject* obj, Vector2 screen) {
    bool passes = true;
    for (const GameObject* g = obj ? obj->parent() : nullptr; g && passes; g = g->parent())
        g->ForEachComponent<Mask>([&](Mask* m) {
            if (m->enabled() && !g->transform()->ContainsScreenPoint(screen)) passes = false;
        });
    return passes;
}

bool Button::IsInteractable() const { return interactable && CanvasGroup::Interactable(gameObject()); }

void Button::OnPointerClick(PointerEventData&) {
    if (!isActiveAndEnabled() || !IsInteractable()) return;
    onClick.Invoke();
}

// Gives the first entry of the kind, while Execute runs every entry that matches.
EventTrigger::Entry* EventTrigger::FindEntry(EventTriggerType kind) {
    for (auto& e : triggers)
        if (e.eventID == kind) return &e;
    return nullptr;
}

EventTrigger::Entry& EventTrigger::GetOrAddEntry(EventTriggerType kind) {
    if (Entry* e = FindEntry(kind)) return *e;
    triggers.emplace_back();
    triggers.back().eventID = kind;
    return triggers.back();
}

// The size is read again on each pass, so an entry of the same kind added by a callback runs in
// this same call: with two entries, one appended during i = 0 is reached at i = 2.
void EventTrigger::Execute(EventTriggerType kind, PointerEventData& e) {
    // By index: a callback may add entries (an event is free to be moved by what it calls).
    for (size_t i = 0; i < triggers.size(); ++i)
        if (triggers[i].eventID == kind) triggers[i].callback.Invoke(e);
}

}  // namespace platform
