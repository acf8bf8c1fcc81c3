/*
 * Starts the real app as a child process and collects its exit code and log for the end-to-end
 * tests. StartApp sends the child's output to run.log in the work folder, FinishApp waits for the
 * end and reads that file back, and RunApp does both in one call. The remaining helpers prepare
 * folders and read pictures and log lines.
 */
#include "AppRun.h"

#include <gtest/gtest.h>

#include <fcntl.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <sstream>
#include <thread>

#include "platform/Files.h"

extern char** environ;

namespace e2e {

// The text may stand anywhere in a line; what follows its first occurrence is returned, so "x: "
// turns "12 x: ok" into "ok".
std::vector<std::string> RunResult::Lines(const std::string& prefix) const {
    std::vector<std::string> out;
    std::istringstream in(output);
    std::string line;
    while (std::getline(in, line))
        if (line.find(prefix) != std::string::npos) out.push_back(line.substr(line.find(prefix) + prefix.size()));
    return out;
}

std::string TempDir(const std::string& name) {
    // The process id keeps test processes running side by side apart; the same name used again in
    // one process empties the folder.
    auto dir = std::filesystem::temp_directory_path() / ("pf-e2e-" + name + "-" + std::to_string(getpid()));
    std::filesystem::remove_all(dir);
    std::filesystem::create_directories(dir);
    return dir.string();
}

std::string NewDataDir(const std::string& dir) {
    EXPECT_TRUE(platform::Files::CreateDirectory(dir + "/data"));
    EXPECT_TRUE(platform::Files::WriteAllText(dir + "/data/privacypolicy.txt", R"({"m_firstStart":false})"));
    return dir + "/data";
}

platform::Texture2D LoadPng(const std::string& path) {
    platform::Texture2D t(1, 1);
    std::ifstream in(path, std::ios::binary);
    std::vector<std::uint8_t> bytes{std::istreambuf_iterator<char>(in), {}};
    EXPECT_TRUE(!bytes.empty() && t.LoadImage(bytes)) << path;
    return t;
}

platform::Color32 PixelFromTop(const platform::Texture2D& shot, int x, int yFromTop) {
    // Texture rows count from the bottom: in a picture 960 high, 0 from the top is row 959.
    return shot.GetPixel32(x, shot.height() - 1 - yFromTop);
}

RunningApp StartApp(const std::vector<std::string>& args, const std::string& workDir) {
    RunningApp app;
    app.logFile = workDir + "/run.log";
    std::vector<std::string> all{PF_APP_PATH};
    all.insert(all.end(), args.begin(), args.end());
    std::vector<char*> argv;
    // These pointers lead into the strings of `all`, which must not change until the spawn; the
    // list has to end in a null pointer.
    for (auto& a : all) argv.push_back(a.data());
    argv.push_back(nullptr);

    posix_spawn_file_actions_t fa;
    posix_spawn_file_actions_init(&fa);
    posix_spawn_file_actions_addopen(&fa, 1, app.logFile.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    // Must follow the open above, so that stderr joins stdout in the log.
    posix_spawn_file_actions_adddup2(&fa, 1, 2);
    pid_t pid = 0;
    int rc = posix_spawn(&pid, PF_APP_PATH, &fa, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&fa);
    if (rc == 0) app.pid = pid;
    return app;
}

RunResult FinishApp(const RunningApp& app, double timeoutSeconds) {
    RunResult r;
    if (app.pid <= 0) return r;
    int status = 0;
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::duration<double>(timeoutSeconds);
    pid_t done = 0;
    // waitpid gives 0 while the child still runs.
    while ((done = waitpid(app.pid, &status, WNOHANG)) == 0 && std::chrono::steady_clock::now() < deadline)
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    if (done == 0) {  // hung: stopped for good, reported as killed
        kill(app.pid, SIGKILL);
        // Reaps the killed child, so the log is final before it is read.
        waitpid(app.pid, &status, 0);
    } else if (done == app.pid && WIFEXITED(status)) {
        // Set only after a normal exit; a crash or timeout leaves the default status.
        r.status = WEXITSTATUS(status);
    }
    std::ifstream in(app.logFile);
    std::stringstream ss;
    ss << in.rdbuf();
    r.output = ss.str();
    return r;
}

RunResult RunApp(const std::vector<std::string>& args, const std::string& workDir) {
    return FinishApp(StartApp(args, workDir));
}

}  // namespace e2e
