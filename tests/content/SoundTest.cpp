// The sounds: 16-bit mono PCM WAV the app can decode, short effects, music
// loops of 20-40 s that wrap without a click, and levels that let effects sit
// a little above the music.
#include "ContentFiles.h"
#include "platform/AudioClip.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <vector>

namespace {

using content_test::ResourcePath;

struct WavFormat {
    int audioFormat = 0;
    int channels = 0;
    int rate = 0;
    int bits = 0;
    bool hasData = false;
};

std::uint32_t Le(const std::vector<std::uint8_t>& b, size_t at, int bytes) {
    std::uint32_t v = 0;
    for (int i = 0; i < bytes; ++i) v |= static_cast<std::uint32_t>(b[at + i]) << (8 * i);
    return v;
}

// The fmt chunk and the presence of a data chunk, walking the RIFF chunks.
WavFormat ReadFormat(const std::vector<std::uint8_t>& b) {
    WavFormat f;
    if (b.size() < 12 || std::string(b.begin(), b.begin() + 4) != "RIFF" ||
        std::string(b.begin() + 8, b.begin() + 12) != "WAVE") {
        return f;
    }
    size_t at = 12;
    while (at + 8 <= b.size()) {
        const std::string id(b.begin() + at, b.begin() + at + 4);
        const size_t size = Le(b, at + 4, 4);
        if (id == "fmt " && size >= 16 && at + 8 + 16 <= b.size()) {
            f.audioFormat = static_cast<int>(Le(b, at + 8, 2));
            f.channels = static_cast<int>(Le(b, at + 10, 2));
            f.rate = static_cast<int>(Le(b, at + 12, 4));
            f.bits = static_cast<int>(Le(b, at + 22, 2));
        }
        if (id == "data") f.hasData = true;
        at += 8 + size + (size & 1);
    }
    return f;
}

struct Clip {
    WavFormat format;
    std::vector<std::int16_t> samples;
    double seconds = 0;
    double peakDb = -200;
    size_t bytes = 0;
};

// Fails the calling test (and returns false) when the file is missing or not
// 16-bit mono PCM that the platform decodes.
bool LoadClip(const std::string& relative, Clip& clip) {
    const auto bytes = platform::Files::ReadAllBytes(ResourcePath(relative));
    EXPECT_TRUE(bytes.has_value()) << relative << " missing";
    if (!bytes) return false;
    clip.bytes = bytes->size();
    clip.format = ReadFormat(*bytes);
    EXPECT_EQ(clip.format.audioFormat, 1) << relative << " is not PCM";
    EXPECT_EQ(clip.format.channels, 1) << relative << " is not mono";
    EXPECT_EQ(clip.format.bits, 16) << relative << " is not 16-bit";
    EXPECT_TRUE(clip.format.hasData) << relative;
    const auto decoded = platform::AudioClip::FromWav(*bytes, relative);
    EXPECT_NE(decoded, nullptr) << relative << " does not decode";
    if (!decoded || clip.format.bits != 16 || clip.format.channels != 1) return false;
    clip.samples = decoded->samples;
    clip.seconds = decoded->length();
    int peak = 0;
    for (std::int16_t s : clip.samples) peak = std::max(peak, std::abs(static_cast<int>(s)));
    clip.peakDb = peak > 0 ? 20 * std::log10(peak / 32768.0) : -200;
    return !clip.samples.empty();
}

std::vector<std::string> WavNames(const std::string& folder) {
    std::vector<std::string> names;
    for (const std::string& f : platform::Files::ListFiles(ResourcePath(folder))) {
        if (f.ends_with(".wav")) names.push_back(f.substr(0, f.size() - 4));
    }
    return names;
}

TEST(SoundEffects, TheNamedEffectsExist) {
    const auto names = WavNames("Audio/Sfx");
    for (const char* needed : {"pop", "pickcolor", "colorpageselect", "levelpageselect", "levelselect"}) {
        EXPECT_NE(std::find(names.begin(), names.end(), needed), names.end()) << needed;
    }
    const auto stickers =
        std::count_if(names.begin(), names.end(), [](const std::string& n) { return n.starts_with("sticker_"); });
    EXPECT_GE(stickers, 3) << "sticker sounds";
}

TEST(SoundEffects, ShortCleanAndLoud) {
    const auto names = WavNames("Audio/Sfx");
    ASSERT_FALSE(names.empty());
    for (const std::string& name : names) {
        SCOPED_TRACE(name);
        Clip clip;
        if (!LoadClip("Audio/Sfx/" + name + ".wav", clip)) continue;
        EXPECT_EQ(clip.format.rate, 44100);
        EXPECT_GT(clip.seconds, 0.05);
        EXPECT_LT(clip.seconds, 1.5);
        EXPECT_GE(clip.peakDb, -4.5);
        EXPECT_LE(clip.peakDb, -1.5);
        // Starting or stopping away from silence is heard as a click.
        EXPECT_LE(std::abs(clip.samples.front()), 328);
        EXPECT_LE(std::abs(clip.samples.back()), 328);
    }
}

TEST(Music, TwoLoopsOfTwentyToFortySecondsThatWrapWithoutAClick) {
    for (const char* name : {"bg_kids_menu", "bg_kids_gameplay"}) {
        SCOPED_TRACE(name);
        Clip clip;
        if (!LoadClip(std::string("Audio/Music/") + name + ".wav", clip)) continue;
        EXPECT_TRUE(clip.format.rate == 22050 || clip.format.rate == 44100) << clip.format.rate;
        EXPECT_GE(clip.seconds, 20.0);
        EXPECT_LE(clip.seconds, 40.0);
        EXPECT_LT(clip.bytes, size_t{2600} << 10);
        // A little below the effects, so a tap is heard over the music.
        EXPECT_GE(clip.peakDb, -7.5);
        EXPECT_LE(clip.peakDb, -4.5);
        // The step from the last sample back to the first must look like any
        // other step of the music, not like the largest ones.
        std::vector<int> steps;
        for (size_t i = 1; i < clip.samples.size(); ++i) steps.push_back(std::abs(clip.samples[i] - clip.samples[i - 1]));
        std::sort(steps.begin(), steps.end());
        const int typicalLarge = steps[steps.size() * 999 / 1000];
        const int seam = std::abs(clip.samples.front() - clip.samples.back());
        EXPECT_LE(seam, typicalLarge) << "jump at the loop point";
        // Not silence or a test tone: the level varies over the loop.
        double quiet = 1e9, loud = 0;
        const size_t window = static_cast<size_t>(clip.format.rate) / 4;
        for (size_t at = 0; at + window <= clip.samples.size(); at += window) {
            double sum = 0;
            for (size_t i = at; i < at + window; ++i) sum += static_cast<double>(clip.samples[i]) * clip.samples[i];
            const double rms = std::sqrt(sum / static_cast<double>(window));
            quiet = std::min(quiet, rms);
            loud = std::max(loud, rms);
        }
        EXPECT_GT(quiet, 100.0) << "a silent stretch";
        EXPECT_GT(loud / quiet, 1.2) << "the level never changes";
    }
}

}  // namespace
