#include "AppRun.h"

#include <gtest/gtest.h>

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <sstream>

extern char** environ;

namespace e2e {

std::vector<std::string> RunResult::Lines(const std::string& prefix) const {
    std::vector<std::string> out;
    std::istringstream in(output);
    std::string line;
    while (std::getline(in, line))
        if (line.find(prefix) != std::string::npos) out.push_back(line.substr(line.find(prefix) + prefix.size()));
    return out;
}

std::string TempDir(const std::string& name) {
    auto dir = std::filesystem::temp_directory_path() / ("pf-e2e-" + name + "-" + std::to_string(getpid()));
    std::filesystem::remove_all(dir);
    std::filesystem::create_directories(dir);
    return dir.string();
}

platform::Texture2D LoadPng(const std::string& path) {
    platform::Texture2D t(1, 1);
    std::ifstream in(path, std::ios::binary);
    std::vector<std::uint8_t> bytes{std::istreambuf_iterator<char>(in), {}};
    EXPECT_TRUE(!bytes.empty() && t.LoadImage(bytes)) << path;
    return t;
}

platform::Color32 PixelFromTop(const platform::Texture2D& shot, int x, int yFromTop) {
    return shot.GetPixel32(x, shot.height() - 1 - yFromTop);
}

RunResult RunApp(const std::vector<std::string>& args, const std::string& workDir) {
    RunResult r;
    std::string logFile = workDir + "/run.log";
    std::vector<std::string> all{PF_APP_PATH};
    all.insert(all.end(), args.begin(), args.end());
    std::vector<char*> argv;
    for (auto& a : all) argv.push_back(a.data());
    argv.push_back(nullptr);

    posix_spawn_file_actions_t fa;
    posix_spawn_file_actions_init(&fa);
    posix_spawn_file_actions_addopen(&fa, 1, logFile.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    posix_spawn_file_actions_adddup2(&fa, 1, 2);
    pid_t pid = 0;
    int rc = posix_spawn(&pid, PF_APP_PATH, &fa, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&fa);
    if (rc != 0) return r;
    int status = 0;
    if (waitpid(pid, &status, 0) == pid && WIFEXITED(status)) r.status = WEXITSTATUS(status);
    std::ifstream in(logFile);
    std::stringstream ss;
    ss << in.rdbuf();
    r.output = ss.str();
    return r;
}

}  // namespace e2e
