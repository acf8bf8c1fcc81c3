// Registers the cross-promotion components (the system, its persister, the
// two views and their icons) and the methods their buttons bind to.
#pragma once

namespace platform {
class TypeRegistry;
}

namespace CrossPromo {

void RegisterCrossPromoTypes(platform::TypeRegistry& registry);

}  // namespace CrossPromo
