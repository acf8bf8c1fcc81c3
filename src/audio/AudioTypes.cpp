/*
 * Adds the audio components to the registry, along with the methods that can be looked up by name.
 */
#include "audio/AudioTypes.h"

#include "audio/AudioSystem.h"
#include "audio/BgmManager.h"
#include "audio/CSound.h"
#include "audio/SfxManager.h"
#include "platform/TypeRegistry.h"

namespace Quorvin::Audio {

void RegisterAudioTypes(platform::TypeRegistry& registry) {
    registry.Add<AudioSystem>();
    // The registered name is PlaySound, while the method behind it is PlaySoundByName.
    registry.Add<SfxManager>()
        .Method<SfxManager>("PlaySound", &SfxManager::PlaySoundByName)
        .Method<SfxManager>("StopAllAudio", &SfxManager::StopAllAudio);
    registry.Add<BgmManager>().Method<BgmManager>("Stop", &BgmManager::Stop);
    registry.Add<CSound>();
}

}  // namespace Quorvin::Audio
