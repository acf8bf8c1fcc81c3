// Entering the play scene: a run opens on the menu, goes to the colouring
// screen, colours the paper once (as a child would before the star), then
// presses the way to the play scene. Every frame from the press on is timed
// through the same frame loop, UI renderer and software rasteriser as a
// headless run; printed are the median over fresh runs of the longest of
// those frames and of each of the first ones, against the 16.7 ms target (a
// 60 Hz frame), beside an idle frame of the play scene, on a phone and on a
// tablet's pixels.
#include <stdlib.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

#include "coloring/ColoringGameController.h"
#include "platform/Files.h"
#include "platform/Input.h"
#include "platform/ProcessScope.h"
#include "platform/Resources.h"
#include "platform/Scene.h"
#include "support/BenchProcess.h"
#include "support/OffscreenGame.h"
#include "support/MedianTime.h"

using Clock = std::chrono::steady_clock;

namespace {

constexpr float kDt = 1.0f / 60;
constexpr int kTimedFrames = 30;

struct Screen {
    int width, height;
    float paper[2];  // top-left pixel coordinates of the paper around the cat
};

// One fresh run: the frame times from the press on (first) and an idle frame
// of the play scene once settled (last); empty when the scenes did not open.
std::vector<double> EnterOnce(const Screen& sc, const std::string& assets, platform::ProcessScope& process) {
    using namespace platform;
    char folder[] = "/tmp/pf-playentry-XXXXXX";
    if (!mkdtemp(folder)) return {};
    Files::WriteAllText(std::string(folder) + "/privacypolicy.txt", R"({"m_firstStart":false})");
    process.DataPath(folder);
    Resources::SetAssetsRoot(assets);  // nothing decoded yet, as in a new run
    std::vector<double> frames;
    {
        OffscreenGame game(sc.width, sc.height);
        if (game.Open(assets, "Menu", 10)) {
            Runtime& runtime = game.runtime;
            runtime.LoadScene("Game");
            for (int i = 0; i < 30; ++i) runtime.Step(kDt);
            const Vector2 paper{sc.paper[0], static_cast<float>(sc.height) - sc.paper[1]};
            Input::PushPointer(0, PointerAction::Down, paper);
            runtime.Step(kDt);
            Input::PushPointer(0, PointerAction::Up, paper);
            for (int i = 0; i < 60; ++i) runtime.Step(kDt);
            auto* controller = game.Find<Puddlefern::Coloring::ColoringGameController>();
            if (controller && runtime.ActiveScene()->name() == "Game") {
                controller->ToSticker();
                for (int i = 0; i < kTimedFrames; ++i) {
                    const auto t0 = Clock::now();
                    runtime.Step(kDt);
                    frames.push_back(std::chrono::duration<double, std::milli>(Clock::now() - t0).count());
                }
                if (runtime.ActiveScene()->name() != "Sticker") frames.clear();
                for (int i = 0; i < 60 && !frames.empty(); ++i) runtime.Step(kDt);
                const auto t0 = Clock::now();
                runtime.Step(kDt);
                if (!frames.empty()) frames.push_back(std::chrono::duration<double, std::milli>(Clock::now() - t0).count());
            }
        }
    }
    std::error_code ec;  // a write still under way may hold a file a moment longer: left behind then
    std::filesystem::remove_all(folder, ec);
    return frames;
}

}  // namespace

int main(int argc, char** argv) {
    const int runs = argc > 1 ? std::max(1, std::atoi(argv[1])) : 9;
    BenchProcess bench;
    const Screen screens[] = {{540, 960, {60, 175}}, {2048, 1536, {290, 194}}};
    for (const Screen& sc : screens) {
        std::vector<double> longest, idle;
        std::vector<std::vector<double>> first(3);
        for (int r = 0; r < runs; ++r) {
            std::vector<double> f = EnterOnce(sc, bench.assets, bench.process);
            if (f.size() != kTimedFrames + 1) {
                std::fprintf(stderr, "play_scene_entry: the play scene did not open at %dx%d\n", sc.width, sc.height);
                return 1;
            }
            idle.push_back(f.back());
            f.pop_back();
            longest.push_back(*std::max_element(f.begin(), f.end()));
            for (std::size_t i = 0; i < first.size(); ++i) first[i].push_back(f[i]);
        }
        const double worst = Median(longest);
        std::printf("entering the play scene, %dx%d software screen, median of %d runs (target: no frame over 16.7 ms)\n",
                    sc.width, sc.height, runs);
        std::printf("  longest of the %d frames from the press %6.2f ms  %s\n", kTimedFrames, worst,
                    worst <= 16.7 ? "within target" : "over target");
        std::printf("  frames 1, 2, 3 %6.2f %6.2f %6.2f ms  idle frame of the play scene %5.2f ms\n", Median(first[0]),
                    Median(first[1]), Median(first[2]), Median(idle));
    }
    return 0;
}
