// Frame times on the colouring screen during a burst of fills, with saving as
// you go on and off in the same run: a fill every half second for six
// seconds, then two seconds of quiet, every frame timed, through the same
// frame loop, event system, UI renderer and software rasteriser as a headless
// run (the web page draws the same way), at a phone's and a tablet's pixels.
// Natively the picture is encoded and written on the writer's thread, so the
// frames should cost the same either way; the figures are the median, the
// 99th percentile and the worst frame, and the frames over 16.7 ms. Then what
// the browser's writer does in one frame instead (no thread there): the
// picture's file and the thumbnail's, each timed as the one long step of its
// frame.
#include <algorithm>
#include <chrono>
#include <filesystem>
#include <cstdio>
#include <memory>
#include <string>
#include <vector>

#include <stdlib.h>

#include "support/OffscreenGame.h"
#include "support/MedianTime.h"
#include "coloring/ColoringLevel.h"
#include "coloring/ColoringObject.h"
#include "coloring/ColoringSaveTexture.h"
#include "coloring/ColoringTypes.h"
#include "platform/BackgroundWriter.h"
#include "platform/EventSystem.h"
#include "platform/Files.h"
#include "platform/GameObject.h"
#include "platform/Input.h"
#include "platform/Log.h"
#include "platform/ProcessScope.h"
#include "platform/Runtime.h"
#include "platform/Scene.h"
#include "platform/TypeRegistry.h"
#include "platform/UiRenderer.h"
#include "platform/software/FontSource.h"
#include "platform/software/FreeTypeFontEngine.h"
#include "platform/software/SoftwareRenderer.h"

using Clock = std::chrono::steady_clock;

struct Screen {
    int width, height;
    // Top-left pixel coordinates as in a screenshot: the largest region, swatches "1" and "2".
    float region[2], red[2], orange[2];
};

struct Figures {
    double median = 0, p99 = 0, worst = 0;
    int over = 0, frames = 0, saves = 0;
};

static Figures Burst(const Screen& sc, const std::string& assets, bool autosave) {
    using namespace platform;
    Figures f;
    OffscreenGame game(sc.width, sc.height);
    if (!game.Open(assets, "Game", 30)) return f;
    Runtime& runtime = game.runtime;
    const float dt = 1.0f / 60;
    auto* level = game.Find<Puddlefern::Coloring::ColoringLevel>();
    if (!level || !level->colorObject()) return f;
    level->colorObject()->SetAutosave(autosave);

    auto at = [&](const float p[2]) { return Vector2{p[0], static_cast<float>(sc.height) - p[1]}; };
    const std::string picture = Files::Combine(Files::PersistentDataPath(), "texture0_0.png");
    auto stamp = [&] { return Files::ModifiedTime(picture).value_or(0); };
    std::int64_t lastStamp = stamp();
    std::vector<double> times;
    auto step = [&] {
        auto t0 = Clock::now();
        runtime.Step(dt);
        times.push_back(Ms(Clock::now() - t0));
        if (std::int64_t s = stamp(); s != lastStamp) {
            lastStamp = s;
            ++f.saves;
        }
    };
    auto tap = [&](Vector2 p) {
        Input::PushPointer(0, PointerAction::Down, p);
        step();
        Input::PushPointer(0, PointerAction::Up, p);
        step();
    };
    for (int i = 0; i < 12; ++i) {  // a fill every half second (30 frames)
        tap(at(i % 2 ? sc.red : sc.orange));
        tap(at(sc.region));
        for (int k = 0; k < 26; ++k) step();
    }
    for (int k = 0; k < 120; ++k) step();  // quiet: the last save
    BackgroundWriter::Current().Flush();
    if (std::int64_t s = stamp(); s != lastStamp) ++f.saves;

    f.frames = static_cast<int>(times.size());
    for (double t : times) f.over += t > 16.7 ? 1 : 0;
    std::sort(times.begin(), times.end());
    f.median = times[times.size() / 2];
    f.p99 = times[times.size() * 99 / 100];
    f.worst = times.back();
    return f;
}

