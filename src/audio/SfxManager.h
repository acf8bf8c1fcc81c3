// SfxManager: a fixed pool of sound players that plays any loaded clip by
// name, with a loop count, a delay and an optional fade-in, and stops clips
// by name. It keeps two volumes: effects, and music (the two clip names set
// with SetBGMName); a player takes the volume of its clip's class when it
// starts.
#pragma once

#include <map>
#include <memory>
#include <span>
#include <string>
#include <vector>

#include "audio/CSound.h"
#include "audio/ClipLibrary.h"
#include "audio/IAudioManager.h"
#include "audio/SfxData.h"
#include "platform/AudioClip.h"
#include "platform/Component.h"
#include "platform/Object.h"

namespace Quorvin::Audio {

class SfxManager : public platform::Component, public IAudioManager {
    PF_COMPONENT(SfxManager)
public:
    template <class V>
    void Fields(V& v) {
        v("m_sources", m_sources);
        v("m_path", m_path);
    }

    std::vector<platform::Ref<CSound>> m_sources;  // the pool, in priority order
    std::string m_path;                            // resources folder of the clips

    // IAudioManager. Volume is the effects volume.
    float Volume() const override { return m_volume; }
    void SetVolume(float volume) override;
    void InitAudioManager() override;
    void OnChangeScene(int idx) override;
    void UpdateAudio(float dt) override;

    // Plays the clip on the first free player. A name that is not loaded or
    // a full pool plays nothing.
    void PlaySound(const std::string& audioClipName, int loopCount, float delay, bool isFade,
                   SoundCallback onStopCallback = nullptr);
    void PlaySound(const SfxData& sfxData);
    void PlaySound(std::span<const SfxData> sfxData);
    // One play of the clip, no delay, no fade (for calls bound in scene data).
    void PlaySoundByName(const std::string& audioClipName);

    void StopAllAudio();
    // Every player of that clip stops at once, or with isFade fades out at
    // `delay` volume per second and stops at silence.
    void StopAudioByName(const std::string& audioClipName, bool isFade, float delay);
    bool IsSoundPlaying(const std::string& audioClipName) const;
    // The first free player, made busy; null when the pool is full.
    CSound* GetAvailableSound();

    float BGMVolume() const { return m_BGMVolume; }
    void SetBGMVolume(float volume);
    void SetBGMName(const std::string& menuBGM, const std::string& gameBGM);
    // Whether that clip name is one of the two music names.
    bool IsBGMName(const std::string& clipName) const;

    // Run-time state.
    ClipTable m_audioClips;
    float m_volume = 1;
    float m_BGMVolume = 1;
    std::string m_menuBGM;
    std::string m_gameBGM;
};

}  // namespace Quorvin::Audio
