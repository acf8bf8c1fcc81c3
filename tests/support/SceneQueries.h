// Finding things in a running scene the way the tests need them: an object
// by name (inactive ones too) and the screen point at an object's centre.
#pragma once

#include <string>

#include "platform/GameObject.h"
#include "platform/Math.h"
#include "platform/RectTransform.h"
#include "platform/Runtime.h"
#include "platform/Scene.h"

namespace pftest {

// The first object of that name under `root`, self first, depth first.
inline platform::GameObject* FindIn(platform::GameObject* root, const std::string& name) {
    platform::GameObject* found = nullptr;
    if (!root) return nullptr;
    root->Walk(true, [&](const platform::GameObject* g) {
        if (!found && g->name() == name) found = const_cast<platform::GameObject*>(g);
        return !found;
    });
    return found;
}

// The first object of that name in the active scene.
inline platform::GameObject* Find(platform::Runtime& runtime, const std::string& name) {
    if (!runtime.ActiveScene()) return nullptr;
    for (const auto& root : runtime.ActiveScene()->roots())
        if (platform::GameObject* g = FindIn(root.get(), name)) return g;
    return nullptr;
}

// Screen pixels at the centre of the object's rectangle.
inline platform::Vector2 Centre(platform::GameObject* g) {
    platform::Vector2 c[4];
    g->transform()->GetWorldCorners(c);
    return (c[0] + c[2]) * 0.5f;
}

}  // namespace pftest
