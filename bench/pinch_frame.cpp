// Pinch frames on the colouring screen: two fingers spread apart and come back
// together over the picture, three times, through the same frame loop, event
// system, UI renderer and software rasteriser as a headless run (the web page
// draws the same way, in one thread). Prints each screen's median and 95th
// percentile frame while the fingers move, the settle frame after they lift,
// and how much of the screen a pinch frame repaints, against a warm copy of
// the whole screen in the same run; painted in bands on the spare cores as
// natively, and in one thread as in the browser. Screens: a phone at its full
// density (540x960 at 2.625, the web page's canvas), a tablet's pixels; a
// new picture, and one whose paper has a pencil fill (see-through texels).
// `pinch_frame --list` prints the quads of a zoomed frame instead.
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <string>
#include <vector>

#include <stdlib.h>

#include "platform/Input.h"
#include "platform/Texture2D.h"
#include "coloring/TexturePickerController.h"
#include "support/BenchProcess.h"
#include "support/OffscreenGame.h"
#include "support/MedianTime.h"

using Clock = std::chrono::steady_clock;

static double At(std::vector<double> v, double q) {
    if (v.empty()) return 0;
    std::sort(v.begin(), v.end());
    return v[std::min(v.size() - 1, static_cast<std::size_t>(static_cast<double>(v.size()) * q))];
}

// A warm copy of one screen's pixels: the floor a frame that repaints everything is measured against.
static double CopyMs(int width, int height) {
    std::vector<std::uint32_t> a(static_cast<std::size_t>(width) * height, 0xFF808080u), b(a.size());
    std::vector<double> t;
    for (int i = 0; i < 30; ++i) {
        auto t0 = Clock::now();
        std::memcpy(b.data(), a.data(), a.size() * 4);
        t.push_back(Ms(Clock::now() - t0));
        a[static_cast<std::size_t>(i)] = b[static_cast<std::size_t>(i) + 1];
    }
    return At(t, 0.5);
}

static void List(const platform::DrawList& list) {
    for (const platform::DrawQuad& q : list.quads) {
        const float x0 = std::min({q.corners[0].x, q.corners[1].x, q.corners[2].x, q.corners[3].x});
        const float x1 = std::max({q.corners[0].x, q.corners[1].x, q.corners[2].x, q.corners[3].x});
        const float y0 = std::min({q.corners[0].y, q.corners[1].y, q.corners[2].y, q.corners[3].y});
        const float y1 = std::max({q.corners[0].y, q.corners[1].y, q.corners[2].y, q.corners[3].y});
        std::printf("  %-5s %4dx%-4d  screen %7.0f..%-7.0f x %7.0f..%-7.0f  tint %.2f %.2f %.2f %.2f%s\n",
                    !q.texture                                             ? "flat"
                    : q.texture->filterMode == platform::FilterMode::Point ? "point"
                                                                           : "bilin",
                    q.texture ? q.texture->width() : 0, q.texture ? q.texture->height() : 0, x0, x1, y0, y1, q.color.r,
                    q.color.g, q.color.b, q.color.a, q.clipped ? "  clipped" : "");
    }
}

struct Screen {
    int width, height;
    float paper[2], red[2];  // top-left pixel coordinates: the paper around the cat, swatch "1"
};

