// WAV decoding, MP3 lengths from the frame headers, and the resources folder: load by path, load all of a
// folder in name order, one log line and null for a missing or broken asset.
#include <cstring>
#include <random>

#include "CoreFixture.h"
#include "platform/AudioClip.h"
#include "platform/Resources.h"
#include "platform/Sprite.h"
#include "platform/TemplateAsset.h"
#include "platform/Texture2D.h"

using namespace coretest;

namespace {

using Bytes = std::vector<std::uint8_t>;

// RIFF numbers are little-endian: 8000, or 0x1F40, goes out as 40 1F 00 00.
void Put32(Bytes& b, std::uint32_t v) {
    for (int i = 0; i < 4; ++i) b.push_back(static_cast<std::uint8_t>(v >> (8 * i)));
}
void Put16(Bytes& b, std::uint16_t v) {
    b.push_back(static_cast<std::uint8_t>(v));
    b.push_back(static_cast<std::uint8_t>(v >> 8));
}
// The id must have four characters. The default for declared stands for the body's true size;
// another value writes a false size while the body stays as given. An odd body gets a padding byte
// that its size does not count.
void Chunk(Bytes& b, const char* id, const Bytes& body, std::uint32_t declared = 0xFFFFFFFFu) {
    b.insert(b.end(), id, id + 4);
    Put32(b, declared == 0xFFFFFFFFu ? static_cast<std::uint32_t>(body.size()) : declared);
    b.insert(b.end(), body.begin(), body.end());
    if (body.size() & 1) b.push_back(0);
}

// The defaults make a valid 16-bit mono file, so a test sets only what it is about. A fmtSize
// below 16 cuts fields off the end of the format chunk and a larger one adds zeros.
struct WavSpec {
    int format = 1, channels = 1, rate = 8000, bits = 16;
    Bytes data;
    bool extraChunk = false;  // an odd-sized chunk before the samples
    std::uint32_t fmtSize = 16;
};

Bytes Fmt(const WavSpec& s) {
    Bytes f;
    Put16(f, static_cast<std::uint16_t>(s.format));
    Put16(f, static_cast<std::uint16_t>(s.channels));
    Put32(f, static_cast<std::uint32_t>(s.rate));
    // Bytes a second, then bytes for one sample of every channel: 16000 and 2 with the defaults.
    Put32(f, static_cast<std::uint32_t>(s.rate * s.channels * s.bits / 8));
    Put16(f, static_cast<std::uint16_t>(s.channels * s.bits / 8));
    Put16(f, static_cast<std::uint16_t>(s.bits));
    // At 14 the bit depth, the last field, is lost. At 18 two zero bytes follow, the length of an
    // empty extension.
    f.resize(s.fmtSize, 0);
    return f;
}

Bytes Wav(const WavSpec& s) {
    Bytes body{'W', 'A', 'V', 'E'};
    Chunk(body, "fmt ", Fmt(s));
    if (s.extraChunk) Chunk(body, "LIST", {'a', 'b', 'c'});
    Chunk(body, "data", s.data);
    Bytes out{'R', 'I', 'F', 'F'};
    // The outer size counts everything after itself, WAVE included, so it is the file's length
    // less 8.
    Put32(out, static_cast<std::uint32_t>(body.size()));
    out.insert(out.end(), body.begin(), body.end());
    return out;
}

Bytes Pcm16(std::initializer_list<int> samples) {
    Bytes b;
    // Going through int16_t keeps the two's complement bits: -1000 becomes 0xFC18, stored as 18
    // FC.
    for (int v : samples) Put16(b, static_cast<std::uint16_t>(static_cast<std::int16_t>(v)));
    return b;
}

// MPEG-1 Layer III frames at 44.1 kHz and 128 kbit/s (417 bytes, 1152 samples
// each) or MPEG-2 at 22.05 kHz and 64 kbit/s (208 bytes, 576 samples); the
// bodies are silence, which the header walk never reads.
struct Mp3Spec {
    int frames = 10;
    bool mpeg2 = false, stereo = false;
    bool info = false;  // a first Xing/Info frame with a LAME tag
    // Counted in samples and only written when info is set. Each has 12 bits in the tag, so 4095
    // is the most it can hold.
    int delay = 0, padding = 0;
};

// The lengths come from the bit rate: 144 * 128000 / 44100 is 417 and 72 * 64000 / 22050 is 208,
// both rounded down. A header walk that works out another length would miss the next frame.
Bytes Mp3Frame(const Mp3Spec& s) {
    Bytes f = s.mpeg2 ? Bytes{0xFF, 0xF3, 0x80, 0x00} : Bytes{0xFF, 0xFB, 0x90, 0xC0};
    // The top two bits are the channel mode: 00 for stereo, 11 for mono.
    f[3] = s.stereo ? 0x00 : 0xC0;
    f.resize(s.mpeg2 ? 208 : 417, 0);
    return f;
}

Bytes Mp3(const Mp3Spec& s) {
    Bytes out;
    if (s.info) {
        Bytes f = Mp3Frame(s);
        // The tag stands after the four-byte header and the side information, whose length depends
        // on version and channels: 17 or 32 bytes for MPEG-1 mono or stereo, 9 or 17 for MPEG-2.
        const size_t at = 4 + (s.mpeg2 ? (s.stereo ? 17 : 9) : (s.stereo ? 32 : 17));
        // The flags say that only the frame count follows. It is big-endian with just its last
        // byte filled, so this helper is good for up to 255 frames.
        const Bytes tag{'I', 'n', 'f', 'o', 0, 0, 0, 1, 0, 0, 0, static_cast<std::uint8_t>(s.frames)};
        std::copy(tag.begin(), tag.end(), f.begin() + static_cast<long>(at));
        const char* lame = "LAME3.100";
        std::copy(lame, lame + 9, f.begin() + static_cast<long>(at + 12));
        // Delay and padding share three bytes, 12 bits each: 576 (0x240) and 1000 (0x3E8) are
        // packed as 24 03 E8.
        f[at + 12 + 21] = static_cast<std::uint8_t>(s.delay >> 4);
        f[at + 12 + 22] = static_cast<std::uint8_t>(((s.delay & 15) << 4) | (s.padding >> 8));
        f[at + 12 + 23] = static_cast<std::uint8_t>(s.padding);
        out = f;
    }
    // These come on top of the info frame, so with info set the file has s.frames + 1 frames,
    // while the tag counts only those with sound.
    for (int i = 0; i < s.frames; ++i) {
        Bytes f = Mp3Frame(s);
        out.insert(out.end(), f.begin(), f.end());
    }
    return out;
}

}  // namespace

