// The main thread's CPU on screens where nothing moves: the release app in an
// SDL window under an X server of its own (Xvfb), on each screen, left to
// settle, then its main thread's run time read from /proc over a few windows
// of wall time. Prints the median share of one core per screen (and the whole
// process's, all threads) against the target of 1 % where nothing animates;
// the screens that always move (the menu's floating pictures, the helping
// hand of a child who has not yet tapped or dragged) are shown for reference.
// "Hints learnt" data comes from a headless run that taps the picture and
// drags a sticker first.
//
//     idle_cpu [--app PATH]... [--settle S] [--window S] [--windows N]
//
// Each --app is measured on every screen, one after the other per screen (a
// before and an after build compare in one run). Skipped without Xvfb.
#include <fcntl.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <thread>
#include <utility>
#include <vector>

#include "XvfbServer.h"

extern char** environ;

namespace {

std::string ReadFile(const std::string& path) {
    std::ifstream in(path);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
}

void Sleep(double seconds) { std::this_thread::sleep_for(std::chrono::duration<double>(seconds)); }

double Now() { return std::chrono::duration<double>(std::chrono::steady_clock::now().time_since_epoch()).count(); }

pid_t Spawn(const std::vector<std::string>& args, const std::string& logFile) {
    std::vector<char*> argv;
    for (const std::string& a : args) argv.push_back(const_cast<char*>(a.c_str()));
    argv.push_back(nullptr);
    posix_spawn_file_actions_t fa;
    posix_spawn_file_actions_init(&fa);
    posix_spawn_file_actions_addopen(&fa, 1, logFile.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    posix_spawn_file_actions_adddup2(&fa, 1, 2);
    pid_t pid = -1;
    if (posix_spawnp(&pid, argv[0], &fa, nullptr, argv.data(), environ) != 0) pid = -1;
    posix_spawn_file_actions_destroy(&fa);
    return pid;
}

void End(pid_t pid) {
    if (pid <= 0) return;
    kill(pid, SIGTERM);
    for (int i = 0; i < 200; ++i) {
        if (waitpid(pid, nullptr, WNOHANG) == pid) return;
        Sleep(0.05);
    }
    kill(pid, SIGKILL);
    waitpid(pid, nullptr, 0);
}

// Nanoseconds a thread has run, from the scheduler's own account.
long long RunTimeNs(const std::string& statFile) {
    std::ifstream in(statFile);
    long long ns = -1;
    in >> ns;
    return ns;
}

long long ProcessRunTimeNs(pid_t pid) {
    long long sum = 0;
    std::error_code ec;
    for (const auto& t : std::filesystem::directory_iterator("/proc/" + std::to_string(pid) + "/task", ec))
        sum += std::max(0LL, RunTimeNs(t.path().string() + "/schedstat"));
    return sum;
}

enum class Data {
    FirstRun,  // a fresh data folder: the privacy prompt is up
    Accepted,  // the prompt answered
    Learnt,    // and the helping hands' lessons done
};

struct Screen {
    const char* name;
    std::vector<std::string> args;
    Data data;
    bool still;  // nothing on it animates once settled
};

// The data of a child who has answered the prompt, tapped a picture and placed a sticker.
void PrepareLearnt(const std::string& app, const std::string& assets, const std::string& dir) {
    std::filesystem::create_directories(dir + "/data");
    std::ofstream(dir + "/data/privacypolicy.txt") << R"({"m_firstStart":false})";
    std::ofstream(dir + "/tap.json") << R"([{"wait": 0.3}, {"tap": [270, 460]}, {"wait": 1.5}])";
    std::ofstream(dir + "/drag.json")
        << R"([{"wait": 0.3}, {"drag": {"from": [100, 880], "to": [270, 400], "seconds": 0.5}}, {"wait": 1.5}])";
    for (const auto& [scene, script] : {std::pair{"Game", "tap.json"}, std::pair{"Sticker", "drag.json"}}) {
        const pid_t pid = Spawn({app, "--headless", "--assets", assets, "--size", "540x960", "--data-dir", dir + "/data",
                                 "--scene", scene, "--picture", "0", "--script", dir + "/" + script},
                                dir + "/prepare.log");
        if (pid > 0) waitpid(pid, nullptr, 0);
    }
}

struct Figures {
    double main = -1, process = -1;  // % of one core, medians over the windows
};

double Median(std::vector<double> v) {
    if (v.empty()) return -1;
    std::sort(v.begin(), v.end());
    return v[v.size() / 2];
}

Figures Measure(const std::string& app, const std::string& assets, const Screen& screen, const std::string& dir,
                const std::string& learnt, double settle, double window, int windows) {
    std::filesystem::remove_all(dir);
    std::filesystem::create_directories(dir);
    if (screen.data == Data::Learnt) {
        std::filesystem::copy(learnt + "/data", dir + "/data", std::filesystem::copy_options::recursive);
    } else {
        std::filesystem::create_directories(dir + "/data");
        if (screen.data == Data::Accepted) std::ofstream(dir + "/data/privacypolicy.txt") << R"({"m_firstStart":false})";
    }
    std::vector<std::string> args = {app, "--assets", assets, "--size", "540x960", "--data-dir", dir + "/data"};
    args.insert(args.end(), screen.args.begin(), screen.args.end());
    const pid_t pid = Spawn(args, dir + "/app.log");
    Figures f;
    if (pid <= 0) return f;
    Sleep(settle);
    const std::string mainStat = "/proc/" + std::to_string(pid) + "/task/" + std::to_string(pid) + "/schedstat";
    std::vector<double> mains, all;
    for (int i = 0; i < windows; ++i) {
        const double t0 = Now();
        const long long m0 = RunTimeNs(mainStat), p0 = ProcessRunTimeNs(pid);
        Sleep(window);
        const long long m1 = RunTimeNs(mainStat), p1 = ProcessRunTimeNs(pid);
        const double wall = Now() - t0;
        if (m0 < 0 || m1 < 0) break;  // the app ended
        mains.push_back(static_cast<double>(m1 - m0) / 1e9 / wall * 100);
        all.push_back(static_cast<double>(p1 - p0) / 1e9 / wall * 100);
    }
    End(pid);
    f.main = Median(mains);
    f.process = Median(all);
    if (f.main < 0) std::printf("    (the app ended early; its log: %s/app.log)\n", dir.c_str());
    return f;
}

}  // namespace

int main(int argc, char** argv) {
    std::vector<std::string> apps;
    double settle = 6, window = 2;
    int windows = 5;
    for (int i = 1; i + 1 < argc; i += 2) {
        const std::string a = argv[i];
        if (a == "--app")
            apps.push_back(argv[i + 1]);
        else if (a == "--settle")
            settle = std::atof(argv[i + 1]);
        else if (a == "--window")
            window = std::atof(argv[i + 1]);
        else if (a == "--windows")
            windows = std::max(1, std::atoi(argv[i + 1]));
    }
    if (apps.empty()) apps.push_back(PF_BENCH_APP);
    if (std::system("command -v Xvfb >/dev/null 2>&1") != 0) {
        std::printf("idle_cpu: needs Xvfb (scripts/setup.sh --test installs it)\n");
        return 0;
    }
    const std::string dir = "/tmp/idle_cpu." + std::to_string(getpid());
    std::filesystem::create_directories(dir);
    int status = 0;
    {
        testsupport::XvfbServer x(dir);
        if (x.display().empty()) {
            std::printf("idle_cpu: Xvfb did not start: %s\n", ReadFile(dir + "/xvfb.log").c_str());
            return 1;
        }
        setenv("DISPLAY", x.display().c_str(), 1);
        setenv("SDL_VIDEODRIVER", "x11", 1);
        setenv("SDL_AUDIODRIVER", "dummy", 1);
        const std::vector<Screen> screens = {
            {"LevelSelect", {"--scene", "LevelSelect"}, Data::Accepted, true},
            {"Game, hints learnt", {"--scene", "Game", "--picture", "0"}, Data::Learnt, true},
            {"Sticker, hints learnt", {"--scene", "Sticker"}, Data::Learnt, true},
            {"LevelSelect, hints learnt", {"--scene", "LevelSelect"}, Data::Learnt, true},
            {"Menu (floating pictures)", {"--scene", "Menu"}, Data::Accepted, false},
            {"Menu, first run (privacy prompt)", {"--scene", "Menu"}, Data::FirstRun, false},
            {"Game, helping hand", {"--scene", "Game", "--picture", "0"}, Data::Accepted, false},
            {"Sticker, helping hand", {"--scene", "Sticker"}, Data::Accepted, false},
        };
        const std::string learnt = dir + "/learnt";
        PrepareLearnt(apps.front(), PF_BENCH_ASSETS_DIR, learnt);
        std::printf(
            "idle main-thread CPU, SDL window 540x960 under Xvfb %s, settle %.0f s, median of %d windows of %.1f s\n",
            x.display().c_str(), settle, windows, window);
        std::printf("  %-34s %-8s %12s %14s\n", "screen", "app", "main thread", "whole process");
        for (const Screen& s : screens) {
            for (std::size_t a = 0; a < apps.size(); ++a) {
                const Figures f = Measure(apps[a], PF_BENCH_ASSETS_DIR, s, dir + "/run", learnt, settle, window, windows);
                if (f.main < 0) status = 1;
                std::printf("  %-34s %-8s %10.2f %% %12.2f %%   %s\n", a == 0 ? s.name : "",
                            apps.size() > 1 ? ("#" + std::to_string(a + 1)).c_str() : "", f.main, f.process,
                            s.still ? "target main <= 1 %" : "(animating)");
                std::fflush(stdout);
            }
        }
        if (apps.size() > 1)
            for (std::size_t a = 0; a < apps.size(); ++a) std::printf("  #%zu: %s\n", a + 1, apps[a].c_str());
    }
    std::filesystem::remove_all(dir);
    return status;
}
