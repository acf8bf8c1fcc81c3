// The sounds: mono MP3 the app reads, whose length as the app reads it from
// the frame headers is what a real decoder (libmpg123) puts out; short
// effects, music loops of 20-40 s that wrap without a click, and levels that
// let effects sit a little above the music.
#include <mpg123.h>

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

struct Clip {
    int rate = 0;
    std::vector<std::int16_t> samples;
    double seconds = 0;
    double peakDb = -200;
    size_t bytes = 0;
};

// The whole file through libmpg123, gapless, as 16-bit samples.
bool Decode(const std::vector<std::uint8_t>& bytes, int& rate, int& channels, std::vector<std::int16_t>& out) {
    mpg123_init();
    int err = 0;
    mpg123_handle* h = mpg123_new(nullptr, &err);
    if (!h) return false;
    mpg123_param(h, MPG123_FLAGS, MPG123_GAPLESS | MPG123_QUIET, 0);
    mpg123_format_none(h);
    for (long r : {22050L, 44100L}) mpg123_format(h, r, MPG123_MONO | MPG123_STEREO, MPG123_ENC_SIGNED_16);
    bool ok = mpg123_open_feed(h) == MPG123_OK;
    std::vector<unsigned char> buf(1 << 16);
    size_t done = 0;
    int r = ok ? mpg123_decode(h, bytes.data(), bytes.size(), buf.data(), buf.size(), &done) : MPG123_ERR;
    for (;;) {
        const auto* s = reinterpret_cast<const std::int16_t*>(buf.data());
        out.insert(out.end(), s, s + done / 2);
        if (r == MPG123_ERR || r == MPG123_NEED_MORE) break;
        r = mpg123_decode(h, nullptr, 0, buf.data(), buf.size(), &done);
    }
    long frameRate = 0;
    int encoding = 0;
    ok = ok && r != MPG123_ERR && mpg123_getformat(h, &frameRate, &channels, &encoding) == MPG123_OK;
    rate = static_cast<int>(frameRate);
    mpg123_delete(h);
    return ok;
}

// Fails the calling test (and returns false) when the file is missing, not
// mono MP3 that the platform reads, or its length read from the headers is
// not what the decoder gives.
bool LoadClip(const std::string& relative, Clip& clip) {
    const auto bytes = platform::Files::ReadAllBytes(ResourcePath(relative));
    EXPECT_TRUE(bytes.has_value()) << relative << " missing";
    if (!bytes) return false;
    clip.bytes = bytes->size();
    const auto read = platform::AudioClip::FromMp3(*bytes, relative);
    EXPECT_NE(read, nullptr) << relative << " is not read";
    int channels = 0;
    EXPECT_TRUE(Decode(*bytes, clip.rate, channels, clip.samples)) << relative << " does not decode";
    if (!read) return false;
    EXPECT_EQ(channels, 1) << relative << " is not mono";
    EXPECT_EQ(read->channels, channels);
    EXPECT_EQ(read->frequency, clip.rate);
    EXPECT_EQ(read->frameCount(), static_cast<std::int64_t>(clip.samples.size())) << "the length the app plays";
    if (channels != 1) return false;
    clip.seconds = read->length();
    int peak = 0;
    for (std::int16_t s : clip.samples) peak = std::max(peak, std::abs(static_cast<int>(s)));
    clip.peakDb = peak > 0 ? 20 * std::log10(peak / 32768.0) : -200;
    return !clip.samples.empty();
}

std::vector<std::string> ClipNames(const std::string& folder) {
    std::vector<std::string> names;
    for (const std::string& f : platform::Files::ListFiles(ResourcePath(folder))) {
        EXPECT_TRUE(f.ends_with(".mp3")) << folder << "/" << f << ": the sounds ship as MP3";
        if (f.ends_with(".mp3")) names.push_back(f.substr(0, f.size() - 4));
    }
    return names;
}

TEST(SoundEffects, TheNamedEffectsExist) {
    const auto names = ClipNames("Audio/Sfx");
    for (const char* needed : {"pop", "pickcolor", "colorpageselect", "levelpageselect", "levelselect"}) {
        EXPECT_NE(std::find(names.begin(), names.end(), needed), names.end()) << needed;
    }
    const auto stickers =
        std::count_if(names.begin(), names.end(), [](const std::string& n) { return n.starts_with("sticker_"); });
    EXPECT_GE(stickers, 3) << "sticker sounds";
}

TEST(SoundEffects, ShortCleanAndLoud) {
    const auto names = ClipNames("Audio/Sfx");
    ASSERT_FALSE(names.empty());
    for (const std::string& name : names) {
        SCOPED_TRACE(name);
        Clip clip;
        if (!LoadClip("Audio/Sfx/" + name + ".mp3", clip)) continue;
        EXPECT_EQ(clip.rate, 44100);
        EXPECT_LT(clip.bytes, size_t{24} << 10);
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
        if (!LoadClip(std::string("Audio/Music/") + name + ".mp3", clip)) continue;
        EXPECT_TRUE(clip.rate == 22050 || clip.rate == 44100) << clip.rate;
        EXPECT_GE(clip.seconds, 20.0);
        EXPECT_LE(clip.seconds, 40.0);
        EXPECT_LT(clip.bytes, size_t{320} << 10) << "the web page downloads it";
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
        const size_t window = static_cast<size_t>(clip.rate) / 4;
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
