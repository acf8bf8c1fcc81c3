// Start-up to first frame: the whole headless app as a child process, from
// its start until it ends after drawing its first frame, for each screen it
// can open with (Menu, LevelSelect, Game), in a data folder where the
// privacy prompt was already answered. Prints the median of many runs
// against the 50 ms target, beside the same program asked only for its help
// text (loading its libraries and nothing else), all in one run.
//   startup_to_frame [--runs N] [--size WxH] [APP ...]
// With several apps (another build, say) their runs take turns and each is
// also given as a ratio to the first.
#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "support/MedianTime.h"

extern char** environ;

namespace {

// The time from spawning `args` to its end, in ms; negative when it failed.
double RunMs(const std::vector<std::string>& args) {
    std::vector<char*> argv;
    for (const std::string& a : args) argv.push_back(const_cast<char*>(a.c_str()));
    argv.push_back(nullptr);
    posix_spawn_file_actions_t quiet;
    posix_spawn_file_actions_init(&quiet);
    posix_spawn_file_actions_addopen(&quiet, 1, "/dev/null", O_WRONLY, 0);
    posix_spawn_file_actions_addopen(&quiet, 2, "/dev/null", O_WRONLY, 0);
    const auto t0 = std::chrono::steady_clock::now();
    pid_t pid = 0;
    const int err = posix_spawn(&pid, argv[0], &quiet, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&quiet);
    if (err != 0) return -1;
    int status = 0;
    if (waitpid(pid, &status, 0) != pid) return -1;
    const double ms = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - t0).count();
    return WIFEXITED(status) && WEXITSTATUS(status) == 0 ? ms : -1;
}

}  // namespace

int main(int argc, char** argv) {
    int runs = 21;
    std::string size = "540x960";
    std::vector<std::string> apps;
    for (int i = 1; i < argc; ++i) {
        const std::string a = argv[i];
        if (a == "--runs" && i + 1 < argc) {
            runs = std::max(1, std::atoi(argv[++i]));
        } else if (a == "--size" && i + 1 < argc) {
            size = argv[++i];
        } else {
            apps.push_back(a);
        }
    }
    if (apps.empty()) apps.push_back(PF_BENCH_APP);

    // A data folder of a run that answered the privacy prompt before (it would cover the screen).
    char folder[] = "/tmp/pf-startup-XXXXXX";
    if (!mkdtemp(folder)) {
        std::perror("startup_to_frame: mkdtemp");
        return 1;
    }
    std::ofstream(std::string(folder) + "/privacypolicy.txt") << R"({"m_firstStart":false})";

    const char* scenes[] = {"Menu", "LevelSelect", "Game"};
    constexpr int kScenes = 3;
    // [app][scene], scene kScenes being the help text.
    std::vector<std::vector<std::vector<double>>> times(apps.size(), std::vector<std::vector<double>>(kScenes + 1));
    auto args = [&](const std::string& app, int scene) {
        if (scene == kScenes) return std::vector<std::string>{app, "--help"};
        return std::vector<std::string>{app,  "--headless", "--data-dir", folder,    "--size",
                                        size, "--frames",   "1",          "--scene", scenes[scene]};
    };
    // One untimed round: the files are in the page cache and the data folder holds what a first run writes.
    for (const std::string& app : apps)
        for (int s = 0; s <= kScenes; ++s)
            if (RunMs(args(app, s)) < 0) {
                std::fprintf(stderr, "startup_to_frame: %s did not run\n", app.c_str());
                return 1;
            }
    for (int r = 0; r < runs; ++r)
        for (int s = 0; s <= kScenes; ++s)
            for (std::size_t a = 0; a < apps.size(); ++a) times[a][s].push_back(RunMs(args(apps[a], s)));

    std::printf("start-up to first frame, whole process, headless %s, median of %d runs (target 50 ms)\n", size.c_str(),
                runs);
    for (std::size_t a = 0; a < apps.size(); ++a) {
        std::printf("  %s\n", apps[a].c_str());
        for (int s = 0; s <= kScenes; ++s) {
            const double m = Median(times[a][s]), first = Median(times[0][s]);
            std::printf("    %-12s %7.1f ms", s == kScenes ? "--help" : scenes[s], m);
            if (s < kScenes) std::printf("  %s", m <= 50 ? "within target" : "over target");
            if (a > 0 && first > 0) std::printf("  %.2fx the first", m / first);
            std::printf("\n");
        }
    }
    std::error_code ec;
    std::filesystem::remove_all(folder, ec);
    return 0;
}
