// Registers the colouring game's components and the methods scene data binds,
// alone or together with everything the game stands on.
#pragma once

namespace platform {
class TypeRegistry;
}

namespace Puddlefern::Coloring {

void RegisterColoringTypes(platform::TypeRegistry& registry);

// Every type the game's scenes and templates may name: the platform's, each
// framework module's and the game's own.
void RegisterGameTypes(platform::TypeRegistry& registry);

}  // namespace Puddlefern::Coloring