TEST(AudioClipTest, DecodesPcm16AndPcm8) {
    LogCapture log;
    WavSpec mono;
    // Takes in both ends of the 16-bit range, where a wrong sign or byte order would show.
    mono.data = Pcm16({0, 1000, -1000, 32767, -32768});
    auto clip = AudioClip::FromWav(Wav(mono), "beep");
    ASSERT_NE(clip, nullptr);
    EXPECT_EQ(clip->name, "beep");
    EXPECT_EQ(clip->frequency, 8000);
    EXPECT_EQ(clip->channels, 1);
    EXPECT_EQ(clip->samples, (std::vector<std::int16_t>{0, 1000, -1000, 32767, -32768}));
    EXPECT_FLOAT_EQ(clip->length(), 5.0f / 8000);

    WavSpec stereo;
    stereo.channels = 2;
    stereo.rate = 44100;
    // The extra chunk has three bytes and one of padding. A reader that forgot the padding would
    // look for the next chunk one byte too early and miss the samples.
    stereo.extraChunk = true;
    stereo.fmtSize = 18;  // an extended format chunk
    stereo.data = Pcm16({1, -1, 2, -2});
    clip = AudioClip::FromWav(Wav(stereo), "s");
    ASSERT_NE(clip, nullptr);
    EXPECT_EQ(clip->channels, 2);
    EXPECT_EQ(clip->samples, (std::vector<std::int16_t>{1, -1, 2, -2}));
    // Length counts frames, not samples: four samples in two channels last 2 / 44100 seconds.
    EXPECT_FLOAT_EQ(clip->length(), 2.0f / 44100);

    WavSpec eight;
    eight.bits = 8;
    eight.data = {0, 128, 255, 1, 129};
    clip = AudioClip::FromWav(Wav(eight), "e");
    ASSERT_NE(clip, nullptr);
    // 8-bit samples are unsigned around 128 and become (v - 128) * 256, so 255 gives 127 * 256 =
    // 32512, not 32767.
    EXPECT_EQ(clip->samples, (std::vector<std::int16_t>{-32768, 0, 32512, -32512, 256}));

    // A file cut inside its samples keeps the whole frames it has.
    Bytes cut = Wav(stereo);
    // Five of the eight sample bytes are left: one whole stereo frame of four, and a spare byte
    // that is dropped.
    cut.resize(cut.size() - 3);
    clip = AudioClip::FromWav(cut, "cut");
    ASSERT_NE(clip, nullptr);
    EXPECT_EQ(clip->samples, (std::vector<std::int16_t>{1, -1}));
    // A cut inside the samples is not an error, so nothing may be logged for it or for the clips
    // above.
    EXPECT_EQ(log.ErrorCount(), 0);
}

