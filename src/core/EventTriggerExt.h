// Registering a code callback on an event trigger without duplicates: a
// callback already on the entry is taken off and added again at the end.
#pragma once

#include <functional>

#include "platform/EventTrigger.h"

namespace Quorvin::EventTriggerExt {

// Adds callback under `key` to the trigger's entry for eventType, creating
// and appending the entry when there is none. Returns the key.
platform::ListenerKey AddEventTriggerListener(platform::EventTrigger* trigger, platform::EventTriggerType eventType,
                                              platform::ListenerKey key,
                                              std::function<void(platform::PointerEventData&)> callback);

}  // namespace Quorvin::EventTriggerExt