static bool Run(const Screen& sc, const std::string& assets, bool list, bool oneThread, bool pencil) {
    using namespace platform;
    const int width = sc.width, height = sc.height;
    OffscreenGame game(width, height);
    if (oneThread) game.screen.SetBandThreads(0);
    if (!game.Open(assets, "Game", 30)) return false;
    Runtime& runtime = game.runtime;
    const float dt = 1.0f / 60;
    if (pencil) {  // the pencil look (its button's index 2), red, on the paper
        auto* looks = game.Find<Puddlefern::Coloring::TexturePickerController>();
        if (!looks) return false;
        looks->SelectTexture(2);
        for (int i = 0; i < 30; ++i) runtime.Step(dt);
        for (const float* p : {sc.red, sc.paper}) {
            const Vector2 at{p[0], static_cast<float>(height) - p[1]};
            Input::PushPointer(0, PointerAction::Down, at);
            runtime.Step(dt);
            Input::PushPointer(0, PointerAction::Up, at);
            runtime.Step(dt);
        }
        for (int i = 0; i < 30; ++i) runtime.Step(dt);
    }
    const float cx = static_cast<float>(width) * 0.5f, cy = static_cast<float>(height) * 0.5f;
    const float unit = static_cast<float>(width) / 54.0f;  // 10 CSS pixels on the phone
    std::vector<double> moving, settle;
    long long repainted = 0, movingFrames = 0;
    for (int pinch = 0; pinch < 3; ++pinch) {
        auto fingers = [&](PointerAction action, float apart) {
            Input::PushPointer(1, action, {cx - 4 * unit - apart, cy});
            Input::PushPointer(2, action, {cx + 4 * unit + apart, cy});
        };
        fingers(PointerAction::Down, 0);
        runtime.Step(dt);
        for (int step = -12; step <= 12; ++step) {
            if (step == 0) continue;
            fingers(PointerAction::Move, unit * static_cast<float>(12 - std::abs(step)));
            const long long before = game.screen.stats().repaintedPixels;
            auto t0 = Clock::now();
            runtime.Step(dt);
            moving.push_back(Ms(Clock::now() - t0));
            repainted += game.screen.stats().repaintedPixels - before;
            ++movingFrames;
            if (list && step == -1) {  // the widest spread
                std::printf("quads of a zoomed frame at %dx%d, back to front:\n", width, height);
                List(game.renderer.Build());
                return true;
            }
        }
        fingers(PointerAction::Up, 0);
        auto t0 = Clock::now();
        runtime.Step(dt);
        settle.push_back(Ms(Clock::now() - t0));
        for (int i = 0; i < 20; ++i) runtime.Step(dt);
    }
    const double copy = CopyMs(width, height);
    std::printf("pinch, %dx%d software screen (%.2f Mpx), %s, %s\n", width, height, width * height / 1e6,
                pencil ? "paper filled in pencil" : "a new picture",
                oneThread ? "painted in one thread (the browser)" : "painted in bands");
    std::printf("  moving frames: median %6.2f ms  p95 %6.2f ms  worst %6.2f ms  (%.1fx / %.1fx a warm screen copy)\n",
                At(moving, 0.5), At(moving, 0.95), At(moving, 1.0), At(moving, 0.5) / copy, At(moving, 0.95) / copy);
    std::printf("  settle frame:  median %6.2f ms   repainted per moving frame %4.1f%% of the screen\n", At(settle, 0.5),
                100.0 * static_cast<double>(repainted) / static_cast<double>(movingFrames) / (width * height));
    std::printf("  warm screen copy %.3f ms\n", copy);
    return true;
}

int main(int argc, char** argv) {
    BenchProcess bench;
    const std::string& assets = bench.assets;
    char data[] = "/tmp/pf-pinch-bench-XXXXXX";  // a new picture, as on a first visit to the page
    if (!mkdtemp(data)) return 1;
    bench.process.DataPath(data);
    const bool list = argc > 1 && std::strcmp(argv[1], "--list") == 0;
    struct Cleanup {
        const char* dir;
        ~Cleanup() { std::filesystem::remove_all(dir); }
    } cleanup{data};
    const Screen screens[] = {{1418, 2520, {158, 460}, {263, 1943}}, {2048, 1536, {290, 194}, {1741, 479}}};
    for (const bool pencil : {false, true})
        for (const bool oneThread : {false, true}) {
            for (const Screen& sc : screens)
                if (!Run(sc, assets, list, oneThread, pencil)) return 1;
            if (list) return 0;
        }
    return 0;
}