TEST(AudioClipTest, AnMp3ClipKeepsItsFileAndTheLengthItDecodesTo) {
    Bytes id3{'I', 'D', '3', 3, 0, 0, 0, 0, 0, 20};  // a 20-byte tag whose body looks like a frame start
    id3.resize(30, 0xFF);
    Bytes tagged = id3;
    Bytes plain = Mp3({});
    tagged.insert(tagged.end(), plain.begin(), plain.end());
    Bytes cut = plain;
    // Nine whole frames are left: 9 * 1152 = 10368.
    cut.resize(cut.size() - 100);  // the last frame is not whole: a decoder drops it
    Bytes junk = plain;
    // Put exactly between the third and fourth frames. The bytes contain FF FB, which looks like
    // the start of a frame, so finding the way back must take more than those two bytes.
    junk.insert(junk.begin() + 417 * 3, {0x12, 0xFF, 0xFB, 0x34, 0x56});  // a few bytes between frames
    struct Case {
        const char* what;
        Bytes bytes;
        int frequency, channels;
        std::int64_t frames;
    };
    // The info frame adds no sound, and delay and padding come off the total: ten frames give
    // 11520 - 576 - 1000 = 9944. Stereo does not double the count: four MPEG-2 frames give 4 * 576
    // = 2304.
    const Case cases[] = {
        {"plain frames", plain, 44100, 1, 11520},
        {"after an ID3v2 tag", tagged, 44100, 1, 11520},
        {"the last frame cut", cut, 44100, 1, 10368},
        {"bytes between frames", junk, 44100, 1, 11520},
        {"LAME delay and padding", Mp3({.info = true, .delay = 576, .padding = 1000}), 44100, 1, 11520 - 1576},
        {"MPEG-2 stereo", Mp3({.frames = 4, .mpeg2 = true, .stereo = true}), 22050, 2, 2304},
        {"MPEG-2 mono with a tag", Mp3({.frames = 4, .mpeg2 = true, .info = true, .delay = 576, .padding = 10}), 22050, 1,
         2304 - 586},
    };
    for (const auto& k : cases) {
        LogCapture log;
        auto clip = AudioClip::FromMp3(k.bytes, "song");
        ASSERT_NE(clip, nullptr) << k.what;
        EXPECT_EQ(clip->frequency, k.frequency) << k.what;
        EXPECT_EQ(clip->channels, k.channels) << k.what;
        EXPECT_EQ(clip->frameCount(), k.frames) << k.what;
        EXPECT_FLOAT_EQ(clip->length(), static_cast<float>(static_cast<double>(k.frames) / k.frequency)) << k.what;
        EXPECT_TRUE(clip->samples.empty()) << k.what << ": the output decodes it";
        EXPECT_EQ(clip->encoded, k.bytes) << k.what;
        EXPECT_EQ(log.ErrorCount(), 0) << k.what;
    }

    // A lone frame header is not enough, nor is an info frame with no sound after it. In the last
    // case the delay of 2000 is more than the 1152 samples the single frame holds.
    const Case bad[] = {
        {"empty", {}, 0, 0, 0},
        {"text", Bytes{'n', 'o', 't', ' ', 'a', 'n', ' ', 'm', 'p', '3'}, 0, 0, 0},
        {"one frame start, then something else", Bytes{0xFF, 0xFB, 0x90, 0xC0, 0, 0, 0, 0, 0, 0}, 0, 0, 0},
        {"only the info frame", Mp3({.frames = 0, .info = true}), 0, 0, 0},
        {"delay longer than the sound", Mp3({.frames = 1, .info = true, .delay = 2000}), 0, 0, 0},
    };
    for (const auto& k : bad) {
        // A new capture for each case, so the count of one belongs to this file alone.
        LogCapture log;
        EXPECT_EQ(AudioClip::FromMp3(k.bytes, "bad"), nullptr) << k.what;
        ASSERT_EQ(log.ErrorCount(), 1) << k.what;
        EXPECT_TRUE(log.Contains("audio clip \"bad\"")) << k.what;
    }

    // Cut anywhere or damaged at random: no crash, and never more sound than the frames could hold.
    Bytes src = Mp3({.frames = 6, .info = true, .delay = 576, .padding = 300});
    std::mt19937 rng(11);
    LogCapture quiet;
    // The file has seven frames of 417 bytes, 2919 in all. That divides by 7, so the last step
    // tries the whole file.
    for (size_t n = 0; n <= src.size(); n += 7) {
        auto c = AudioClip::FromMp3(std::span(src.data(), n), "t");
        if (c) {
            // Only whole frames count, and the info frame is among those n / 417, so the true
            // length lies below this bound.
            EXPECT_LE(c->frameCount(), static_cast<std::int64_t>(n / 417) * 1152);
        }
    }
    for (int round = 0; round < 500; ++round) {
        Bytes b = src;
        for (int i = 0; i < 4; ++i) b[rng() % b.size()] = static_cast<std::uint8_t>(rng());
        // Any length from nothing to the full file, so damage and cuts are tried together.
        b.resize(rng() % (b.size() + 1));
        auto c = AudioClip::FromMp3(b, "t");
        // The densest Layer III frame (MPEG-2 at 8 kbit/s, 24 kHz) holds 24 sample frames a byte.
        if (c) {
            EXPECT_LE(c->frameCount(), static_cast<std::int64_t>(b.size()) * 24);
        }
    }
}

