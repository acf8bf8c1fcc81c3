#include "platform/DesktopLinkOpener.h"

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>  // environ

#include <cerrno>
#include <cstring>
#include <thread>
#include <utility>

#include "platform/Log.h"

namespace platform {

DesktopLinkOpener::DesktopLinkOpener(std::string program) : m_program(std::move(program)) {}

bool DesktopLinkOpener::Open(const std::string& url) {
    if (!IsAllowed(url)) {
        // OpenURL checks first; this guards direct callers.
        Log::Error("link refused by the desktop opener");
        return false;
    }
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, 0, "/dev/null", O_RDONLY, 0);
    std::string program = m_program;
    std::string link = url;
    char* argv[] = {program.data(), link.data(), nullptr};
    pid_t pid = 0;
    int rc = posix_spawnp(&pid, program.c_str(), &actions, nullptr, argv, environ);
    posix_spawn_file_actions_destroy(&actions);
    if (rc != 0) {
        Log::Error("cannot start " + m_program + ": " + std::strerror(rc));
        return false;
    }
    Log::Info("open link: " + url);
    // The opener may run for as long as the browser it starts; reap it whenever it ends.
    std::thread([pid] {
        int status = 0;
        while (waitpid(pid, &status, 0) < 0 && errno == EINTR) {
        }
    }).detach();
    return true;
}

}  // namespace platform
