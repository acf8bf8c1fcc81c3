// Registers the pretend-play framework's components with the type registry.
#pragma once

namespace platform {
class TypeRegistry;
}

namespace Quorvin::Pretend {

void RegisterPretendTypes(platform::TypeRegistry& registry);

}  // namespace Quorvin::Pretend
