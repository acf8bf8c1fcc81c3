#include "audio/CSound.h"

#include <algorithm>
#include <utility>

#include "platform/FieldTypes.h"
#include "platform/GameObject.h"
#include "platform/Log.h"

namespace Quorvin::Audio {

PF_FIELDS(CSound)

void CSound::Awake() {
    // Scene data may leave the field empty when the source sits beside it.
    if (!m_audioSource) m_audioSource = gameObject()->GetComponent<platform::AudioSource>();
    if (!m_audioSource) {
        platform::Log::Error("sound player " + gameObject()->ToString() + " has no audio source: it stays silent");
        return;
    }
    // The player's level starts at the source's own volume: fade-ins rise to
    // it and every start and reset returns to it, so a level of 0 here would
    // keep every sound of this player unheard until code set a volume.
    m_maxVolume = Source()->volume();
}

void CSound::PlaySound(std::shared_ptr<platform::AudioClip> clip, int loopCount, bool isFadeInOnPlay, float delay,
                       float fadeSpeed, SoundCallback onStopCallback) {
    if (platform::AudioSource* src = Source()) {
        // A new clip on a source ends whatever it was playing.
        src->Stop();
        src->clip = std::move(clip);
    }
    m_delayTimer.emplace(delay);
    m_loopCount = loopCount;
    m_fadeSpeed = fadeSpeed;
    m_isFadeInOnPlay = isFadeInOnPlay;
    if (isFadeInOnPlay) SetFadeInOnPlay();
    if (onStopCallback) m_onStopCallback = std::move(onStopCallback);
}

void CSound::UpdateSound(float dt) {
    if (m_delayTimer) {
        if (m_delayTimer->UpdateTimer(dt)) return;  // still waiting: no fade, no start
        m_delayTimer.reset();
    }

    platform::AudioSource* src = Source();
    switch (m_fadeState) {
        case AudioFadeType::IN:
            if (Volume() < m_maxVolume) {
                if (src) src->SetVolume(Volume() + m_fadeSpeed * dt);
            } else {
                m_fadeState = AudioFadeType::NONE;
            }
            break;
        case AudioFadeType::OUT:
            if (Volume() > 0) {
                if (src) src->SetVolume(Volume() - m_fadeSpeed * dt);
            } else {
                m_fadeState = AudioFadeType::NONE;
                // Once: taken out before the call, which may arm a new one.
                SoundCallback done = std::move(m_onDoneFadeOutCallback);
                m_onDoneFadeOutCallback = nullptr;
                if (done) done();
            }
            break;
        case AudioFadeType::NONE: break;
    }

    if (IsPlaying()) return;

    // Silent: never started, or the clip has played to its end.
    if (m_loopCount >= 1) {
        --m_loopCount;
        ReplaySound();
    } else if (m_loopCount == 0) {
        SoundCallback stopped = std::move(m_onStopCallback);
        m_onStopCallback = nullptr;
        if (stopped) stopped();
        ResetSound();
    } else if (m_fadeState != AudioFadeType::OUT) {
        ReplaySound();
    }
}

float CSound::Volume() const {
    platform::AudioSource* src = Source();
    return src ? src->volume() : 0.0f;
}

void CSound::SetVolume(float volume) {
    // Sources play between silence and full volume; a level outside that
    // could never be reached by a fade-in.
    m_maxVolume = std::clamp(volume, 0.0f, 1.0f);
    if (platform::AudioSource* src = Source()) src->SetVolume(m_maxVolume);
}

void CSound::ResetSound() {
    if (platform::AudioSource* src = Source()) {
        src->Stop();
        src->clip = nullptr;
    }
    m_isFadeInOnPlay = false;
    if (platform::AudioSource* src = Source()) src->SetVolume(m_maxVolume);
    m_loopCount = 0;
    m_onDoneFadeOutCallback = nullptr;
    m_onStopCallback = nullptr;
    m_fadeState = AudioFadeType::NONE;
    gameObject()->SetActive(false);
}

void CSound::StopFadeSound(float fadeSpeed, SoundCallback onFadeOutCallback) {
    m_fadeState = AudioFadeType::OUT;
    m_fadeSpeed = fadeSpeed;
    m_onDoneFadeOutCallback = std::move(onFadeOutCallback);
}

void CSound::FadeSound(AudioFadeType fadeType, float fadeSpeed) {
    m_fadeState = fadeType;
    m_fadeSpeed = fadeSpeed;
}

bool CSound::IsPlaying() const {
    platform::AudioSource* src = Source();
    return src && src->isPlaying();
}

std::string CSound::GetAudioName() const {
    platform::AudioSource* src = Source();
    return src && src->clip ? src->clip->name : std::string();
}

void CSound::ReplaySound() {
    // Silence first, so that a fade-in does not open with a blip at full volume.
    if (m_isFadeInOnPlay) SetFadeInOnPlay();
    if (platform::AudioSource* src = Source()) src->Play();
}

void CSound::SetFadeInOnPlay() {
    if (platform::AudioSource* src = Source()) src->SetVolume(0);
    m_fadeState = AudioFadeType::IN;
}

bool CSound::IsFree() const { return !gameObject()->activeSelf(); }

}  // namespace Quorvin::Audio
