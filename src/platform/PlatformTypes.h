// Registers the platform's own component types with the type registry.
#pragma once

namespace platform {

class TypeRegistry;

void RegisterPlatformTypes(TypeRegistry& registry);

}  // namespace platform
