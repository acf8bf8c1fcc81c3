// Registers the core module's components (engine, scene starter, persisters
// system) and the animation controller they query.
#pragma once

namespace platform {
class TypeRegistry;
}

namespace Quorvin::Core {

void RegisterCoreTypes(platform::TypeRegistry& registry);

}  // namespace Quorvin::Core
