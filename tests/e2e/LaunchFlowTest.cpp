// The app from its first screen, headless through scripts: the privacy
// prompt on the first launch only, a picture coloured from the level select
// and found again (also after a restart), the grouped view's filter and
// scroll, and the menu's toggles across scene changes. Coordinates are
// window pixels from the top-left of the 540x960 window.
#include <gtest/gtest.h>

#include <signal.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <functional>
#include <thread>

#include "AppRun.h"
#include "platform/Files.h"
#include "platform/Texture2D.h"

namespace {

using e2e::LoadPng;
using e2e::PixelFromTop;
using e2e::RunApp;
using e2e::TempDir;
using platform::Color32;
using platform::Texture2D;

int Brightness(Color32 c) { return (c.r + c.g + c.b) / 3; }
// Pixels of the window rectangle [x0, x1) x [y0, y1) that pass `test`.
int Count(const Texture2D& shot, int x0, int y0, int x1, int y1, const std::function<bool(Color32)>& test) {
    int n = 0;
    for (int y = y0; y < y1; ++y)
        for (int x = x0; x < x1; ++x) n += test(PixelFromTop(shot, x, y));
    return n;
}
using e2e::IsRed;
// How much greener than grey a button looks, on average.
int Greenness(const Texture2D& shot, int cx, int cy) {
    long sum = 0;
    int n = 0;
    for (int y = cy - 40; y < cy + 40; ++y)
        for (int x = cx - 40; x < cx + 40; ++x) {
            Color32 c = PixelFromTop(shot, x, y);
            sum += c.g - (c.r + c.b) / 2;
            ++n;
        }
    return static_cast<int>(sum / n);
}
bool SameRegion(const Texture2D& a, const Texture2D& b, int x0, int y0, int x1, int y1) {
    for (int y = y0; y < y1; ++y)
        for (int x = x0; x < x1; ++x)
            if (!(PixelFromTop(a, x, y) == PixelFromTop(b, x, y))) return false;
    return true;
}

class LaunchFlow : public ::testing::Test {
protected:
    void SetUp() override { dir = TempDir(::testing::UnitTest::GetInstance()->current_test_info()->name()); }
    void AcceptPrivacyBeforehand() {
        ASSERT_TRUE(platform::Files::CreateDirectory(dir + "/data"));
        ASSERT_TRUE(platform::Files::WriteAllText(dir + "/data/privacypolicy.txt", R"({"m_firstStart":false})"));
    }
    // Runs the app on the shipped assets with a script whose "@" stands for the test's folder.
    e2e::RunResult Run(std::string script) {
        for (auto at = script.find('@'); at != std::string::npos; at = script.find('@', at + dir.size()))
            script.replace(at, 1, dir);
        std::ofstream(dir + "/script.json") << script;
        return RunApp(
            {"--headless", "--assets", PF_ASSETS_DIR, "--data-dir", dir + "/data", "--script", dir + "/script.json"}, dir);
    }
    std::string dir;
};

// The menu's sound and music buttons.
constexpr int kSound[] = {120, 845};
constexpr int kMusic[] = {270, 845};

TEST_F(LaunchFlow, ThePrivacyPromptAppearsAfterItsDelayUntilAccepted) {
    auto first = Run(R"([
        {"wait": 0.5}, {"screenshot": "@/0-waiting.png"},
        {"wait": 1.0}, {"screenshot": "@/1-shown.png"},
        {"tap": [270, 650]}, {"wait": 0.6}, {"screenshot": "@/2-accepted.png"}
    ])");
    ASSERT_EQ(first.status, 0) << first.output;
    EXPECT_NE(first.output.find("privacy policy data doesnt exist, create new"), std::string::npos);
    // The sky in the corner: clear while waiting, dimmed under the prompt, clear again.
    int clear = Brightness(PixelFromTop(LoadPng(dir + "/0-waiting.png"), 20, 20));
    EXPECT_LT(Brightness(PixelFromTop(LoadPng(dir + "/1-shown.png"), 20, 20)), clear * 2 / 3);
    EXPECT_EQ(Brightness(PixelFromTop(LoadPng(dir + "/2-accepted.png"), 20, 20)), clear);
    EXPECT_EQ(platform::Files::ReadAllText(dir + "/data/privacypolicy.txt").value_or(""), R"({"m_firstStart":false})");

    auto second = Run(R"([{"wait": 2.0}, {"screenshot": "@/3-next-launch.png"}])");
    ASSERT_EQ(second.status, 0) << second.output;
    EXPECT_EQ(Brightness(PixelFromTop(LoadPng(dir + "/3-next-launch.png"), 20, 20)), clear);
}

