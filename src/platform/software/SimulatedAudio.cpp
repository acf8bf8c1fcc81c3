/*
 * Keeps playing voices in a map by id: Play adds one, while Stop or a one-shot's end in Advance
 * removes it, so being in the map is what playing means.
 */
#include "platform/software/SimulatedAudio.h"

#include <algorithm>
#include <cmath>
#include <iterator>

#include "platform/AudioClip.h"

namespace platform {

int SimulatedAudio::Play(std::shared_ptr<AudioClip> clip, float volume, bool loop) {
    // Written as a negation so that a NaN length is refused too. Ids start at 1, leaving 0 for
    // failure.
    if (!clip || !(clip->length() > 0)) return 0;
    int id = m_next++;
    m_voices[id] = Voice{clip->length(), 0.0, std::clamp(std::isfinite(volume) ? volume : 0.0f, 0.0f, 1.0f), loop};
    return id;
}

void SimulatedAudio::Stop(int voice) { m_voices.erase(voice); }

void SimulatedAudio::SetVolume(int voice, float volume) {
    if (auto it = m_voices.find(voice); it != m_voices.end())
        it->second.volume = std::clamp(std::isfinite(volume) ? volume : 0.0f, 0.0f, 1.0f);
}

bool SimulatedAudio::IsPlaying(int voice) const { return m_voices.count(voice) != 0; }

float SimulatedAudio::Volume(int voice) const {
    auto it = m_voices.find(voice);
    return it == m_voices.end() ? 0.0f : it->second.volume;
}

void SimulatedAudio::Advance(float dt) {
    if (!(dt > 0)) return;
    for (auto it = m_voices.begin(); it != m_voices.end();) {
        Voice& v = it->second;
        v.elapsed += dt;
        if (v.loop) {
            // Keeps the overshoot: length 2, elapsed 1.5 and a step of 1 give 0.5.
            v.elapsed = std::fmod(v.elapsed, v.length);
            ++it;
        } else if (v.elapsed >= v.length) {
            it = m_voices.erase(it);
        } else {
            ++it;
        }
    }
}

}  // namespace platform
