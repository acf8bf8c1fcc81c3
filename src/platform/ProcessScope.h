// The process-wide state in one place: the services the backend provides
// (drawing, fonts, sound, links, the native bridge, the web), the assets and
// data folders, the log sink, the random seed and the wall clock. main(),
// every benchmark and every test install one scope; it starts from a clean
// process and leaves one behind, so nothing set for one test reaches the next.
// In Debug builds a use of that state with no scope installed stops the
// program with the name of what was used.
#pragma once

#include <cstdint>
#include <string>

#include "platform/Log.h"

namespace platform {

class AudioDevice;
class Backend;
class FontEngine;
class LinkOpener;
class NativeBridge;
class RenderDevice;
class WebClient;

class ProcessScope {
public:
    // Clean: no services, no assets folder, the default data folder, log
    // lines to stderr, randomly seeded GUIDs, the real clock, no input.
    ProcessScope();
    ~ProcessScope();  // clean again
    ProcessScope(const ProcessScope&) = delete;
    ProcessScope& operator=(const ProcessScope&) = delete;

    ProcessScope& AssetsRoot(std::string dir);
    ProcessScope& DataPath(std::string dir);
    ProcessScope& Audio(AudioDevice* device);
    ProcessScope& Fonts(FontEngine* engine);
    ProcessScope& Links(LinkOpener* opener);
    ProcessScope& Render(RenderDevice* device);
    ProcessScope& Native(NativeBridge* bridge);
    ProcessScope& Web(WebClient* client);
    // The drawing, fonts, sound, links and native bridge of a started backend.
    ProcessScope& Services(Backend& backend);
    ProcessScope& RandomSeed(std::uint64_t seed);
    ProcessScope& ClockNow(std::int64_t utcSeconds);
    ProcessScope& LogSink(Log::Sink sink);
    // Drops the services only (folders and the rest stay), for when the
    // services go before the objects that use them.
    ProcessScope& NoServices();

    static bool Active();
    // Debug builds: stops the program, naming `what`, when no scope is installed.
    static void Require(const char* what) {
#ifndef NDEBUG
        if (!Active()) Missing(what);
#else
        (void)what;
#endif
    }

private:
    [[noreturn]] static void Missing(const char* what);
    static void Clean();
};

}  // namespace platform
