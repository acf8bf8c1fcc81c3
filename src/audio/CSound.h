// CSound: one sound player, wrapping the audio source on its object. Its
// per-frame update runs the start delay, the fades and the loop counting,
// and frees the player (deactivates its object) when it ends. A player is
// free while its object is inactive and busy while it is active.
#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "audio/AudioFadeType.h"
#include "core/Timer.h"
#include "platform/AudioClip.h"
#include "platform/AudioSource.h"
#include "platform/Component.h"
#include "platform/Object.h"

namespace Quorvin::Audio {

using SoundCallback = std::function<void()>;

class CSound : public platform::Component {
    PF_COMPONENT(CSound)
public:
    template <class V>
    void Fields(V& v) {
        v("m_audioSource", m_audioSource);
    }

    // The audio source it plays through (on the same object).
    platform::Ref<platform::AudioSource> m_audioSource;

    void Awake() override;

    // Puts the clip on the source and arms the start delay; the update starts
    // playback once the delay has passed. The callback replaces the stored one
    // only when one is given.
    void PlaySound(std::shared_ptr<platform::AudioClip> clip, int loopCount, bool isFadeInOnPlay, float delay,
                   float fadeSpeed, SoundCallback onStopCallback = nullptr);
    void UpdateSound(float dt);

    // The source's volume; setting it also sets the player's level.
    float Volume() const;
    void SetVolume(float volume);

    // Stops, clears everything but the level and frees the player.
    void ResetSound();
    void StopSoundImmediate() { ResetSound(); }
    // Fades out at fadeSpeed (volume per second); the callback runs once at silence.
    void StopFadeSound(float fadeSpeed, SoundCallback onFadeOutCallback);
    void FadeSound(AudioFadeType fadeType, float fadeSpeed);
    bool IsPlaying() const;
    // The current clip's name, or "".
    std::string GetAudioName() const;
    // Starts the clip again from its beginning (fading in when set to).
    void ReplaySound();
    void SetFadeInOnPlay();

    // Whether its object is inactive (free for the pool).
    bool IsFree() const;

    // Run-time state.
    std::optional<Chrono::Timer> m_delayTimer;
    int m_loopCount = 0;  // plays still to start; negative: endless
    float m_fadeSpeed = 0;
    AudioFadeType m_fadeState = AudioFadeType::NONE;
    float m_maxVolume = 0;  // the level fades rise to and resets return to; the source's volume at Awake
    bool m_isFadeInOnPlay = false;
    SoundCallback m_onDoneFadeOutCallback;
    SoundCallback m_onStopCallback;

private:
    platform::AudioSource* Source() const { return m_audioSource.get(); }
};

}  // namespace Quorvin::Audio
