// An X server of its own (Xvfb) on a free display number, for whatever needs
// a real window: started in the constructor (display stays empty when it
// does not come up within ten seconds; its output goes to `dir`/xvfb.log),
// ended by Kill or the destructor.
#pragma once

#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <fstream>
#include <sstream>
#include <string>
#include <thread>

namespace testsupport {

class XvfbServer {
public:
    explicit XvfbServer(const std::string& dir) {
        const std::string fdFile = dir + "/display";
        // -displayfd picks a free number and writes it once the server listens.
        const std::string cmd =
            "exec Xvfb -displayfd 3 -screen 0 1280x1024x24 -nolisten tcp 3>" + fdFile + " >" + dir + "/xvfb.log 2>&1";
        const char* argv[] = {"sh", "-c", cmd.c_str(), nullptr};
        if (posix_spawnp(&m_pid, "sh", nullptr, nullptr, const_cast<char**>(argv), environ) != 0) m_pid = -1;
        for (int i = 0; i < 200 && m_pid > 0; ++i) {
            std::ifstream in(fdFile);
            std::stringstream text;
            text << in.rdbuf();
            std::string number = text.str();
            if (!number.empty() && number.back() == '\n') {
                number.pop_back();
                m_display = ":" + number;
                return;
            }
            std::this_thread::sleep_for(std::chrono::milliseconds(50));
        }
    }
    XvfbServer(const XvfbServer&) = delete;
    XvfbServer& operator=(const XvfbServer&) = delete;
    ~XvfbServer() { Kill(); }

    // ":N", or empty when the server did not start.
    const std::string& display() const { return m_display; }
    void Kill() {
        if (m_pid > 0) {
            kill(m_pid, SIGTERM);
            waitpid(m_pid, nullptr, 0);
        }
        m_pid = -1;
    }

private:
    pid_t m_pid = -1;
    std::string m_display;
};

}  // namespace testsupport
