/*
 * Attaches a callback to the trigger's entry for an event type, appending an entry if none exists;
 * the trigger must not be null.
 */
#include "core/EventTriggerExt.h"

namespace Quorvin::EventTriggerExt {

platform::ListenerKey AddEventTriggerListener(platform::EventTrigger* trigger, platform::EventTriggerType eventType,
                                              platform::ListenerKey key,
                                              std::function<void(platform::PointerEventData&)> callback) {
    if (platform::EventTrigger::Entry* entry = trigger->FindEntry(eventType)) {
        // Registering again under the same key therefore replaces the earlier callback instead of
        // running both.
        entry->callback.RemoveListener(key);
        return entry->callback.AddListener(key, std::move(callback));
    }
    platform::EventTrigger::Entry entry;
    entry.eventID = eventType;
    entry.callback.AddListener(key, std::move(callback));
    trigger->triggers.push_back(std::move(entry));
    return key;
}

}  // namespace Quorvin::EventTriggerExt
