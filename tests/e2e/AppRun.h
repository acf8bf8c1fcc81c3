// Runs the real executable headless with a script and collects what it
// printed, for tests that check a whole run.
#pragma once

#include <string>
#include <vector>

#include "platform/Math.h"
#include "platform/Texture2D.h"

namespace e2e {

struct RunResult {
    int status = -1;     // exit status, -1 when it could not run or was killed
    std::string output;  // stdout and stderr together
    std::vector<std::string> Lines(const std::string& prefix) const;
};

// `args` follow the program name; the run log is kept in `workDir`.
RunResult RunApp(const std::vector<std::string>& args, const std::string& workDir);

// The same in two halves, for tests that act on the process while it runs.
struct RunningApp {
    int pid = -1;  // -1 when it could not be started
    std::string logFile;
};
RunningApp StartApp(const std::vector<std::string>& args, const std::string& workDir);
// Waits for the exit; a run still going after `timeoutSeconds` is killed (status -1).
RunResult FinishApp(const RunningApp& app, double timeoutSeconds = 600);

// A fresh empty folder under the system's temporary folder.
std::string TempDir(const std::string& name);
// "<dir>/data" made, with the privacy prompt already answered; returns it.
std::string NewDataDir(const std::string& dir);

// A PNG file (a screenshot, a saved picture) as a texture; a failed load fails the test.
platform::Texture2D LoadPng(const std::string& path);
// A screenshot pixel by window coordinates, counted from the top-left as in the script.
platform::Color32 PixelFromTop(const platform::Texture2D& shot, int x, int yFromTop);
// The red of the palette's first swatch, as the screenshots show it.
inline bool IsRed(platform::Color32 c) { return c.r > 200 && c.g < 90 && c.b < 90; }

}  // namespace e2e
