// Runs the real executable headless with a script and collects what it
// printed, for tests that check a whole run.
#pragma once

#include <string>
#include <vector>

namespace e2e {

struct RunResult {
    int status = -1;     // exit status, -1 when it could not run or was killed
    std::string output;  // stdout and stderr together
    std::vector<std::string> Lines(const std::string& prefix) const;
};

// `args` follow the program name; the run log is kept in `workDir`.
RunResult RunApp(const std::vector<std::string>& args, const std::string& workDir);

// A fresh empty folder under the system's temporary folder.
std::string TempDir(const std::string& name);

}  // namespace e2e
