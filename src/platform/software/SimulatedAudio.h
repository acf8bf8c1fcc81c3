// Sound output that only keeps time: a voice plays until its clip's length has
// passed on the clock that Advance moves (loops play until stopped). Used by
// the headless backend and, on a real clock, by the window when there is no
// sound device.
#pragma once

#include <map>

#include "platform/AudioDevice.h"

namespace platform {

class SimulatedAudio : public AudioDevice {
public:
    int Play(std::shared_ptr<AudioClip> clip, float volume, bool loop) override;
    void Stop(int voice) override;
    void SetVolume(int voice, float volume) override;
    bool IsPlaying(int voice) const override;
    void Advance(float dt) override;

    float Volume(int voice) const;  // 0 for a voice that is not playing
    int VoiceCount() const { return static_cast<int>(m_voices.size()); }

private:
    struct Voice {
        double length = 0;
        double elapsed = 0;
        float volume = 1;
        bool loop = false;
    };
    std::map<int, Voice> m_voices;
    int m_next = 1;
};

}  // namespace platform
