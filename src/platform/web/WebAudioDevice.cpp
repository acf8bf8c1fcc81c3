#include "platform/web/WebAudioDevice.h"

#ifdef __EMSCRIPTEN__

#include <emscripten.h>

#include <vector>

#include "platform/AudioClip.h"

// clang-format off
EM_JS(void, pf_audio_init, (), {
    var a = Module.pfAudio = { ctx: null, buffers: {}, leads: {}, tails: {}, voices: {} };
    var Ctx = window.AudioContext || window.webkitAudioContext;
    if (!Ctx) return;
    a.ctx = new Ctx();
    a.start = function (id) {
        var v = a.voices[id], buf = v && a.buffers[v.key];
        if (!buf || v.node || a.ctx.state !== 'running') return;  // an MP3 still decoding starts when done
        var src = a.ctx.createBufferSource();
        src.buffer = buf;
        src.loop = v.loop;
        var lead = a.leads[v.key] || 0, length = buf.duration - lead - (a.tails[v.key] || 0);
        if (v.loop && lead > 0) { src.loopStart = lead; src.loopEnd = lead + length; }
        var gain = a.ctx.createGain();
        gain.gain.value = v.volume;
        src.connect(gain);
        gain.connect(a.ctx.destination);
        src.onended = function () { if (a.voices[id] && a.voices[id].node === src) delete a.voices[id]; };
        v.node = src;
        v.gain = gain;
        // A voice started while the page was locked or its clip decoding joins
        // where its clock has got to; a short effect a moment late starts from
        // its beginning, a later one is dropped.
        var offset = (performance.now() - v.since) / 1000;
        if (length < 3) { if (offset > 0.25) { delete a.voices[id]; return; } offset = 0; }
        if (v.loop) offset %= length;
        if (offset >= length) { delete a.voices[id]; return; }
        src.start(0, lead + offset, v.loop ? undefined : length - offset);
    };
    var unlock = function () {
        if (a.ctx.state === 'running') return;
        a.ctx.resume().then(function () {
            for (var id in a.voices) {
                // Effects from before the unlock would come late; music joins in.
                var b = a.buffers[a.voices[id].key];
                if (b && b.duration < 3) delete a.voices[id]; else a.start(id);
            }
        });
    };
    ['touchend', 'mousedown', 'keydown'].forEach(function (e) { window.addEventListener(e, unlock, true); });
});
EM_JS(void, pf_audio_buffer, (int key, const short* pcm, int frames, int channels, int rate), {
    var a = Module.pfAudio;
    if (!a.ctx) return;
    var buf = a.ctx.createBuffer(channels, Math.max(frames, 1), rate);
    var base = pcm >> 1;
    for (var c = 0; c < channels; ++c) {
        var out = buf.getChannelData(c);
        for (var i = 0; i < frames; ++i) out[i] = HEAP16[base + i * channels + c] / 32768;
    }
    a.buffers[key] = buf;
});
// An MP3 file for the browser to decode off the page's thread. A decoder that
// ignores the LAME tag gives `lead` frames of silence before the sound (and
// the padding after it); those are skipped, so the clip plays and loops as
// long as its frame count says.
EM_JS(void, pf_audio_decode, (int key, const unsigned char* bytes, int size, double frames, int lead, int rate), {
    var a = Module.pfAudio;
    if (!a.ctx) return;
    var done = function (buf) {
        var seconds = frames / rate, extra = buf.duration - seconds;
        if (lead > 0 && extra > lead / rate / 2) {
            a.leads[key] = Math.min(lead / rate, extra);
            a.tails[key] = Math.max(0, extra - a.leads[key]);
        }
        a.buffers[key] = buf;
        for (var id in a.voices) if (a.voices[id].key === key) a.start(id);
    };
    var fail = function (e) { console.log('audio: cannot decode a clip: ' + e); };
    // The callback form: older Safari has no promise from decodeAudioData.
    var p = a.ctx.decodeAudioData(HEAPU8.slice(bytes, bytes + size).buffer, done, fail);
    if (p && p.catch) p.catch(function () {});
});
EM_JS(void, pf_audio_play, (int id, int key, float volume, int loop), {
    var a = Module.pfAudio;
    if (!a.ctx) return;
    a.voices[id] = { key: key, volume: volume, loop: !!loop, node: null, gain: null, since: performance.now() };
    a.start(id);
});
EM_JS(void, pf_audio_stop, (int id), {
    var a = Module.pfAudio, v = a.voices[id];
    if (!v) return;
    delete a.voices[id];
    if (v.node) { try { v.node.stop(); } catch (e) {} }
});
EM_JS(void, pf_audio_volume, (int id, float volume), {
    var v = Module.pfAudio.voices[id];
    if (!v) return;
    v.volume = volume;
    if (v.gain) v.gain.gain.value = volume;
});
// clang-format on

namespace platform {

WebAudioDevice::WebAudioDevice() { pf_audio_init(); }

void WebAudioDevice::Prepare(const std::shared_ptr<AudioClip>& clip) {
    if (clip && !clip->encoded.empty() && clip->channels > 0 && clip->frequency > 0) BufferFor(clip);
}

int WebAudioDevice::BufferFor(const std::shared_ptr<AudioClip>& clip) {
    Buffer& b = m_buffers[clip.get()];
    if (b.key != 0 && !b.clip.expired()) return b.key;
    b.clip = clip;
    b.key = m_nextKey++;
    if (!clip->encoded.empty()) {
        pf_audio_decode(b.key, clip->encoded.data(), static_cast<int>(clip->encoded.size()),
                        static_cast<double>(clip->encodedFrames), clip->encodedLead, clip->frequency);
        return b.key;
    }
    const int frames = clip->channels > 0 ? static_cast<int>(clip->samples.size()) / clip->channels : 0;
    pf_audio_buffer(b.key, clip->samples.data(), frames, clip->channels, clip->frequency);
    return b.key;
}

int WebAudioDevice::Play(std::shared_ptr<AudioClip> clip, float volume, bool loop) {
    // A clip the page could not turn into a buffer goes to the clock alone.
    if (!clip || clip->channels <= 0 || clip->frequency <= 0) return m_clock.Play(clip, volume, loop);
    const int key = BufferFor(clip);
    const int voice = m_clock.Play(clip, volume, loop);
    if (voice > 0) {
        pf_audio_play(voice, key, volume, loop ? 1 : 0);
        m_voices[voice] = true;
    }
    return voice;
}

void WebAudioDevice::Stop(int voice) {
    m_clock.Stop(voice);
    // erase returns 0 for a voice the page never got or has already been told to stop.
    if (m_voices.erase(voice)) pf_audio_stop(voice);
}

void WebAudioDevice::SetVolume(int voice, float volume) {
    m_clock.SetVolume(voice, volume);
    if (m_voices.count(voice)) pf_audio_volume(voice, volume);
}

void WebAudioDevice::Advance(float dt) {
    m_clock.Advance(dt);
    // Voices whose clip has run out on the clock are done on the page too.
    for (auto it = m_voices.begin(); it != m_voices.end();) {
        if (m_clock.IsPlaying(it->first)) {
            ++it;
        } else {
            pf_audio_stop(it->first);
            it = m_voices.erase(it);
        }
    }
}

}  // namespace platform

#endif  // __EMSCRIPTEN__
