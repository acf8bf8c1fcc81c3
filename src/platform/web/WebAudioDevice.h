// Sound in the browser: every clip becomes a Web Audio buffer the first time
// it plays (an MP3 clip as soon as it is loaded: the browser decodes it in
// the background and its voices start when it is done), each voice a buffer
// source through its own gain. Browsers keep the
// audio context locked until the page is touched, so the voices' clock (what
// IsPlaying reports) is the simulated one, as on a desktop without a sound
// device; on the first touch, click or key the page unlocks and the voices
// still running on that clock (the music) join in where they have got to,
// while short effects from before are dropped.
#pragma once

#include <map>
#include <memory>

#include "platform/AudioDevice.h"
#include "platform/software/SimulatedAudio.h"

namespace platform {

class WebAudioDevice : public AudioDevice {
public:
    WebAudioDevice();
    void Prepare(const std::shared_ptr<AudioClip>& clip) override;
    int Play(std::shared_ptr<AudioClip> clip, float volume, bool loop) override;
    void Stop(int voice) override;
    void SetVolume(int voice, float volume) override;
    bool IsPlaying(int voice) const override { return m_clock.IsPlaying(voice); }
    void Advance(float dt) override;

private:
    int BufferFor(const std::shared_ptr<AudioClip>& clip);

    SimulatedAudio m_clock;
    struct Buffer {
        std::weak_ptr<AudioClip> clip;
        int key = 0;
    };
    std::map<const AudioClip*, Buffer> m_buffers;
    std::map<int, bool> m_voices;  // the voices handed to the page, by id
    int m_nextKey = 1;
};

}  // namespace platform
