// Registers the colouring game's components and the methods scene data binds.
#pragma once

namespace platform {
class TypeRegistry;
}

namespace Puddlefern::Coloring {

void RegisterColoringTypes(platform::TypeRegistry& registry);

}  // namespace Puddlefern::Coloring