TEST(AudioClipTest, CorruptOrTruncatedInputGivesNullAndOneLine) {
    WavSpec good;
    good.data = Pcm16({1, 2, 3});
    // Each broken file is the good one with a single change, so the expected reason can come from
    // that change alone.
    auto with = [&](auto change) {
        WavSpec s = good;
        change(s);
        return Wav(s);
    };
    // Put together by hand because Wav writes a format chunk and then a data chunk each time. The
    // outer size stays 0, yet the reasons expected of these files are all about their chunks.
    Bytes noData{'R', 'I', 'F', 'F', 0, 0, 0, 0, 'W', 'A', 'V', 'E'};
    Chunk(noData, "fmt ", Fmt(good));
    Bytes dataFirst{'R', 'I', 'F', 'F', 0, 0, 0, 0, 'W', 'A', 'V', 'E'};
    Chunk(dataFirst, "data", good.data);
    Chunk(dataFirst, "fmt ", Fmt(good));
    Bytes hugeChunk{'R', 'I', 'F', 'F', 0, 0, 0, 0, 'W', 'A', 'V', 'E'};
    Chunk(hugeChunk, "fmt ", Fmt(good));
    // The body starts at byte 44. Adding 0xFFFFFFF0 to that in 32 bits would wrap round to 28,
    // back inside the format chunk, so the end of a chunk has to be worked out without overflow.
    Chunk(hugeChunk, "LIST", {1, 2}, 0xFFFFFFF0u);
    Chunk(hugeChunk, "data", good.data);
    Bytes wave = Wav(good);
    Bytes notWave = wave;
    // The form type at byte 8; the RIFF mark before it stays good.
    std::memcpy(notWave.data() + 8, "AVI ", 4);

    struct Case {
        const char* what;
        Bytes bytes;
        const char* why;
    };
    // Twelve bytes are the outer header alone, and 30 leave 10 of the format chunk's 16 bytes.
    // With no format read yet, the reader gives the same reason as for an unknown format, which is
    // why the header alone and the early data chunk both expect "only PCM".
    const Case cases[] = {
        {"empty", {}, "not a WAVE file"},
        {"header only", Bytes(wave.begin(), wave.begin() + 12), "only PCM"},
        {"cut in the format chunk", Bytes(wave.begin(), wave.begin() + 30), "broken format chunk"},
        {"not WAVE", notWave, "not a WAVE file"},
        {"short format chunk", with([](WavSpec& s) { s.fmtSize = 14; }), "broken format chunk"},
        {"float samples", with([](WavSpec& s) { s.format = 3; }), "only PCM"},
        {"no channels", with([](WavSpec& s) { s.channels = 0; }), "mono and stereo"},
        {"three channels", with([](WavSpec& s) { s.channels = 3; }), "mono and stereo"},
        {"rate zero", with([](WavSpec& s) { s.rate = 0; }), "sample rate"},
        {"rate too high", with([](WavSpec& s) { s.rate = 400000; }), "sample rate"},
        {"24-bit", with([](WavSpec& s) { s.bits = 24; }), "8- and 16-bit"},
        {"no data chunk", noData, "no sample data"},
        {"data before format", dataFirst, "only PCM"},
        {"chunk larger than the file", hugeChunk, "no sample data"},
    };
    for (const auto& k : cases) {
        LogCapture log;
        EXPECT_EQ(AudioClip::FromWav(k.bytes, "bad"), nullptr) << k.what;
        ASSERT_EQ(log.ErrorCount(), 1) << k.what;
        EXPECT_TRUE(log.Contains("audio clip \"bad\"")) << k.what;
        // The clip's name says which asset is bad and this says why; a refusal for some other
        // reason fails here.
        EXPECT_TRUE(log.Contains(k.why)) << k.what << ": " << log.Lines()[0].text;
    }

    // Every truncation and random damage of a good file: no crash, and what
    // decodes never holds more samples than the bytes could.
    WavSpec stereo = good;
    stereo.channels = 2;
    stereo.extraChunk = true;
    stereo.data = Pcm16({1, 2, 3, 4, 5, 6, 7, 8});
    Bytes src = Wav(stereo);
    std::mt19937 rng(7);
    LogCapture quiet;
    // Both ends are included, so the empty input and the whole file are tried too.
    for (size_t n = 0; n <= src.size(); ++n) {
        auto c = AudioClip::FromWav(std::span(src.data(), n), "t");
        if (c) {
            // Cutting leaves the format alone, so each 16-bit sample still needs two bytes of the
            // file.
            EXPECT_LE(c->samples.size() * 2, n);
        }
    }
    for (int round = 0; round < 2000; ++round) {
        Bytes b = src;
        for (int i = 0; i < 3; ++i) b[rng() % b.size()] = static_cast<std::uint8_t>(rng());
        b.resize(rng() % (b.size() + 1));
        auto c = AudioClip::FromWav(b, "t");
        if (c) {
            // A weaker bound than above: damage can turn the depth into 8 bits, where one byte is
            // one sample.
            EXPECT_LE(c->samples.size(), b.size());
        }
    }
}

