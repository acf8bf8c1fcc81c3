// What the runtime's own files share and nothing else includes: a running
// routine's slot and the OnDestroy pass over a subtree.
#pragma once

#include "platform/GameObject.h"
#include "platform/Object.h"
#include "platform/Routine.h"
#include "platform/Runtime.h"

namespace platform {

struct Runtime::RoutineSlot {
    Ref<Component> owner;
    Routine::Handle handle;
    long long suspendedFrame = 0;  // the frame in which it last began to wait
    ~RoutineSlot() {
        if (handle) handle.destroy();
    }
};

// Calls OnDestroy on every awoken component of `root`'s subtree.
void CallOnDestroy(GameObject* root);

}  // namespace platform