// In the grouped view: "Animals", whose first picture (the left column of
// the first row, at (135, 330)) is picture 3, the fish it shares with the sea.
constexpr const char* kToTheFish = R"(
    {"wait": 0.3}, {"tap": [270, 510]}, {"wait": 0.8},
    {"tap": [150, 175]}, {"wait": 0.5})";
constexpr int kFishThumb[] = {42, 237, 228, 423};  // the picture inside its frame

TEST_F(LaunchFlow, AColouredPictureShowsInTheLevelSelectAndAfterARestart) {
    AcceptPrivacyBeforehand();
    auto r = Run(std::string("[") + kToTheFish + R"(,
        {"screenshot": "@/0-before.png"},
        {"tap": [135, 330]}, {"wait": 1.0},
        {"tap": [270, 370]}, {"wait": 0.2}, {"tap": [330, 300]}, {"wait": 0.2},
        {"tap": [60, 50]}, {"wait": 1.5}, {"screenshot": "@/1-back.png"}
    ])");
    ASSERT_EQ(r.status, 0) << r.output;
    EXPECT_TRUE(std::filesystem::exists(dir + "/data/texture0_2.png")) << "picture 3 was opened and saved";
    EXPECT_TRUE(std::filesystem::exists(dir + "/data/thumb0_2.png"));
    const auto& [x0, y0, x1, y1] = kFishThumb;
    EXPECT_EQ(Count(LoadPng(dir + "/0-before.png"), x0, y0, x1, y1, IsRed), 0);
    int red = Count(LoadPng(dir + "/1-back.png"), x0, y0, x1, y1, IsRed);
    EXPECT_GT(red, 800) << "the fish's thumbnail shows the colour";

    // A new run finds the picture as it was left.
    auto again = Run(std::string("[") + kToTheFish + R"(, {"screenshot": "@/2-restarted.png"}])");
    ASSERT_EQ(again.status, 0) << again.output;
    EXPECT_NEAR(Count(LoadPng(dir + "/2-restarted.png"), x0, y0, x1, y1, IsRed), red, red / 20);
}

// A double tap on a thumbnail opens the picture once: its second half does
// not fill the picture that opened under the finger (however soon the
// colouring screen was drawn), and a deliberate tap a little later does.
TEST_F(LaunchFlow, TheSecondTapOfADoubleTapOnAThumbnailDoesNotFill) {
    AcceptPrivacyBeforehand();
    const struct {
        const char* gap;
        bool fills;
    } cases[] = {{"0.1", false}, {"0.25", false}, {"0.4", false}, {"0.6", true}};
    for (const auto& tc : cases) {
        SCOPED_TRACE(std::string("second tap after ") + tc.gap + " s");
        auto r = Run(std::string(R"([{"wait": 0.3}, {"tap": [270, 510]}, {"wait": 0.8},
            {"tap": [135, 330]}, {"wait": )") +
                     tc.gap + R"(}, {"tap": [135, 330]}, {"wait": 1.0},
            {"screenshot": "@/double-tap.png"}])");
        ASSERT_EQ(r.status, 0) << r.output;
        const int red = Count(LoadPng(dir + "/double-tap.png"), 85, 280, 185, 380, IsRed);
        if (tc.fills)
            EXPECT_GT(red, 2000);
        else
            EXPECT_EQ(red, 0);
    }
}