class ResourcesTest : public ::testing::Test {
protected:
    ResourcesTest() {
        // The root is shared by the whole program, so the old one must be kept before it is
        // replaced; the destructor puts it back for the tests that follow.
        m_old = Resources::AssetsRoot();
        Resources::SetAssetsRoot(dir.path());
        WavSpec w;
        w.data = Pcm16({1, 2});
        for (const char* n : {"sfx/b.wav", "sfx/a.wav", "sfx/sub/c.wav"})
            dir.WriteBytes("resources/" + std::string(n), Wav(w));
        dir.WriteBytes("resources/sfx/m.mp3", Mp3({}));
        dir.WriteBytes("resources/sfx/b.mp3", Mp3({.frames = 2}));  // beside b.wav: the MP3 is the clip
        dir.Write("resources/sfx/notes.txt", "not a clip");
        // Each picture has its own width, so a sprite can be told by its size. The names 10 and 2
        // show whether a folder is sorted as text or by number.
        for (auto [name, width] : {std::pair{"ui/b", 2}, {"ui/10", 3}, {"ui/2", 4}}) {
            Texture2D t(width, 1);
            dir.WriteBytes("resources/" + std::string(name) + ".png", t.EncodeToPNG());
        }
        dir.Write("resources/ui/broken.png", "not a png");
        dir.Write("resources/sfx/broken.wav", "RIFF....WAVE");
        // The comment on the first line is part of the test: the template must load with it.
        dir.Write("resources/Panels/Box.json", R"(// a box
            {"name": "Box", "components": [{"type": "MarkerA"}]})");
        dir.Write("resources/Panels/Torn.json", R"({"name": )");
    }
    // Runs before the members are destroyed, so the root has left the temporary folder by the time
    // dir goes.
    ~ResourcesTest() override { Resources::SetAssetsRoot(m_old); }

