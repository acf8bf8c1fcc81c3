// Registers the tween library's scene components (the seven tween
// components and TweenChainer) and the TweenChainer methods scene data may
// bind to buttons and event triggers.
#pragma once

namespace platform {
class TypeRegistry;
}

namespace Quorvin::Tween {

void RegisterTweenTypes(platform::TypeRegistry& registry);

}  // namespace Quorvin::Tween
