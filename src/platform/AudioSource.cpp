/*
 * Plays clips through one process-wide device, held here as a plain pointer that is not owned.
 * Each source remembers the id of its latest voice, with 0 for none, and without a device its
 * calls start nothing.
 */
#include "platform/AudioSource.h"

#include <algorithm>

#include "platform/AudioDevice.h"
#include "platform/FieldTypes.h"
#include "platform/ProcessScope.h"

namespace platform {

PF_FIELDS(AudioSource)

namespace {
AudioDevice* g_audio = nullptr;
}

AudioDevice* AudioDevice::Current() {
    ProcessScope::Require("AudioDevice::Current");
    return g_audio;
}
void AudioDevice::SetCurrent(AudioDevice* device) { g_audio = device; }

AudioSource::~AudioSource() { Stop(); }

void AudioSource::SetVolume(float v) {
    m_volume = std::clamp(v, 0.0f, 1.0f);
    if (AudioDevice* d = AudioDevice::Current(); d && m_voice) d->SetVolume(m_voice, m_volume);
}

void AudioSource::Play() {
    // Stopping first matters because the id is overwritten below; the old voice could then no
    // longer be stopped.
    Stop();
    AudioDevice* d = AudioDevice::Current();
    if (!d || !clip) return;
    m_voice = d->Play(clip, m_volume, loop);
}

void AudioSource::Stop() {
    if (AudioDevice* d = AudioDevice::Current(); d && m_voice) d->Stop(m_voice);
    m_voice = 0;
}

bool AudioSource::isPlaying() const {
    AudioDevice* d = AudioDevice::Current();
    return d && m_voice && d->IsPlaying(m_voice);
}

}  // namespace platform
