// The engine's sound-effect manager, looked up by the pretend components
// that play sounds; null when the engine has no audio system.
#pragma once

#include "audio/AudioSystem.h"
#include "audio/SfxManager.h"
#include "core/ISceneController.h"
#include "core/QuorEngine.h"

namespace Quorvin::Pretend {

inline Audio::SfxManager* FindSfxManager(Core::ISceneStarter& sceneStarter) {
    Core::QuorEngine* engine = sceneStarter.Engine();
    auto* audio = engine ? engine->GetSystem<Audio::AudioSystem>() : nullptr;
    return audio ? audio->GetManager<Audio::SfxManager>() : nullptr;
}

}  // namespace Quorvin::Pretend
