// The window under a real X server (Xvfb) taken away from outside: closed by
// another program, or the server itself gone. Either way the fill the child
// just made is on disk, one line says why, and the app ends with status 0.
// Skipped where Xvfb or xdotool is not installed.
#include <gtest/gtest.h>

#include <stdlib.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "AppRun.h"
#include "support/XvfbServer.h"

namespace {

bool OnPath(const std::string& tool) { return std::system(("command -v " + tool + " >/dev/null 2>&1").c_str()) == 0; }

std::string ReadFile(const std::string& path) {
    std::ifstream in(path);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
}

// Waits until `text` is in the app's log.
bool WaitForLog(const e2e::RunningApp& app, const std::string& text, double seconds) {
    for (int i = 0; i < static_cast<int>(seconds * 20); ++i) {
        if (ReadFile(app.logFile).find(text) != std::string::npos) return true;
        std::this_thread::sleep_for(std::chrono::milliseconds(50));
    }
    return false;
}

int Xdotool(const std::string& display, const std::string& args) {
    return std::system(("DISPLAY=" + display + " timeout 20 xdotool " + args + " >/dev/null 2>&1").c_str());
}

// The app's window, once it is there; "" when it never came.
std::string WindowOf(const std::string& display, int pid) {
    const std::string cmd =
        "DISPLAY=" + display + " timeout 20 xdotool search --sync --pid " + std::to_string(pid) + " 2>/dev/null";
    FILE* out = popen(cmd.c_str(), "r");
    if (!out) return "";
    char line[64] = {};
    const bool got = std::fgets(line, sizeof line, out) != nullptr;
    pclose(out);
    std::string id = got ? line : "";
    while (!id.empty() && (id.back() == '\n' || id.back() == ' ')) id.pop_back();
    return id;
}

TEST(LostDisplay, AFillIsKeptAndTheAppEndsWithStatusZero) {
    if (!OnPath("Xvfb") || !OnPath("xdotool")) GTEST_SKIP() << "needs Xvfb and xdotool";
    struct Case {
        const char* what;
        bool serverGone;  // else the window is closed by another program
        const char* line;
    };
    const Case cases[] = {
        {"window closed from outside", false, "window: X error"},
        {"display server gone", true, "window: the connection to the display is lost"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const std::string dir = e2e::TempDir(std::string("lost-display-") + (c.serverGone ? "server" : "window"));
        const std::string data = e2e::NewDataDir(dir);
        testsupport::XvfbServer x(dir);
        ASSERT_FALSE(x.display().empty()) << ReadFile(dir + "/xvfb.log");
        setenv("DISPLAY", x.display().c_str(), 1);
        setenv("SDL_VIDEODRIVER", "x11", 1);
        setenv("SDL_AUDIODRIVER", "dummy", 1);
        // A window lost from outside is deliberately not taken down, so what
        // SDL holds is still held at the exit: not a leak to report.
        const char* asan = getenv("ASAN_OPTIONS");
        const std::string asanBefore = asan ? asan : "";
        setenv("ASAN_OPTIONS", (asanBefore + ":detect_leaks=0").c_str(), 1);
        e2e::RunningApp app = e2e::StartApp(
            {"--assets", PF_ASSETS_DIR, "--size", "540x960", "--scene", "Game", "--picture", "0", "--data-dir", data}, dir);
        unsetenv("DISPLAY");
        unsetenv("SDL_VIDEODRIVER");
        unsetenv("SDL_AUDIODRIVER");
        if (asan)
            setenv("ASAN_OPTIONS", asanBefore.c_str(), 1);
        else
            unsetenv("ASAN_OPTIONS");
        ASSERT_GT(app.pid, 0);
        ASSERT_TRUE(WaitForLog(app, "music:", 30)) << ReadFile(app.logFile);
        const std::string window = WindowOf(x.display(), app.pid);
        ASSERT_FALSE(window.empty()) << ReadFile(app.logFile);
        // The cat's tummy, in the window's own coordinates.
        ASSERT_EQ(Xdotool(x.display(), "mousemove --window " + window + " 270 460 click 1"), 0);
        // Time for a busy machine to take the click, and still before the save
        // as you go: it waits a second of the app's clock after the fill, and
        // that clock never runs ahead of this one.
        std::this_thread::sleep_for(std::chrono::milliseconds(800));
        EXPECT_FALSE(std::filesystem::exists(data + "/texture0_0.png"));
        if (c.serverGone)
            x.Kill();
        else
            ASSERT_EQ(Xdotool(x.display(), "windowclose " + window), 0);
        const e2e::RunResult r = e2e::FinishApp(app, 60);
        EXPECT_EQ(r.status, 0) << r.output;
        EXPECT_EQ(r.Lines(std::string("error: ") + c.line).size(), 1u) << r.output;
        EXPECT_TRUE(std::filesystem::exists(data + "/texture0_0.png")) << r.output;
        EXPECT_EQ(r.output.find("X Error of failed request"), std::string::npos) << r.output;
    }
}

}  // namespace