    TempDir dir;
    std::string m_old;
};

TEST_F(ResourcesTest, LoadsByPathSharesAndLoadsFoldersInNameOrder) {
    LogCapture log;
    auto star = Resources::LoadSprite("ui/b");
    ASSERT_NE(star, nullptr);
    EXPECT_EQ(star->name, "b");
    EXPECT_EQ(star->rect(), (Rect{0, 0, 2, 1}));
    // The same pointer, not an equal copy: a second load shares the first one's sprite.
    EXPECT_EQ(Resources::LoadSprite("ui/b"), star);

    auto clip = Resources::LoadAudioClip("sfx/a");
    ASSERT_NE(clip, nullptr);
    EXPECT_EQ(clip->name, "a");
    EXPECT_EQ(clip->path, "sfx/a");
    EXPECT_EQ(clip->samples, (std::vector<std::int16_t>{1, 2}));
    auto mp3 = Resources::LoadAudioClip("sfx/m");
    ASSERT_NE(mp3, nullptr);
    EXPECT_EQ(mp3->name, "m");
    EXPECT_EQ(mp3->frameCount(), 11520);
    EXPECT_EQ(Resources::LoadAudioClip("sfx/m"), mp3);
    ASSERT_NE(Resources::LoadAudioClip("sfx/b"), nullptr);
    // Two MPEG-1 frames make 2304; b.wav holds only two samples, so the count shows which file was
    // taken.
    EXPECT_EQ(Resources::LoadAudioClip("sfx/b")->frameCount(), 2304);

    auto tmpl = Resources::LoadTemplate("Panels/Box");
    ASSERT_NE(tmpl, nullptr);
    EXPECT_EQ(tmpl->path, "Panels/Box");
    EXPECT_EQ(tmpl->root["name"], "Box");
    EXPECT_EQ(log.ErrorCount(), 0);

    // Only that folder's own files of that kind, in name order (the broken one logged and left out).
    std::vector<std::string> names;
    for (const auto& c : Resources::LoadAllAudioClips("sfx")) names.push_back(c->name);
    // b appears once though two files bear that name, and c is left out because it lies in a
    // folder below.
    EXPECT_EQ(names, (std::vector<std::string>{"a", "b", "m"}));
    EXPECT_EQ(log.ErrorCount(), 1);
    names.clear();
    for (const auto& s : Resources::LoadAllSprites("ui")) names.push_back(s->name);
    // Sorted as text, so 10 comes before 2.
    EXPECT_EQ(names, (std::vector<std::string>{"10", "2", "b"}));
    // The capture has run since the start of the test: one line for broken.wav and one for
    // broken.png.
    EXPECT_EQ(log.ErrorCount(), 2);
    EXPECT_EQ(Resources::LoadAllSprites("ui")[0], Resources::LoadSprite("ui/10"));
    log.Clear();
    // A folder that is missing or lies outside gives an empty list without a word, unlike a single
    // asset, which logs a line when it cannot be loaded.
    EXPECT_TRUE(Resources::LoadAllSprites("nothing").empty());
    EXPECT_TRUE(Resources::LoadAllSprites("../..").empty());
    EXPECT_EQ(log.ErrorCount(), 0);
}

