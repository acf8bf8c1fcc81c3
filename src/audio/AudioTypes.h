// Registers the audio system's scene components (system, managers, sound
// players) with a type registry.
#pragma once

namespace platform {
class TypeRegistry;
}

namespace Quorvin::Audio {

void RegisterAudioTypes(platform::TypeRegistry& registry);

}  // namespace Quorvin::Audio