TEST_F(LaunchFlow, ColouringIsKeptWhenTheRunEndsWithoutHome) {
    AcceptPrivacyBeforehand();
    auto redIn = [](const std::string& png) {
        Texture2D t = LoadPng(png);
        return Count(t, 0, 0, t.width(), t.height(), IsRed);
    };
    struct Case {
        const char* name;
        int signal;  // 0: the script runs out
    };
    for (const Case& c : {Case{"end of the script", 0}, Case{"SIGTERM", SIGTERM}, Case{"SIGINT", SIGINT}}) {
        SCOPED_TRACE(c.name);
        std::filesystem::remove(dir + "/data/texture0_2.png");
        std::filesystem::remove(dir + "/data/thumb0_2.png");
        std::filesystem::remove(dir + "/tapped.png");
        // The fish opened on its own, one region tapped red, no "Home".
        std::ofstream(dir + "/script.json") << R"([{"wait": 0.3}, {"tap": [270, 370]}, {"wait": 0.2},
            {"screenshot": ")" << dir << R"(/tapped.png"})"
                                            << (c.signal ? R"(, {"wait": 3600}])" : "]");
        auto app = e2e::StartApp({"--headless", "--assets", PF_ASSETS_DIR, "--data-dir", dir + "/data", "--scene", "Game",
                                  "--picture", "2", "--script", dir + "/script.json"},
                                 dir);
        ASSERT_GT(app.pid, 0);
        if (c.signal) {
            for (int i = 0; i < 6000 && !std::filesystem::exists(dir + "/tapped.png"); ++i)
                std::this_thread::sleep_for(std::chrono::milliseconds(10));
            ASSERT_TRUE(std::filesystem::exists(dir + "/tapped.png"));
            kill(app.pid, c.signal);
        }
        auto r = e2e::FinishApp(app, 120);
        ASSERT_EQ(r.status, 0) << r.output;
        EXPECT_NE(r.output.find(c.signal ? "run ends: quit requested" : "run ends"), std::string::npos) << r.output;
        EXPECT_GT(redIn(dir + "/tapped.png"), 1000);
        EXPECT_GT(redIn(dir + "/data/texture0_2.png"), 4000) << "the picture holds the colour";
        EXPECT_GT(redIn(dir + "/data/thumb0_2.png"), 100) << "and so does its thumbnail";
    }

    // The next launch shows it in the level select, opened on its own too.
    std::ofstream(dir + "/script.json") << R"([{"wait": 0.3}, {"tap": [150, 175]}, {"wait": 0.5},
        {"screenshot": ")" << dir << R"(/select.png"}])";
    auto r = RunApp({"--headless", "--assets", PF_ASSETS_DIR, "--data-dir", dir + "/data", "--scene", "LevelSelect",
                     "--script", dir + "/script.json"},
                    dir);
    ASSERT_EQ(r.status, 0) << r.output;
    EXPECT_EQ(r.output.find("no coloring persister"), std::string::npos) << r.output;
    const auto& [x0, y0, x1, y1] = kFishThumb;
    EXPECT_GT(Count(LoadPng(dir + "/select.png"), x0, y0, x1, y1, IsRed), 800) << "the fish's thumbnail shows the colour";
    auto menu = Run(std::string("[") + kToTheFish + R"(, {"screenshot": "@/from-menu.png"}])");
    ASSERT_EQ(menu.status, 0) << menu.output;
    EXPECT_GT(Count(LoadPng(dir + "/from-menu.png"), x0, y0, x1, y1, IsRed), 800);
}

TEST_F(LaunchFlow, TheGroupedViewFiltersByATitleAndADragScrollsWithoutOpening) {
    AcceptPrivacyBeforehand();
    auto r = Run(R"([
        {"wait": 0.3}, {"tap": [270, 510]}, {"wait": 0.8}, {"screenshot": "@/0-all.png"},
        {"tap": [400, 175]}, {"wait": 0.5}, {"screenshot": "@/1-vehicles.png"},
        {"drag": {"from": [400, 800], "to": [400, 500], "seconds": 0.3}}, {"wait": 1.5}, {"screenshot": "@/2-dragged.png"},
        {"tap": [30, 175]}, {"wait": 0.5}, {"screenshot": "@/3-all-again.png"}
    ])");
    ASSERT_EQ(r.status, 0) << r.output;
    Texture2D all = LoadPng(dir + "/0-all.png"), vehicles = LoadPng(dir + "/1-vehicles.png");
    Texture2D dragged = LoadPng(dir + "/2-dragged.png"), again = LoadPng(dir + "/3-all-again.png");
    // The grid (below the title bar) changes with the title and comes back with "All".
    EXPECT_FALSE(SameRegion(all, vehicles, 0, 240, 540, 960));
    EXPECT_TRUE(SameRegion(all, again, 0, 240, 540, 960));
    // The drag scrolled the grid and opened nothing: still the level select, no picture saved.
    EXPECT_FALSE(SameRegion(vehicles, dragged, 0, 240, 540, 960));
    EXPECT_TRUE(SameRegion(vehicles, dragged, 0, 0, 540, 120)) << "the level select's header";
    EXPECT_FALSE(std::filesystem::exists(dir + "/data/texture0_6.png"));
    for (const auto& e : std::filesystem::directory_iterator(dir + "/data"))
        EXPECT_EQ(e.path().filename().string().rfind("texture", 0), std::string::npos) << e.path();
}