// A sprite is read and checked when loaded, its pixels decoded at their
// first use: the size is there at once, the pixels are the file's, and a
// broken file still gives null and one line when asked for.
TEST_F(ResourcesTest, ASpriteKnowsItsSizeAtOnceAndDecodesItsPixelsWhenFirstUsed) {
    Texture2D pattern(4, 1);
    // A different value in each channel, with a low alpha, so swapped channels or colours scaled
    // by alpha would show.
    pattern.SetPixel32(3, 0, {1, 2, 3, 4});
    dir.WriteBytes("resources/ui/p.png", pattern.EncodeToPNG());
    LogCapture log;
    const auto p = Resources::LoadSprite("ui/p");
    ASSERT_NE(p, nullptr);
    EXPECT_EQ(p->rect(), (Rect{0, 0, 4, 1}));
    ASSERT_NE(p->texture(), nullptr);
    // Must come before any pixel is read: asking for the rectangle and the texture has not decoded
    // anything, but GetPixel32 below does.
    EXPECT_TRUE(p->texture()->PixelsPending());
    EXPECT_EQ(p->texture()->name, "ui/p");
    EXPECT_EQ(p->texture()->GetPixel32(3, 0), (Color32{1, 2, 3, 4}));
    EXPECT_FALSE(p->texture()->PixelsPending());
    EXPECT_EQ(Resources::LoadSprite("ui/p"), p);
    EXPECT_EQ(log.ErrorCount(), 0);
    // The file is checked at loading, so a broken one is refused here and not later at its first
    // pixel.
    EXPECT_EQ(Resources::LoadSprite("ui/broken"), nullptr);
    EXPECT_EQ(log.ErrorCount(), 1);
}

TEST_F(ResourcesTest, AMissingOrBrokenAssetGivesNullAndOneLine) {
    struct Case {
        const char* what;
        std::function<bool()> load;  // true when it came back null
        // Text the log must contain: the path just as it was asked for.
        const char* names;
    };
    // The path with ../ leads out and back to a picture that does exist, so it must be refused for
    // its form, not because nothing is there. For the empty path the log has to show the two
    // quotes with nothing between them.
    const Case cases[] = {
        {"missing sprite", [] { return !Resources::LoadSprite("ui/none"); }, "ui/none"},
        {"missing clip", [] { return !Resources::LoadAudioClip("sfx/none"); }, "sfx/none"},
        {"missing template", [] { return !Resources::LoadTemplate("Panels/None"); }, "Panels/None"},
        {"path out of the folder", [] { return !Resources::LoadSprite("../resources/ui/b"); }, "../resources/ui/b"},
        {"absolute path", [] { return !Resources::LoadSprite("/etc/passwd"); }, "/etc/passwd"},
        {"empty path", [] { return !Resources::LoadAudioClip(""); }, "\"\""},
        {"a folder, not a file", [] { return !Resources::LoadTemplate("Panels"); }, "Panels"},
        {"broken sprite", [] { return !Resources::LoadSprite("ui/broken"); }, "ui/broken"},
        {"broken clip", [] { return !Resources::LoadAudioClip("sfx/broken"); }, "sfx/broken"},
        {"broken template", [] { return !Resources::LoadTemplate("Panels/Torn"); }, "Panels/Torn"},
    };
    for (const auto& k : cases) {
        LogCapture log;
        EXPECT_TRUE(k.load()) << k.what;
        std::string all;
        // Gathered only for the failure message, to show what was logged when the count is wrong.
        for (const auto& l : log.Lines()) all += l.text + "\n";
        EXPECT_EQ(log.ErrorCount(), 1) << k.what << "\n" << all;
        EXPECT_TRUE(log.Contains(k.names)) << k.what << "\n" << all;
    }
}
