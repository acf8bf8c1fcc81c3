// The windowed backend lives in a module of its own
// ("puddlefern-colouring-sdl.so", beside the executable or in the app's
// library folder) that is opened only for a window: a headless run starts
// without SDL and the many libraries SDL needs.
#pragma once

#include <memory>

#include "platform/Backend.h"

namespace app {

// Null (and a log line saying why) when the module cannot be found or opened.
std::unique_ptr<platform::Backend> MakeWindowBackend();

}  // namespace app
