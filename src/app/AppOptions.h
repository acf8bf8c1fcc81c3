// The command line of puddlefern-colouring.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace app {

struct AppOptions {
    std::string assetsDir;  // empty: the built-in default
    std::string dataDir;    // empty: the persistent data folder's default
    int width = 540;
    int height = 960;
    bool headless = false;
    long long frames = -1;
    std::string script;
    std::string screenshot;
    std::string scene;          // empty: the first scene of the build list
    int picture = 0;            // 0-based picture the colouring screen opens when none was chosen
    bool pictureGiven = false;  // bounded by the book's picture count once it is known
    // Picture files to add to "My pictures" (each shown in the level select for its detail to be chosen).
    std::vector<std::string> imports;
    bool help = false;
    // Every random draw of the run comes from this seed; none: unpredictable, as always.
    std::optional<std::uint64_t> seed;
};

// Null, with `error` set, for an unknown option or a bad value.
std::optional<AppOptions> ParseOptions(const std::vector<std::string>& args, std::string& error);
const char* Usage();

}  // namespace app
