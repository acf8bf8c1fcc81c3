// synth: makes the app's sound effects and its two music loops from code.
//   synth SFX_DIR MUSIC_DIR
// Effects are 44.1 kHz, music 22.05 kHz (smaller files); all mono PCM16 WAV.
// Everything is deterministic: noise comes from fixed seeds, nothing reads
// the clock. Music is rendered on a circular buffer, so the tail of the last
// bar rings on into the first one and the loop has no seam.
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <fstream>
#include <map>
#include <sstream>
#include <string>
#include <vector>

namespace {

constexpr double kPi = 3.14159265358979323846;
constexpr int kSfxRate = 44100;
constexpr int kMusicRate = 22050;
constexpr double kSfxPeak = 0.708;   // -3 dBFS
constexpr double kMusicPeak = 0.501; // -6 dBFS

using Buffer = std::vector<double>;

// xorshift32: tiny, fixed, the same on every machine.
struct Noise {
    uint32_t state;
    explicit Noise(uint32_t seed) : state(seed ? seed : 1) {}
    double Next() // -1..1
    {
        state ^= state << 13;
        state ^= state >> 17;
        state ^= state << 5;
        return static_cast<double>(state) / 2147483648.0 - 1.0;
    }
};

double MidiToHz(double midi) { return 440.0 * std::pow(2.0, (midi - 69.0) / 12.0); }

bool WriteWav(const std::string& path, const Buffer& samples, int rate)
{
    std::vector<int16_t> pcm(samples.size());
    for (size_t i = 0; i < samples.size(); ++i) {
        pcm[i] = static_cast<int16_t>(std::lround(std::clamp(samples[i], -1.0, 1.0) * 32767.0));
    }
    const uint32_t dataBytes = static_cast<uint32_t>(pcm.size() * 2);
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    auto u32 = [&](uint32_t v) { for (int i = 0; i < 4; ++i) out.put(static_cast<char>((v >> (8 * i)) & 0xFF)); };
    auto u16 = [&](uint16_t v) { out.put(static_cast<char>(v & 0xFF)); out.put(static_cast<char>(v >> 8)); };
    out.write("RIFF", 4);
    u32(36 + dataBytes);
    out.write("WAVEfmt ", 8);
    u32(16);
    u16(1); // PCM
    u16(1); // mono
    u32(static_cast<uint32_t>(rate));
    u32(static_cast<uint32_t>(rate) * 2);
    u16(2);
    u16(16);
    out.write("data", 4);
    u32(dataBytes);
    for (int16_t s : pcm) u16(static_cast<uint16_t>(s));
    if (!out) {
        std::fprintf(stderr, "synth: cannot write %s\n", path.c_str());
        return false;
    }
    return true;
}

void Normalise(Buffer& b, double peak)
{
    double m = 0;
    for (double v : b) m = std::max(m, std::abs(v));
    if (m <= 0) return;
    for (double& v : b) v *= peak / m;
}

// Short fades so an effect starts and ends in silence (no click).
void Fade(Buffer& b, int rate, double inSec = 0.002, double outSec = 0.02)
{
    const size_t in = static_cast<size_t>(inSec * rate), out = static_cast<size_t>(outSec * rate);
    for (size_t i = 0; i < in && i < b.size(); ++i) b[i] *= static_cast<double>(i) / in;
    for (size_t i = 0; i < out && i < b.size(); ++i) b[b.size() - 1 - i] *= static_cast<double>(i) / out;
}

// --- Voices. Each adds one note into a buffer at `start` (seconds); with
// `wrap` the buffer is a loop and samples past its end continue at its start.

struct Target {
    Buffer& buf;
    int rate;
    bool wrap;
    void Add(long i, double v)
    {
        const long n = static_cast<long>(buf.size());
        if (wrap) {
            buf[static_cast<size_t>(((i % n) + n) % n)] += v;
        } else if (i >= 0 && i < n) {
            buf[static_cast<size_t>(i)] += v;
        }
    }
};

// Attack-decay-sustain-release envelope; `len` is the held time.
double Adsr(double t, double len, double a, double d, double s, double r)
{
    double held;
    if (t < a) held = t / a;
    else if (t < a + d) held = 1.0 - (1.0 - s) * (t - a) / d;
    else held = s;
    if (t < len) return held;
    // Release from the level reached at note-off.
    double atOff;
    if (len < a) atOff = len / a;
    else if (len < a + d) atOff = 1.0 - (1.0 - s) * (len - a) / d;
    else atOff = s;
    const double x = (t - len) / r;
    return x >= 1.0 ? 0.0 : atOff * (1.0 - x) * (1.0 - x);
}

// Soft, round "ocarina": mostly sine, a little warmth, gentle vibrato.
void Flute(Target tg, double start, double len, double midi, double gain)
{
    const double f = MidiToHz(midi);
    const double rel = 0.12;
    const long n = static_cast<long>((len + rel) * tg.rate);
    const long s0 = std::lround(start * tg.rate);
    double phase = 0;
    for (long i = 0; i < n; ++i) {
        const double t = static_cast<double>(i) / tg.rate;
        const double vib = t > 0.15 ? 1.0 + 0.003 * std::sin(2 * kPi * 5.2 * t) * std::min(1.0, (t - 0.15) * 4) : 1.0;
        phase += 2 * kPi * f * vib / tg.rate;
        const double v = std::sin(phase) + 0.22 * std::sin(2 * phase) + 0.07 * std::sin(3 * phase);
        tg.Add(s0 + i, gain * v * Adsr(t, len, 0.03, 0.12, 0.75, rel));
    }
}

// Wooden mallet: partials at 1x, 4x and 10x that die away quickly, the
// upper ones faster, like a marimba bar.
void Marimba(Target tg, double start, double midi, double gain, double decay = 0.45)
{
    const double f = MidiToHz(midi);
    const double len = decay * 5;
    const long n = static_cast<long>(len * tg.rate);
    const long s0 = std::lround(start * tg.rate);
    const double nyq = tg.rate / 2.0;
    for (long i = 0; i < n; ++i) {
        const double t = static_cast<double>(i) / tg.rate;
        const double atk = std::min(1.0, t / 0.003);
        double v = std::sin(2 * kPi * f * t) * std::exp(-t / decay);
        if (4 * f < nyq) v += 0.25 * std::sin(2 * kPi * 4 * f * t) * std::exp(-t / (decay * 0.25));
        if (10 * f < nyq) v += 0.08 * std::sin(2 * kPi * 10 * f * t) * std::exp(-t / (decay * 0.08));
        const double tail = t > len - 0.05 ? (len - t) / 0.05 : 1.0;
        tg.Add(s0 + i, gain * atk * tail * v);
    }
}

// Glassy bell for sparkles and chimes: inharmonic partials, long ring.
void Bell(Target tg, double start, double midi, double gain, double decay = 0.5)
{
    const double f = MidiToHz(midi);
    const double ratios[] = {1.0, 2.0, 2.76, 5.4};
    const double amps[] = {1.0, 0.45, 0.25, 0.1};
    const double len = decay * 5;
    const long n = static_cast<long>(len * tg.rate);
    const long s0 = std::lround(start * tg.rate);
    for (long i = 0; i < n; ++i) {
        const double t = static_cast<double>(i) / tg.rate;
        const double atk = std::min(1.0, t / 0.002);
        double v = 0;
        for (int k = 0; k < 4; ++k) {
            if (ratios[k] * f < tg.rate / 2.0) v += amps[k] * std::sin(2 * kPi * ratios[k] * f * t) * std::exp(-t * (k + 1) / decay);
        }
        const double tail = t > len - 0.05 ? (len - t) / 0.05 : 1.0;
        tg.Add(s0 + i, gain * atk * tail * v);
    }
}

// Round bass: sine with a touch of second harmonic, plucked envelope.
void Bass(Target tg, double start, double len, double midi, double gain)
{
    const double f = MidiToHz(midi);
    const double rel = 0.08;
    const long n = static_cast<long>((len + rel) * tg.rate);
    const long s0 = std::lround(start * tg.rate);
    for (long i = 0; i < n; ++i) {
        const double t = static_cast<double>(i) / tg.rate;
        const double body = std::exp(-t / 0.5) * 0.7 + 0.3;
        const double v = std::sin(2 * kPi * f * t) + 0.3 * std::sin(4 * kPi * f * t) * std::exp(-t / 0.15);
        tg.Add(s0 + i, gain * v * body * Adsr(t, len, 0.008, 0.05, 0.9, rel));
    }
}

void Kick(Target tg, double start, double gain)
{
    const long n = static_cast<long>(0.35 * tg.rate);
    const long s0 = std::lround(start * tg.rate);
    double phase = 0;
    for (long i = 0; i < n; ++i) {
        const double t = static_cast<double>(i) / tg.rate;
        const double f = 48 + 90 * std::exp(-t / 0.03);
        phase += 2 * kPi * f / tg.rate;
        const double env = std::min(1.0, t / 0.002) * std::exp(-t / 0.11);
        tg.Add(s0 + i, gain * env * std::sin(phase));
    }
}

// Filtered noise hit: `tone` 0..1 sets the one-pole low-pass (0 dark, 1 bright),
// `high` removes the low end for shakers.
void NoiseHit(Target tg, double start, double decay, double gain, double tone, bool high, uint32_t seed)
{
    Noise noise(seed);
    const long n = static_cast<long>(decay * 6 * tg.rate);
    const long s0 = std::lround(start * tg.rate);
    double lp = 0, prev = 0;
    for (long i = 0; i < n; ++i) {
        const double t = static_cast<double>(i) / tg.rate;
        lp += tone * (noise.Next() - lp);
        double v = lp;
        if (high) {
            v = lp - prev;
            prev = lp;
        }
        const double env = std::min(1.0, t / 0.004) * std::exp(-t / decay);
        tg.Add(s0 + i, gain * env * v);
    }
}

// Pitch glide with a smooth envelope: the base of blips, pops and boings.
void Glide(Target tg, double start, double len, double f0, double f1, double gain, double wobbleHz = 0,
           double wobbleDepth = 0)
{
    const long n = static_cast<long>(len * tg.rate);
    const long s0 = std::lround(start * tg.rate);
    double phase = 0;
    for (long i = 0; i < n; ++i) {
        const double t = static_cast<double>(i) / tg.rate;
        const double x = t / len;
        double f = f0 * std::pow(f1 / f0, x);
        if (wobbleHz > 0) f *= 1.0 + wobbleDepth * std::sin(2 * kPi * wobbleHz * t) * (1.0 - x);
        phase += 2 * kPi * f / tg.rate;
        const double env = std::min(1.0, t / 0.004) * std::pow(1.0 - x, 2.0);
        tg.Add(s0 + i, gain * env * (std::sin(phase) + 0.15 * std::sin(2 * phase)));
    }
}

// --- Effects -------------------------------------------------------------

Buffer Effect(double seconds) { return Buffer(static_cast<size_t>(seconds * kSfxRate), 0.0); }

std::map<std::string, Buffer> MakeEffects()
{
    std::map<std::string, Buffer> fx;
    auto tg = [](Buffer& b) { return Target{b, kSfxRate, false}; };

    { // A soap bubble popping: a quick upward blip over a tiny click.
        Buffer b = Effect(0.22);
        Glide(tg(b), 0.0, 0.09, 420, 1300, 1.0);
        NoiseHit(tg(b), 0.0, 0.008, 0.25, 0.6, true, 11);
        fx["pop"] = std::move(b);
    }
    { // Paint pouring into a shape: a soft swish under a quick rising
      // three-note marimba run that ends on a gentle bell.
        Buffer b = Effect(0.55);
        NoiseHit(tg(b), 0.0, 0.12, 0.35, 0.2, true, 41);
        Marimba(tg(b), 0.0, 79, 0.55, 0.10);   // G5
        Marimba(tg(b), 0.05, 83, 0.6, 0.10);   // B5
        Marimba(tg(b), 0.10, 86, 0.65, 0.14);  // D6
        Bell(tg(b), 0.14, 91, 0.35, 0.3);      // G6
        fx["fill"] = std::move(b);
    }
    { // Dipping the brush: two bright mallet notes a third apart.
        Buffer b = Effect(0.6);
        Marimba(tg(b), 0.0, 88, 0.8, 0.12);   // E6
        Marimba(tg(b), 0.06, 91, 0.9, 0.14);  // G6
        fx["pickcolor"] = std::move(b);
    }
    { // Sliding to the next colours: a soft swish with a rising tone.
        Buffer b = Effect(0.4);
        NoiseHit(tg(b), 0.0, 0.07, 0.5, 0.25, true, 23);
        Glide(tg(b), 0.02, 0.18, 600, 1000, 0.45);
        fx["colorpageselect"] = std::move(b);
    }
    { // Turning a page of pictures: a falling swish and a low wooden knock.
        Buffer b = Effect(0.5);
        NoiseHit(tg(b), 0.0, 0.09, 0.55, 0.18, true, 31);
        Glide(tg(b), 0.0, 0.2, 900, 520, 0.35);
        Marimba(tg(b), 0.12, 67, 0.7, 0.1);   // G4
        fx["levelpageselect"] = std::move(b);
    }
    { // Choosing a picture: a happy rising arpeggio that rings out.
        Buffer b = Effect(1.1);
        const double notes[] = {72, 76, 79, 84}; // C5 E5 G5 C6
        for (int i = 0; i < 4; ++i) Bell(tg(b), i * 0.08, notes[i], i == 3 ? 0.9 : 0.6, 0.45);
        fx["levelselect"] = std::move(b);
    }
    { // Any other button: a small round tick.
        Buffer b = Effect(0.2);
        Marimba(tg(b), 0.0, 79, 0.9, 0.05);   // G5
        Glide(tg(b), 0.0, 0.05, 700, 1100, 0.3);
        fx["button"] = std::move(b);
    }
    { // Taking a step back: a short falling blip.
        Buffer b = Effect(0.3);
        Glide(tg(b), 0.0, 0.2, 900, 450, 0.9);
        fx["undo"] = std::move(b);
    }
    { // Wiping the picture clean: a longer falling swoosh.
        Buffer b = Effect(0.7);
        NoiseHit(tg(b), 0.0, 0.16, 0.6, 0.12, true, 41);
        Glide(tg(b), 0.0, 0.45, 1100, 300, 0.5);
        fx["reset"] = std::move(b);
    }
    { // Picking up a sticker: a bright rising blip.
        Buffer b = Effect(0.3);
        Glide(tg(b), 0.0, 0.16, 500, 1200, 0.9);
        fx["sticker_pick"] = std::move(b);
    }
    { // Putting a sticker down: a soft thump with a little wooden tap.
        Buffer b = Effect(0.4);
        Kick(tg(b), 0.0, 0.9);
        Marimba(tg(b), 0.01, 74, 0.5, 0.06);  // D5
        fx["sticker_drop"] = std::move(b);
    }
    { // A spring: a wobbling tone that settles down.
        Buffer b = Effect(0.7);
        Glide(tg(b), 0.0, 0.6, 260, 420, 0.9, 14, 0.18);
        fx["sticker_boing"] = std::move(b);
    }
    { // Magic sparkle: a quick shower of high bells.
        Buffer b = Effect(1.2);
        const double notes[] = {96, 91, 100, 93, 98, 103};
        for (int i = 0; i < 6; ++i) Bell(tg(b), i * 0.07, notes[i], 0.45 - i * 0.03, 0.18);
        fx["sticker_sparkle"] = std::move(b);
    }
    { // A squeaky toy: two quick up-down squeaks.
        Buffer b = Effect(0.45);
        Glide(tg(b), 0.0, 0.14, 700, 1400, 0.8, 30, 0.05);
        Glide(tg(b), 0.16, 0.18, 1300, 800, 0.8, 30, 0.05);
        fx["sticker_squeak"] = std::move(b);
    }
    { // A camera shutter: two crisp clicks, the second a little softer. The
        // first comes after 10 ms of silence: noise from the very first sample
        // would reach the MP3 decoder's first sample as a click.
        Buffer b = Effect(0.25);
        NoiseHit(tg(b), 0.01, 0.02, 0.9, 0.8, true, 61);
        NoiseHit(tg(b), 0.08, 0.03, 0.7, 0.6, true, 62);
        fx["shutter"] = std::move(b);
    }
    { // Celebration for a finished picture: a short fanfare over a shaker.
        Buffer b = Effect(1.45);
        const double notes[] = {67, 72, 76, 79, 76, 79, 84};
        const double at[] = {0.0, 0.1, 0.2, 0.3, 0.45, 0.55, 0.7};
        for (int i = 0; i < 7; ++i) Marimba(tg(b), at[i], notes[i], 0.6, 0.2);
        Bell(tg(b), 0.7, 84, 0.5, 0.35);
        Bell(tg(b), 0.7, 88, 0.35, 0.35);
        for (int i = 0; i < 8; ++i) NoiseHit(tg(b), i * 0.1, 0.025, 0.25, 0.7, true, 51u + i);
        fx["celebrate"] = std::move(b);
    }
    for (auto& [name, b] : fx) {
        Fade(b, kSfxRate);
        Normalise(b, kSfxPeak);
    }
    return fx;
}

// --- Music ---------------------------------------------------------------

// A melody as text: "E5:2 G5:2 r:1 ..." with lengths in eighth notes.
struct Note {
    double at;  // in eighths from the start
    double len; // in eighths
    int midi;
};

int ParsePitch(const std::string& name)
{
    static const std::map<char, int> base = {{'C', 0}, {'D', 2}, {'E', 4}, {'F', 5}, {'G', 7}, {'A', 9}, {'B', 11}};
    size_t i = 0;
    int semis = base.at(name[i++]);
    if (name[i] == '#') { ++semis; ++i; }
    else if (name[i] == 'b') { --semis; ++i; }
    const int octave = std::stoi(name.substr(i));
    return 12 * (octave + 1) + semis;
}

std::vector<Note> ParseMelody(const std::string& text)
{
    std::vector<Note> notes;
    std::string spaced = text;
    std::replace(spaced.begin(), spaced.end(), '|', ' '); // bar lines are for the reader
    std::istringstream in(spaced);
    std::string tok;
    double at = 0;
    while (in >> tok) {
        const size_t colon = tok.find(':');
        const std::string pitch = tok.substr(0, colon);
        const double len = std::stod(tok.substr(colon + 1));
        if (pitch != "r") notes.push_back({at, len, ParsePitch(pitch)});
        at += len;
    }
    return notes;
}

struct Chord {
    int root;     // midi of the root in octave 3
    bool minor;
};

struct Song {
    double bpm;
    std::vector<Chord> chords; // one per bar
    std::string melody;
    bool flute;                // lead voice: flute, else marimba
};

// Circular effects: each runs over the loop several times, so the state
// that leaves the end is the state that enters the start.
void LoopEcho(Buffer& b, long delay, double feedback)
{
    const long n = static_cast<long>(b.size());
    Buffer dry = b;
    for (int pass = 0; pass < 4; ++pass) {
        for (long i = 0; i < n; ++i) b[static_cast<size_t>(i)] = dry[static_cast<size_t>(i)] + feedback * b[static_cast<size_t>(((i - delay) % n + n) % n)];
    }
}

void LoopLowPass(Buffer& b, double k)
{
    double y = 0;
    for (int pass = 0; pass < 2; ++pass) {
        for (double& v : b) {
            y += k * (v - y);
            if (pass == 1) v = y;
        }
    }
}

void RemoveDc(Buffer& b)
{
    double mean = 0;
    for (double v : b) mean += v;
    mean /= static_cast<double>(b.size());
    for (double& v : b) v -= mean;
}

Buffer RenderSong(const Song& song)
{
    const double eighth = 30.0 / song.bpm;
    const int bars = static_cast<int>(song.chords.size());
    Buffer lead(static_cast<size_t>(std::lround(bars * 8 * eighth * kMusicRate)), 0.0);
    Buffer band(lead.size(), 0.0);
    Target tl{lead, kMusicRate, true};
    Target tb{band, kMusicRate, true};

    for (const Note& n : ParseMelody(song.melody)) {
        if (song.flute) Flute(tl, n.at * eighth, n.len * eighth * 0.92, n.midi, 0.30);
        else Marimba(tl, n.at * eighth, n.midi, 0.42, 0.35 + 0.05 * n.len);
    }

    for (int bar = 0; bar < bars; ++bar) {
        const Chord c = song.chords[static_cast<size_t>(bar)];
        const double t0 = bar * 8 * eighth;
        const int third = c.minor ? 3 : 4;
        // Broken chord on eighths, one octave above the bass.
        const int arp[8] = {0, 7, 12, third + 12, 7, 12, third + 12, 7};
        for (int k = 0; k < 8; ++k) {
            const double accent = (k % 2 == 0) ? 1.0 : 0.75;
            Marimba(tb, t0 + k * eighth, c.root + 12 + arp[k], 0.13 * accent, 0.22);
        }
        // Bass: root, fifth, then a walk back to the root.
        Bass(tb, t0, 3 * eighth, c.root - 12, 0.34);
        Bass(tb, t0 + 4 * eighth, 1.5 * eighth, c.root - 5, 0.28);
        Bass(tb, t0 + 6 * eighth, 1.5 * eighth, c.root - 12 + (bar % 2 ? 12 : 0), 0.26);
        // Light percussion: soft kick on 1 and 3, brush on 2 and 4, shaker on the off-beats.
        for (int beat = 0; beat < 4; ++beat) {
            const double tb0 = t0 + beat * 2 * eighth;
            if (beat % 2 == 0) Kick(tb, tb0, 0.38);
            else NoiseHit(tb, tb0, 0.05, 0.16, 0.35, false, 700u + static_cast<uint32_t>(bar * 4 + beat));
            NoiseHit(tb, tb0 + eighth, 0.02, 0.09, 0.8, true, 900u + static_cast<uint32_t>(bar * 4 + beat));
        }
    }
    // A little space around the melody: a dotted-eighth echo, circular.
    LoopEcho(lead, std::lround(3 * eighth * kMusicRate / 2), 0.28);
    Buffer mix(lead.size());
    for (size_t i = 0; i < mix.size(); ++i) mix[i] = lead[i] + band[i];
    LoopLowPass(mix, 0.7);
    RemoveDc(mix);
    Normalise(mix, kMusicPeak);
    return mix;
}

Song MenuSong()
{
    // C major, I V vi IV | I IV V I, twice; the melody climbs on the repeat.
    const Chord C{48, false}, G{55, false}, Am{57, true}, F{53, false};
    Song s;
    s.bpm = 112;
    s.flute = true;
    s.chords = {C, G, Am, F, C, F, G, C, C, G, Am, F, C, F, G, C};
    s.melody =
        "E5:2 G5:2 C6:2 G5:2 | D5:2 G5:2 B5:3 r:1 | C6:2 B5:1 A5:1 E5:2 A5:2 | F5:2 A5:2 C6:3 r:1 |"
        "G5:1 A5:1 G5:1 E5:1 C5:2 E5:2 | F5:1 G5:1 A5:2 C6:2 A5:2 | G5:2 F5:1 E5:1 D5:2 B4:2 | C5:4 r:4 |"
        "G5:1 G5:1 E5:2 G5:2 C6:2 | B5:2 A5:1 G5:1 D5:4 | A5:2 C6:2 E6:2 C6:2 | D6:2 C6:1 A5:1 F5:4 |"
        "E5:1 G5:1 C6:2 G5:1 E5:1 G5:2 | A5:1 C6:1 F6:2 E6:1 D6:1 C6:2 | B5:2 D6:2 G5:2 B5:2 | C6:4 r:2 G4:1 B4:1";
    return s;
}

Song GameplaySong()
{
    // G major, I vi IV V | I IV V I, twice; marimba lead, a little slower.
    const Chord G{43, false}, Em{52, true}, C{48, false}, D{50, false};
    Song s;
    s.bpm = 104;
    s.flute = false;
    s.chords = {G, Em, C, D, G, C, D, G, G, Em, C, D, G, C, D, G};
    s.melody =
        "B4:1 D5:1 G5:2 F#5:1 G5:1 D5:2 | E5:2 G5:2 B5:2 G5:2 | C5:1 E5:1 G5:2 E5:2 C5:2 | D5:2 F#5:2 A5:3 r:1 |"
        "B5:1 A5:1 G5:2 D5:2 B4:2 | C5:1 E5:1 G5:1 A5:1 G5:2 E5:2 | F#5:2 A5:2 D5:2 F#5:2 | G5:4 r:4 |"
        "D5:1 D5:1 G5:2 B5:2 G5:2 | B5:1 A5:1 G5:2 E5:4 | E5:1 G5:1 C6:2 B5:1 A5:1 G5:2 | A5:2 F#5:2 D5:3 r:1 |"
        "G5:1 A5:1 B5:2 D6:2 B5:2 | C6:2 B5:1 A5:1 G5:2 E5:2 | D5:1 E5:1 F#5:2 A5:2 F#5:2 | G5:4 r:3 A4:1";
    return s;
}

} // namespace

int main(int argc, char** argv)
{
    if (argc != 3) {
        std::fprintf(stderr, "usage: synth SFX_DIR MUSIC_DIR\n");
        return 1;
    }
    const std::string sfxDir = argv[1], musicDir = argv[2];
    bool ok = true;
    for (const auto& [name, b] : MakeEffects()) ok = WriteWav(sfxDir + "/" + name + ".wav", b, kSfxRate) && ok;
    ok = WriteWav(musicDir + "/bg_kids_menu.wav", RenderSong(MenuSong()), kMusicRate) && ok;
    ok = WriteWav(musicDir + "/bg_kids_gameplay.wav", RenderSong(GameplaySong()), kMusicRate) && ok;
    return ok ? 0 : 1;
}
