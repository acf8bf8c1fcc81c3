// Sound through SDL2_mixer: each AudioClip's 16-bit samples are converted once
// to the device's format (an MP3 clip is decoded by the mixer) and kept as a Mix_Chunk; a voice is a mixer channel
// tagged with the voice id that started it, so a reused channel never answers
// for an older voice. Without a sound device it keeps time only (one log line):
// voices still report playing until their clip's length has passed.
#pragma once

#include <SDL.h>
#include <SDL_mixer.h>

#include <map>
#include <memory>
#include <vector>

#include "platform/AudioDevice.h"
#include "platform/software/SimulatedAudio.h"

namespace platform {

class SdlAudioDevice : public AudioDevice {
public:
    static constexpr int kChannels = 32;

    SdlAudioDevice() = default;
    ~SdlAudioDevice() override;
    SdlAudioDevice(const SdlAudioDevice&) = delete;
    SdlAudioDevice& operator=(const SdlAudioDevice&) = delete;

    // Opens the sound device; false means silent output from now on (already logged).
    bool Open();
    void Close();
    bool Silent() const { return !m_open; }

    int Play(std::shared_ptr<AudioClip> clip, float volume, bool loop) override;
    void Stop(int voice) override;
    void SetVolume(int voice, float volume) override;
    bool IsPlaying(int voice) const override;
    // The mixer runs on its own; the silent clock follows real time. Nothing to do here.
    void Advance(float) override {}

private:
    struct Chunk {
        std::weak_ptr<AudioClip> clip;
        std::vector<Uint8> bytes;  // in the device's format; the chunk points into it (empty for a decoded clip)
        Mix_Chunk* chunk = nullptr;
    };
    Mix_Chunk* ChunkFor(const std::shared_ptr<AudioClip>& clip);
    Mix_Chunk* DecodedChunk(const std::shared_ptr<AudioClip>& clip);
    void FreeChunk(Chunk& c);
    void FreeUnused();
    int ChannelOf(int voice) const;
    void TickSilent() const;

    bool m_open = false;
    bool m_subsystem = false;
    int m_frequency = 0, m_channelCount = 0;
    Uint16 m_format = 0;
    std::map<const AudioClip*, Chunk> m_chunks;
    std::vector<int> m_channelVoice;
    int m_next = 1;
    mutable SimulatedAudio m_silent;
    mutable Uint64 m_silentClock = 0;
};

}  // namespace platform
