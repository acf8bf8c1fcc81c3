// Sound output behind audio sources: voices that play a clip once or in a
// loop at a volume. The real backend mixes them to the sound card; the
// headless one (and the real one without a sound device) only keeps time,
// so a voice stops once its clip's length has passed.
#pragma once

#include <memory>

namespace platform {

class AudioClip;

class AudioDevice {
public:
    virtual ~AudioDevice() = default;
    // Gets a clip ready before it first plays (the page decodes an MP3 clip
    // in the background); by default nothing.
    virtual void Prepare(const std::shared_ptr<AudioClip>&) {}
    // Starts a voice; returns its id (> 0), or 0 when nothing can play.
    virtual int Play(std::shared_ptr<AudioClip> clip, float volume, bool loop) = 0;
    virtual void Stop(int voice) = 0;
    virtual void SetVolume(int voice, float volume) = 0;
    virtual bool IsPlaying(int voice) const = 0;
    // Called once per frame with the frame time; simulated clocks advance here.
    virtual void Advance(float dt) = 0;

    static AudioDevice* Current();
    static void SetCurrent(AudioDevice* device);
};

}  // namespace platform
