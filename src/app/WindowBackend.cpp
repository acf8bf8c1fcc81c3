/*
 * Finds the running executable through /proc, tries two paths for the module in order and returns
 * what the factory in the first usable one makes, logging the last recorded reason when neither
 * serves.
 */
#ifndef __EMSCRIPTEN__
#include "WindowBackend.h"

#include <dlfcn.h>

#include <filesystem>
#include <string>
#include <vector>

#include "platform/Log.h"

namespace app {

namespace {
constexpr const char* kModule = "puddlefern-colouring-sdl.so";
constexpr const char* kEntry = "pf_make_sdl_backend";  // platform::Backend* (), defined in platform/sdl/SdlBackend.cpp
}  // namespace

std::unique_ptr<platform::Backend> MakeWindowBackend() {
    std::error_code ec;
    const std::filesystem::path exe = std::filesystem::read_symlink("/proc/self/exe", ec);
    if (ec) {
        platform::Log::Error("the window backend: cannot find the program's own folder");
        return nullptr;
    }
    // A build tree keeps the module beside the program; an installed app in its library folder.
    const std::filesystem::path places[] = {exe.parent_path() / kModule,
                                            exe.parent_path() / PF_WINDOW_MODULE_FROM_BIN / kModule};
    // Logged as it stands only when neither path is a regular file; a failed load or symbol lookup
    // overwrites it.
    std::string why = std::string("no ") + kModule + " beside the program or in " +
                      (exe.parent_path() / PF_WINDOW_MODULE_FROM_BIN).lexically_normal().string();
    for (const std::filesystem::path& place : places) {
        if (!std::filesystem::is_regular_file(place, ec)) continue;
        // RTLD_NOW makes an unresolved symbol fail here, where the next place can still be tried,
        // not at a later call. The backend's code lives in the module, so closing it would leave
        // the returned object without its methods.
        void* module = dlopen(place.c_str(), RTLD_NOW | RTLD_LOCAL);  // kept open for the whole run
        if (!module) {
            const char* error = dlerror();
            why = error ? error : "cannot open " + place.string();
            continue;
        }
        using Make = platform::Backend* (*)();
        auto make = reinterpret_cast<Make>(dlsym(module, kEntry));
        if (!make) {
            why = place.string() + " has no " + kEntry;
            continue;
        }
        return std::unique_ptr<platform::Backend>(make());
    }
    platform::Log::Error("the window backend: " + why);
    return nullptr;
}

}  // namespace app
#endif
