// Saving as you go, through the real app headless at 540x960: a fill or a
// sticker drop is on disk while the child plays on, so a kill -9 two seconds
// later loses nothing, a visit that changes nothing writes nothing, and a
// FIFO where a picture should be does not hold the app.
#include <gtest/gtest.h>

#include <signal.h>
#include <sys/stat.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <map>
#include <string>
#include <thread>

#include "AppRun.h"
#include "platform/Files.h"
#include "platform/Texture2D.h"

namespace {

using e2e::IsRed;
using e2e::LoadPng;
using e2e::NewDataDir;
using e2e::PixelFromTop;
using platform::Color32;

bool IsYellow(Color32 c) { return c.r > 220 && c.g > 170 && c.b < 120; }

int Around(const platform::Texture2D& shot, int cx, int cy, bool (*is)(Color32)) {
    int n = 0;
    for (int y = cy - 15; y <= cy + 15; ++y)
        for (int x = cx - 15; x <= cx + 15; ++x) n += is(PixelFromTop(shot, x, y)) ? 1 : 0;
    return n;
}

std::vector<std::string> AppArgs(const std::string& dir, const std::string& scene, const std::string& script) {
    return {"--headless", "--assets", PF_ASSETS_DIR, "--size",      "540x960",  "--scene", scene,
            "--picture",  "2",        "--data-dir",  dir + "/data", "--script", script};
}

// A new launch of `scene` on the same data: its first frames.
platform::Texture2D Relaunch(const std::string& dir, const std::string& scene) {
    std::ofstream(dir + "/again.json") << R"([{"wait": 0.4}, {"screenshot": ")" << dir << R"(/again.png"}])";
    auto r = e2e::RunApp(AppArgs(dir, scene, dir + "/again.json"), dir);
    EXPECT_EQ(r.status, 0) << r.output;
    return LoadPng(dir + "/again.png");
}

TEST(Autosave, AKillTwoSecondsAfterAChangeLosesNothing) {
    struct Case {
        const char* what;
        const char* scene;
        const char* act;  // script steps that make the change
        int x, y;         // where the relaunch shows it
        bool (*is)(Color32);
    };
    const Case cases[] = {
        {"a fill", "Game", R"({"tap": [270, 370]})", 270, 370, IsRed},
        // The star from the tray's first slot onto the picture.
        {"a sticker drop", "Sticker", R"({"drag": {"from": [60, 885], "to": [200, 400], "seconds": 0.4}})", 200, 400,
         IsYellow},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const std::string dir = e2e::TempDir("autosave");
        NewDataDir(dir);
        // The change, a marker that it was made, then play that goes on for ten hours (a headless run steps frames as
        // fast as it can: an idle screen that draws nothing gets through an hour's frames in a few seconds).
        std::string play;
        for (int hour = 0; hour < 10; ++hour) play += R"(, {"wait": 3600})";
        std::ofstream(dir + "/script.json") << R"([{"wait": 0.4}, )" << c.act << R"(, {"wait": 0.1}, {"screenshot": ")"
                                            << dir << R"(/changed.png"})" << play << "]";
        auto app = e2e::StartApp(AppArgs(dir, c.scene, dir + "/script.json"), dir);
        ASSERT_GT(app.pid, 0);
        for (int i = 0; i < 6000 && !std::filesystem::exists(dir + "/changed.png"); ++i)
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
        ASSERT_TRUE(std::filesystem::exists(dir + "/changed.png"));
        EXPECT_GT(Around(LoadPng(dir + "/changed.png"), c.x, c.y, c.is), 100) << "the change was made";
        std::this_thread::sleep_for(std::chrono::seconds(2));
        ASSERT_EQ(kill(app.pid, SIGKILL), 0) << "the app was still running";
        auto killed = e2e::FinishApp(app, 60);
        EXPECT_EQ(killed.output.find("run ends"), std::string::npos) << "no quit save ran";
        EXPECT_GT(Around(Relaunch(dir, c.scene), c.x, c.y, c.is), 100) << "the relaunch shows the change";
    }
}

// Every file below `dir` with its bytes and modification time.
std::map<std::string, std::pair<std::string, std::int64_t>> Snapshot(const std::string& dir) {
    std::map<std::string, std::pair<std::string, std::int64_t>> files;
    for (const auto& e : std::filesystem::recursive_directory_iterator(dir))
        if (e.is_regular_file())
            files[e.path().string()] = {platform::Files::ReadAllText(e.path().string()).value_or("?"),
                                        platform::Files::ModifiedTime(e.path().string()).value_or(-1)};
    return files;
}

TEST(Autosave, AVisitThatChangesNothingWritesNothing) {
    const std::string dir = e2e::TempDir("untouched");
    NewDataDir(dir);
    // First a picture coloured, a sticker stuck and every state file made.
    std::ofstream(dir + "/first.json") << R"([{"wait": 0.4}, {"tap": [270, 370]}, {"wait": 0.4}, {"tap": [145, 50]},
        {"wait": 0.6}, {"drag": {"from": [60, 885], "to": [200, 400], "seconds": 0.4}}, {"wait": 2}])";
    auto first = e2e::RunApp(AppArgs(dir, "Game", dir + "/first.json"), dir);
    ASSERT_EQ(first.status, 0) << first.output;
    const auto before = Snapshot(dir + "/data");
    ASSERT_TRUE(before.count(dir + "/data/texture0_2.png"));
    ASSERT_TRUE(before.count(dir + "/data/ptddata.txt"));
    // The file clock must be able to show a rewrite.
    std::this_thread::sleep_for(std::chrono::milliseconds(20));

    for (const char* scene : {"Game", "Sticker", "LevelSelect", "Menu"}) {
        SCOPED_TRACE(scene);
        // Looked at for three seconds (autosaves would have run), then the run ends (the quit save).
        std::ofstream(dir + "/look.json") << R"([{"wait": 3}])";
        auto r = e2e::RunApp(AppArgs(dir, scene, dir + "/look.json"), dir);
        ASSERT_EQ(r.status, 0) << r.output;
        EXPECT_EQ(Snapshot(dir + "/data"), before);
    }
}

}  // namespace

namespace {

TEST(Autosave, AFifoInAPicturesPlaceIsALineNotAHang) {
    const std::string dir = e2e::TempDir("fifo");
    NewDataDir(dir);
    // The first picture's file is a FIFO with no thumbnail: the level select would remake the thumbnail from it.
    ASSERT_EQ(mkfifo((dir + "/data/texture0_0.png").c_str(), 0644), 0);
    std::ofstream(dir + "/look.json") << R"([{"wait": 0.5}])";
    auto r = e2e::FinishApp(e2e::StartApp(AppArgs(dir, "LevelSelect", dir + "/look.json"), dir), 60);
    EXPECT_EQ(r.status, 0) << r.output;
    EXPECT_NE(r.output.find("texture0_0.png: not a regular file"), std::string::npos) << r.output;
}

}  // namespace
