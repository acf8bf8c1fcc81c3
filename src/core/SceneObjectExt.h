// Walking a scene object's children depth first in sibling order, where the
// callback decides for each child whether its own children are walked too.
#pragma once

#include <functional>

namespace platform {
class GameObject;
}

namespace Quorvin::SceneObjectExt {

using ShouldRecursive = std::function<bool(platform::GameObject*)>;

// Calls shouldRecursive on each direct child in sibling order; when it
// returns true, that child's children are walked before the next sibling.
void IterateChildren(platform::GameObject* sceneObject, const ShouldRecursive& shouldRecursive);

}  // namespace Quorvin::SceneObjectExt
