#include "platform/PlatformTypes.h"

#include "platform/Canvas.h"
#include "platform/TypeRegistry.h"

namespace platform {

void RegisterPlatformTypes(TypeRegistry& registry) {
    registry.Add<Canvas>();
    registry.Add<CanvasScaler>();
}

}  // namespace platform
