// The real mixer, run on SDL's disk audio driver: playing "pop" writes sound
// that is not silence, and the voice stops once the clip has played.
#include <gtest/gtest.h>

#include <chrono>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <thread>
#include <vector>

#include "platform/AudioClip.h"
#include "platform/Resources.h"
#include "platform/sdl/SdlAudioDevice.h"

namespace {

// Plays a clip through the real SDL device while the disk driver writes the mixed sound to a file,
// then measures how loud that file is. Mix does one such run, with a clip or without, and returns
// the file's bytes; Rms reads them as 16-bit samples and gives their root mean square, or 0 when
// there are none.
double Rms(const std::vector<char>& bytes) {
    const auto* s = reinterpret_cast<const std::int16_t*>(bytes.data());
    const size_t n = bytes.size() / 2;
    double sum = 0;
    for (size_t i = 0; i < n; ++i) sum += double(s[i]) * s[i];
    return n ? std::sqrt(sum / double(n)) : 0;
}

std::vector<char> Mix(const char* clipPath, const std::string& out) {
    // SDL chooses its audio driver from the environment when audio starts, so both variables are
    // set before the device is opened.
    setenv("SDL_AUDIODRIVER", "disk", 1);
    setenv("SDL_DISKAUDIOFILE", out.c_str(), 1);
    platform::SdlAudioDevice device;
    EXPECT_TRUE(device.Open()) << "the disk driver should always open";
    if (clipPath) {
        auto clip = platform::Resources::LoadAudioClip(clipPath);
        EXPECT_TRUE(clip);
        int voice = device.Play(clip, 1.0f, false);
        EXPECT_GT(voice, 0);
        EXPECT_TRUE(device.IsPlaying(voice));
        // This device runs in real time, so a deadline keeps a voice that never ends from hanging
        // the test.
        const auto until = std::chrono::steady_clock::now() + std::chrono::seconds(5);
        while (device.IsPlaying(voice) && std::chrono::steady_clock::now() < until)
            std::this_thread::sleep_for(std::chrono::milliseconds(20));
        EXPECT_FALSE(device.IsPlaying(voice)) << "a clip that does not loop ends";
    } else {
        std::this_thread::sleep_for(std::chrono::milliseconds(300));
    }
    // Closed before the file is read, so that the driver has finished writing it.
    device.Close();
    std::ifstream in(out, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), {}};
}

TEST(SdlOutput, PopIsHeardAndSilenceIsSilent) {
    platform::Resources::SetAssetsRoot(PF_ASSETS_DIR);
    const auto dir = std::filesystem::temp_directory_path();
    auto pop = Mix("Audio/Sfx/pop", (dir / "pf-mix-pop.raw").string());
    auto quiet = Mix(nullptr, (dir / "pf-mix-quiet.raw").string());
    ASSERT_GT(pop.size(), 1000u);
    EXPECT_GT(Rms(pop), 200.0);
    EXPECT_LT(Rms(quiet), 1.0);
    unsetenv("SDL_AUDIODRIVER");
    unsetenv("SDL_DISKAUDIOFILE");
}

}  // namespace
