/*
 * Plays clips on mixer channels and hands out voice ids for them. Play takes a clip's chunk from a
 * cache, converting or decoding it on first use, starts it on a free channel and tags that channel
 * with a new id, by which the other calls find it again. While the device isn't open, the same
 * calls go to a simulated one, moved on by real time whenever Play or IsPlaying is called.
 */
#include "platform/sdl/SdlAudioDevice.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <filesystem>

#include "platform/AudioClip.h"
#include "platform/Log.h"

namespace platform {

namespace {

// Whether a sound system could be there at all. Without one, opening the device
// would only fill the terminal with the sound library's own complaints.
bool MaySound() {
    // Either variable counts by being set, whatever it holds, since sound need not come through
    // /dev/snd then.
    if (SDL_getenv("SDL_AUDIODRIVER") || SDL_getenv("PULSE_SERVER")) return true;
    std::error_code ec;  // the non-throwing overloads
    if (std::filesystem::exists("/dev/snd", ec)) return true;
    if (const char* run = SDL_getenv("XDG_RUNTIME_DIR")) {
        std::filesystem::path dir(run);
        if (std::filesystem::exists(dir / "pulse" / "native", ec) || std::filesystem::exists(dir / "pipewire-0", ec))
            return true;
    }
    return false;
}

int MixVolume(float v) {
    // clamp passes NaN through, and lround has no defined result for it. Infinity also gives 0,
    // not full volume.
    if (!std::isfinite(v)) return 0;
    return static_cast<int>(std::lround(std::clamp(v, 0.0f, 1.0f) * MIX_MAX_VOLUME));
}
}  // namespace

SdlAudioDevice::~SdlAudioDevice() { Close(); }

bool SdlAudioDevice::Open() {
    Close();
    // Set before the early returns, as each leaves the device silent and TickSilent would
    // otherwise count time from before this call.
    m_silentClock = SDL_GetTicks64();
    if (!MaySound()) {
        Log::Info("audio: no sound device found, sound is silent");
        return false;
    }
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        Log::Info(std::string("audio: no sound device (") + SDL_GetError() + "), sound is silent");
        return false;
    }
    m_subsystem = true;
    if (Mix_OpenAudio(44100, AUDIO_S16SYS, 2, 1024) != 0) {
        Log::Info(std::string("audio: no sound device (") + Mix_GetError() + "), sound is silent");
        // Undone together with its flag, so that Close doesn't quit the subsystem a second time.
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        m_subsystem = false;
        return false;
    }
    int channels = 0;
    // The device may differ from what was asked for; ChunkFor converts to the values read here.
    Mix_QuerySpec(&m_frequency, &m_format, &channels);
    m_channelCount = channels;
    Mix_AllocateChannels(kChannels);
    m_channelVoice.assign(kChannels, 0);
    m_open = true;
    return true;
}

void SdlAudioDevice::Close() {
    if (m_open) {
        // Channels stop before their chunks go, and chunks go before the mixer closes. The cleared
        // flags make a second Close do nothing.
        Mix_HaltChannel(-1);
        for (auto& [clip, c] : m_chunks) FreeChunk(c);
        m_chunks.clear();
        Mix_CloseAudio();
    }
    if (m_subsystem) SDL_QuitSubSystem(SDL_INIT_AUDIO);
    m_open = false;
    m_subsystem = false;
}

void SdlAudioDevice::FreeChunk(Chunk& c) {
    if (!c.chunk) return;
    // Mix_GetChunk still names the last chunk after a channel has finished, so Mix_Playing is
    // asked too.
    for (int ch = 0; ch < kChannels; ++ch)
        if (Mix_Playing(ch) && Mix_GetChunk(ch) == c.chunk) Mix_HaltChannel(ch);
    Mix_FreeChunk(c.chunk);  // a chunk made from our bytes leaves them alone; a decoded one frees its own
    c.chunk = nullptr;
}

// Chunks of clips that are gone and no longer sound.
void SdlAudioDevice::FreeUnused() {
    for (auto it = m_chunks.begin(); it != m_chunks.end();) {
        bool sounding = false;
        for (int ch = 0; ch < kChannels && !sounding; ++ch)
            sounding = Mix_Playing(ch) && Mix_GetChunk(ch) == it->second.chunk;
        // A clip its owners have dropped may still be playing; its chunk then waits for a later
        // ChunkFor call.
        if (it->second.clip.expired() && !sounding) {
            FreeChunk(it->second);
            it = m_chunks.erase(it);
        } else {
            ++it;
        }
    }
}

