// The contract between the audio system and its managers: a volume, one
// initialisation, scene-change notices and a per-frame update.
#pragma once

namespace Quorvin::Audio {

class IAudioManager {
public:
    virtual ~IAudioManager() = default;

    virtual float Volume() const = 0;
    virtual void SetVolume(float volume) = 0;
    virtual void InitAudioManager() = 0;
    virtual void OnChangeScene(int idx) = 0;
    virtual void UpdateAudio(float dt) = 0;
};

}  // namespace Quorvin::Audio
