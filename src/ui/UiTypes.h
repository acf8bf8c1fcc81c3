// Registers the UI framework's scene components (scroll strip, draggable,
// mask, screens, their manager and navigators) with a type registry.
#pragma once

namespace platform {
class TypeRegistry;
}

namespace Quorvin::UI {

void RegisterUiTypes(platform::TypeRegistry& registry);

}  // namespace Quorvin::UI