TEST_F(LaunchFlow, ThumbnailsLieOnWhitePaperSoSeeThroughStrokesShowAsColoured) {
    AcceptPrivacyBeforehand();
    // Saved thumbnails that are see-through all over (as pencil strokes are in part).
    Texture2D clear(210, 210);
    auto png = clear.EncodeToPNG();
    for (int i = 0; i < 64; ++i)  // more than the book holds
        ASSERT_TRUE(platform::Files::WriteAllBytes(dir + "/data/thumb0_" + std::to_string(i) + ".png", png));
    auto r = Run(R"([{"wait": 0.3}, {"tap": [270, 510]}, {"wait": 0.8}, {"screenshot": "@/grid.png"}])");
    ASSERT_EQ(r.status, 0) << r.output;
    Texture2D grid = LoadPng(dir + "/grid.png");
    // Inside the first thumbnail's frame: white, not the lilac background.
    const int white = Count(grid, 90, 290, 180, 370, [](Color32 c) { return c.r > 245 && c.g > 245 && c.b > 245; });
    EXPECT_EQ(white, 90 * 80);
}

TEST_F(LaunchFlow, TheMenuTogglesSwitchMusicAndEffectsAndHoldAcrossScenes) {
    AcceptPrivacyBeforehand();
    auto r = Run(R"([
        {"wait": 0.3}, {"screenshot": "@/0-on.png"},
        {"tap": [120, 845]}, {"tap": [270, 845]}, {"wait": 0.2}, {"screenshot": "@/1-off.png"},
        {"tap": [270, 510]}, {"wait": 0.8},
        {"tap": [70, 70]}, {"wait": 0.3}, {"tap": [190, 535]}, {"wait": 0.8}, {"screenshot": "@/2-back.png"}
    ])");
    ASSERT_EQ(r.status, 0) << r.output;
    EXPECT_EQ(r.Lines("sound effects "), std::vector<std::string>{"off"});
    EXPECT_EQ(r.Lines("music "), std::vector<std::string>{"off"});
    // The menu's music started at launch and again on coming back; the level select's in between.
    EXPECT_EQ(r.Lines("music: "), (std::vector<std::string>{"bg_kids_menu", "bg_kids_gameplay", "bg_kids_menu"}));
    Texture2D on = LoadPng(dir + "/0-on.png"), off = LoadPng(dir + "/1-off.png"), back = LoadPng(dir + "/2-back.png");
    for (const int* b : {kSound, kMusic}) {
        EXPECT_GT(Greenness(on, b[0], b[1]), 20);
        EXPECT_LT(Greenness(off, b[0], b[1]), 5);
        EXPECT_LT(Greenness(back, b[0], b[1]), 5) << "the off faces are shown again";
    }
}

TEST_F(LaunchFlow, TheBuildListCanShipThePagedViewInstead) {
    // The shipped assets, with the level select read from LevelSelectPages.json.
    namespace fs = std::filesystem;
    const std::string assets = dir + "/assets";
    fs::create_directories(assets + "/scenes");
    fs::create_directory_symlink(std::string(PF_ASSETS_DIR) + "/resources", assets + "/resources");
    fs::create_directory_symlink(std::string(PF_ASSETS_DIR) + "/templates", assets + "/templates");
    for (const auto& e : fs::directory_iterator(std::string(PF_ASSETS_DIR) + "/scenes"))
        if (e.path().filename() != "build.json")
            fs::create_symlink(e.path(), assets + "/scenes/" + e.path().filename().string());
    auto list = platform::Files::ReadAllText(std::string(PF_ASSETS_DIR) + "/scenes/build.json");
    ASSERT_TRUE(list);
    auto at = list->find("\"LevelSelect.json\"");
    ASSERT_NE(at, std::string::npos);
    list->replace(at, 18, "\"LevelSelectPages.json\"");
    ASSERT_TRUE(platform::Files::WriteAllText(assets + "/scenes/build.json", *list));
    AcceptPrivacyBeforehand();

    // Play, the next page, its first picture (7, the car); colour its background and go home.
    std::ofstream(dir + "/script.json") << R"([
        {"wait": 0.3}, {"tap": [270, 510]}, {"wait": 0.8},
        {"tap": [435, 875]}, {"wait": 0.3}, {"tap": [142, 235]}, {"wait": 1.0},
        {"tap": [60, 170]}, {"wait": 0.2}, {"tap": [60, 50]}, {"wait": 1.0},
        {"screenshot": ")" << dir << R"(/back.png"}
    ])";
    auto r = RunApp({"--headless", "--assets", assets, "--data-dir", dir + "/data", "--script", dir + "/script.json"}, dir);
    ASSERT_EQ(r.status, 0) << r.output;
    EXPECT_TRUE(fs::exists(dir + "/data/thumb0_6.png")) << r.output;
    // Back on the car's page, its slot shows the red background.
    EXPECT_GT(Count(LoadPng(dir + "/back.png"), 50, 142, 235, 328, IsRed), 5000);
}

}  // namespace