Mix_Chunk* SdlAudioDevice::ChunkFor(const std::shared_ptr<AudioClip>& clip) {
    FreeUnused();
    auto it = m_chunks.find(clip.get());
    // The key is only an address, so the weak pointer must confirm that this is the same clip.
    if (it != m_chunks.end() && it->second.clip.lock() == clip) return it->second.chunk;
    if (it != m_chunks.end()) {  // a new clip at the address of a freed one
        // FreeUnused left this entry because it was still sounding; freeing it cuts that sound
        // off.
        FreeChunk(it->second);
        m_chunks.erase(it);
    }
    if (!clip->encoded.empty()) return DecodedChunk(clip);
    if (clip->channels < 1 || clip->channels > 8 || clip->frequency <= 0 || clip->samples.empty()) return nullptr;
    SDL_AudioCVT cvt;
    if (SDL_BuildAudioCVT(&cvt, AUDIO_S16SYS, static_cast<Uint8>(clip->channels), clip->frequency, m_format,
                          static_cast<Uint8>(m_channelCount), m_frequency) < 0) {
        Log::Error("audio: cannot convert clip \"" + clip->name + "\": " + SDL_GetError());
        return nullptr;
    }
    Chunk c;
    c.clip = clip;
    const std::size_t bytes = clip->samples.size() * sizeof(std::int16_t);
    // SDL converts in place and may need len_mult times the input size while it works.
    c.bytes.resize(bytes * static_cast<std::size_t>(std::max(1, cvt.len_mult)));
    std::memcpy(c.bytes.data(), clip->samples.data(), bytes);
    cvt.len = static_cast<int>(bytes);
    cvt.buf = c.bytes.data();
    if (cvt.needed && SDL_ConvertAudio(&cvt) != 0) {
        Log::Error("audio: cannot convert clip \"" + clip->name + "\": " + SDL_GetError());
        return nullptr;
    }
    c.bytes.resize(static_cast<std::size_t>(cvt.needed ? cvt.len_cvt : cvt.len));
    // The chunk points into `bytes`, so it is made after the last resize; moving the vector into
    // the map keeps its buffer where it is.
    c.chunk = Mix_QuickLoad_RAW(c.bytes.data(), static_cast<Uint32>(c.bytes.size()));
    if (!c.chunk) return nullptr;
    return m_chunks.emplace(clip.get(), std::move(c)).first->second.chunk;
}

// A compressed clip: the mixer decodes it to the device's format (its own
// buffer, freed with the chunk).
Mix_Chunk* SdlAudioDevice::DecodedChunk(const std::shared_ptr<AudioClip>& clip) {
    SDL_RWops* in = SDL_RWFromConstMem(clip->encoded.data(), static_cast<int>(clip->encoded.size()));
    // The 1 has the mixer close `in`, on failure too.
    Mix_Chunk* chunk = in ? Mix_LoadWAV_RW(in, 1) : nullptr;
    if (!chunk) {
        Log::Error("audio: cannot decode clip \"" + clip->name + "\": " + Mix_GetError());
        return nullptr;
    }
    Chunk c;
    c.clip = clip;
    c.chunk = chunk;
    return m_chunks.emplace(clip.get(), std::move(c)).first->second.chunk;
}

void SdlAudioDevice::TickSilent() const {
    Uint64 now = SDL_GetTicks64();
    // A clock going from 1000 to 1500 ms advances 0.5 s. Play calls this before it starts a voice,
    // so earlier time isn't counted against the new one.
    if (now > m_silentClock) m_silent.Advance(static_cast<float>(now - m_silentClock) / 1000.0f);
    m_silentClock = now;
}

int SdlAudioDevice::ChannelOf(int voice) const {
    // 0 marks a channel without a voice, so voice 0 would otherwise match one.
    if (voice <= 0) return -1;
    for (int ch = 0; ch < static_cast<int>(m_channelVoice.size()); ++ch)
        if (m_channelVoice[ch] == voice) return ch;
    return -1;
}

int SdlAudioDevice::Play(std::shared_ptr<AudioClip> clip, float volume, bool loop) {
    if (!clip) return 0;
    if (!m_open) {
        TickSilent();
        return m_silent.Play(std::move(clip), volume, loop);
    }
    Mix_Chunk* chunk = ChunkFor(clip);
    if (!chunk) return 0;
    int ch = Mix_PlayChannel(-1, chunk, loop ? -1 : 0);
    if (ch < 0 || ch >= kChannels) return 0;  // every channel busy: this sound is dropped
    // A channel keeps the volume of its last sound, so each start sets it.
    Mix_Volume(ch, MixVolume(volume));
    // Overwriting the tag retires the voice that had this channel before. Ids start at 1, leaving
    // 0 to mean that nothing was started.
    m_channelVoice[ch] = m_next++;
    return m_channelVoice[ch];
}

void SdlAudioDevice::Stop(int voice) {
    if (!m_open) {
        m_silent.Stop(voice);
        return;
    }
    if (int ch = ChannelOf(voice); ch >= 0) {
        Mix_HaltChannel(ch);
        m_channelVoice[ch] = 0;
    }
}

void SdlAudioDevice::SetVolume(int voice, float volume) {
    if (!m_open) {
        m_silent.SetVolume(voice, volume);
        return;
    }
    if (int ch = ChannelOf(voice); ch >= 0) Mix_Volume(ch, MixVolume(volume));
}

bool SdlAudioDevice::IsPlaying(int voice) const {
    if (!m_open) {
        TickSilent();
        return m_silent.IsPlaying(voice);
    }
    int ch = ChannelOf(voice);
    // A voice that has played out keeps its tag until the channel is reused, so the mixer is asked
    // as well.
    return ch >= 0 && Mix_Playing(ch) != 0;
}

}  // namespace platform
