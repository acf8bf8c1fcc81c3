/*
 * Recurses into an accepted child before its next sibling; childCount is read again on each pass,
 * so children added or removed by the callback affect the walk.
 */
#include "core/SceneObjectExt.h"

#include "platform/GameObject.h"

namespace Quorvin::SceneObjectExt {

void IterateChildren(platform::GameObject* sceneObject, const ShouldRecursive& shouldRecursive) {
    if (!sceneObject || !shouldRecursive) return;
    for (int i = 0; i < sceneObject->childCount(); ++i) {
        platform::GameObject* child = sceneObject->GetChild(i);
        if (shouldRecursive(child)) IterateChildren(child, shouldRecursive);
    }
}

}  // namespace Quorvin::SceneObjectExt