// The browser's writer: each file of a picture's save is one frame's work.
static void FramesModeSteps(const std::string& assets) {
    using namespace platform;
    auto art = std::make_shared<Texture2D>(1, 1);
    auto bytes = Files::ReadAllBytes(assets + "/resources/Coloring/Book1/1.png");
    if (!bytes || !art->LoadImage(*bytes)) return;
    BackgroundWriter writer(BackgroundWriter::Mode::Frames);
    std::vector<double> picture, thumb;
    for (int i = 0; i < 9; ++i) {
        art->SetPixel(i, i, Color{1, 0, 0, 1});
        auto snapshot = std::make_shared<const Texture2D>(*art);
        std::vector<FileWrite> files(2);
        files[0].path = Files::Combine(Files::PersistentDataPath(), "frames_picture.png");
        files[0].make = [snapshot] { return Puddlefern::Coloring::ColoringSaveTexture::EncodePicture(*snapshot); };
        files[1].path = Files::Combine(Files::PersistentDataPath(), "frames_thumb.png");
        files[1].make = [snapshot] {
            return Puddlefern::Coloring::ColoringSaveTexture::EncodePicture(
                Puddlefern::Coloring::ColoringSaveTexture::MakeThumbnail(*snapshot));
        };
        writer.Submit("picture", std::move(files));
        auto t0 = Clock::now();
        writer.Poll(false);
        picture.push_back(Ms(Clock::now() - t0));
        t0 = Clock::now();
        writer.Poll(false);
        thumb.push_back(Ms(Clock::now() - t0));
    }
    // The browser's files are in memory until the sync: its frame is the encode alone.
    std::vector<double> encode, thumbEncode;
    for (int i = 0; i < 9; ++i) {
        auto t0 = Clock::now();
        auto png = Puddlefern::Coloring::ColoringSaveTexture::EncodePicture(*art);
        encode.push_back(Ms(Clock::now() - t0));
        t0 = Clock::now();
        auto small = Puddlefern::Coloring::ColoringSaveTexture::EncodePicture(
            Puddlefern::Coloring::ColoringSaveTexture::MakeThumbnail(*art));
        thumbEncode.push_back(Ms(Clock::now() - t0));
        if (png.empty() || small.empty()) return;
    }
    for (auto* v : {&picture, &thumb, &encode, &thumbEncode}) std::sort(v->begin(), v->end());
    std::printf(
        "without a thread (the browser's writer), 1024x1024 picture, native speed:\n"
        "  frame with the picture's file    median %6.2f ms  worst %6.2f ms  (of which the encode %5.2f ms)\n"
        "  frame with the thumbnail's file  median %6.2f ms  worst %6.2f ms  (of which the encode %5.2f ms)\n"
        "  (natively each file's frame also waits for its fsync; the browser's write is to memory)\n",
        picture[picture.size() / 2], picture.back(), encode[encode.size() / 2], thumb[thumb.size() / 2], thumb.back(),
        thumbEncode[thumbEncode.size() / 2]);
}

int main() {
    using namespace platform;
    LogCapture quiet;  // keep the figures readable
    ProcessScope process;
    const std::string assets = PF_BENCH_ASSETS_DIR;
    process.AssetsRoot(assets);
    char tmpl[] = "/tmp/pf-autosave-bench-XXXXXX";
    if (!mkdtemp(tmpl)) return 1;
    process.DataPath(tmpl);
    FreeTypeFontEngine fonts;
    fonts.Load(FindFontFile(assets));
    process.Fonts(&fonts);
    const Screen screens[] = {
        {540, 960, {60, 175}, {100, 740}, {168, 740}},
        {2048, 1536, {290, 194}, {1741, 479}, {1895, 479}},
    };
    for (const Screen& sc : screens) {
        std::printf("a fill every 0.5 s for 6 s, then 2 s of quiet; 1024x1024 picture, %dx%d software screen\n", sc.width,
                    sc.height);
        Figures on[2], off[2];
        // Interleaved, so both see the same machine.
        for (int round = 0; round < 2; ++round) {
            off[round] = Burst(sc, assets, false);
            on[round] = Burst(sc, assets, true);
        }
        for (int round = 0; round < 2; ++round)
            for (const auto& [name, fig] : {std::pair{"off", off[round]}, std::pair{"on ", on[round]}})
                std::printf(
                    "  autosave %s  frames %d  median %5.2f ms  p99 %6.2f ms  worst %6.2f ms  over 16.7 ms: %d"
                    "  pictures written %d\n",
                    name, fig.frames, fig.median, fig.p99, fig.worst, fig.over, fig.saves);
        std::printf("  worst frame on/off %.2f, p99 on/off %.2f\n",
                    (on[0].worst + on[1].worst) / (off[0].worst + off[1].worst),
                    (on[0].p99 + on[1].p99) / (off[0].p99 + off[1].p99));
    }
    FramesModeSteps(assets);
    std::error_code ec;
    std::filesystem::remove_all(tmpl, ec);
    return 0;
}
