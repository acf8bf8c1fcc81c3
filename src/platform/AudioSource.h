// AudioSource: plays one clip at a time on the current audio device, once
// or looping, at a volume. isPlaying turns false once a clip that does not
// loop has played to its end.
#pragma once

#include <memory>

#include "platform/AudioClip.h"
#include "platform/Component.h"

namespace platform {

class AudioSource : public Component {
    PF_COMPONENT(AudioSource)
public:
    template <class V>
    void Fields(V& v) {
        v("clip", clip);
        v("volume", m_volume);
        v("loop", loop);
    }
    std::shared_ptr<AudioClip> clip;
    bool loop = false;

    float volume() const { return m_volume; }
    void SetVolume(float v);  // clamped to 0..1, applies to a playing clip at once
    void Play();              // restarts when already playing
    void Stop();
    bool isPlaying() const;

    ~AudioSource() override;

private:
    float m_volume = 1.0f;
    int m_voice = 0;
};

}  // namespace platform
