// The widget demo run headless from a script: the event order a tap and a
// drag produce, a bound button call, bad command lines, and the picture the
// software renderer makes compared with a golden screenshot.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>

#include "AppRun.h"
#include "platform/Files.h"
#include "platform/Texture2D.h"

namespace {

using e2e::RunApp;
using e2e::TempDir;

std::string WriteScript(const std::string& dir, const std::string& text) {
    std::string path = dir + "/script.json";
    std::ofstream(path) << text;
    return path;
}

TEST(DemoScene, ScriptedTapAndDragGiveEventsInOrder) {
    std::string dir = TempDir("events");
    // Window 540x960; the pad is centred at (270, 790) from the top-left, the button at (270, 340).
    std::string script = WriteScript(dir, R"([
        {"wait": 0.1},
        {"tap": [270, 790]},
        {"wait": 0.1},
        {"drag": {"from": [180, 790], "to": [360, 790], "seconds": 0.2}},
        {"wait": 0.1},
        {"tap": [270, 340]},
        {"wait": 0.1}
    ])");
    auto r = RunApp(
        {"--headless", "--assets", PF_ASSETS_DIR, "--scene", "Demo", "--data-dir", dir + "/data", "--script", script}, dir);
    ASSERT_EQ(r.status, 0) << r.output;
    auto events = r.Lines("demo event: ");
    // Consecutive drags fold into one entry for the comparison.
    std::vector<std::string> folded;
    for (const auto& e : events)
        if (folded.empty() || e != "Drag" || folded.back() != "Drag") folded.push_back(e);
    EXPECT_EQ(folded, (std::vector<std::string>{"PointerDown", "PointerUp", "PointerClick", "PointerDown", "BeginDrag",
                                                "Drag", "PointerUp", "PointerClick", "EndDrag"}))
        << r.output;
    EXPECT_GE(std::count(events.begin(), events.end(), "Drag"), 5);
    EXPECT_EQ(r.Lines("demo: tap "), std::vector<std::string>{"1"});
    EXPECT_EQ(r.Lines("demo: pop").size(), 1u) << "the button plays its sound through the engine's effects";
}

TEST(DemoScene, BadCommandLinesAndMissingAssetsExitCleanly) {
    std::string dir = TempDir("badargs");
    auto unknown = RunApp({"--headless", "--colour-me"}, dir);
    EXPECT_EQ(unknown.status, 2);
    EXPECT_NE(unknown.output.find("usage:"), std::string::npos);
    auto noAssets = RunApp({"--headless", "--assets", dir + "/nowhere"}, dir);
    EXPECT_EQ(noAssets.status, 1);
    EXPECT_NE(noAssets.output.find("nowhere"), std::string::npos);
    std::filesystem::create_directories(dir + "/empty/scenes");
    auto noList = RunApp({"--headless", "--assets", dir + "/empty"}, dir);
    EXPECT_EQ(noList.status, 1);
    EXPECT_NE(noList.output.find("build.json"), std::string::npos);
}

TEST(DemoScene, ScreenshotMatchesTheGoldenPicture) {
    std::string dir = TempDir("golden");
    std::string shot = dir + "/demo.png";
    auto r = RunApp({"--headless", "--assets", PF_ASSETS_DIR, "--scene", "Demo", "--data-dir", dir + "/data", "--frames",
                     "30", "--screenshot", shot},
                    dir);
    ASSERT_EQ(r.status, 0) << r.output;
    const std::string golden = std::string(PF_SOURCE_DIR) + "/tests/e2e/golden/demo.png";
    if (std::getenv("PF_UPDATE_GOLDEN"))
        std::filesystem::copy_file(shot, golden, std::filesystem::copy_options::overwrite_existing);

    auto load = [](const std::string& path) {
        platform::Texture2D t(1, 1);
        auto bytes = platform::Files::ReadAllBytes(path);
        EXPECT_TRUE(bytes && t.LoadImage(*bytes)) << path;
        return t;
    };
    platform::Texture2D got = load(shot), want = load(golden);
    ASSERT_EQ(got.width(), want.width());
    ASSERT_EQ(got.height(), want.height());
    // The run is deterministic; a small tolerance keeps the test about looks, not bytes.
    const auto* a = got.RawData();
    const auto* b = want.RawData();
    size_t off = 0;
    for (size_t i = 0; i < got.RawSize(); ++i)
        if (std::abs(int(a[i]) - int(b[i])) > 8) ++off;
    EXPECT_LT(off, got.RawSize() / 1000) << "set PF_UPDATE_GOLDEN=1 to accept a deliberate change";
}

}  // namespace
