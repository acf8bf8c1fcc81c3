#include "platform/sdl/X11DisplayWatch.h"

#include <SDL.h>
#include <X11/Xlib.h>
#include <dlfcn.h>
#include <unistd.h>

#include <cstring>
#include <string>

#include "platform/Log.h"

namespace platform {

namespace {

bool g_lost = false;
bool g_ending = false;

std::function<void()>& LastWords() {
    static std::function<void()> words;
    return words;
}

int HandleError(Display*, XErrorEvent* e) {
    X11DisplayWatch::OnProtocolError(e ? e->error_code : 0);
    return 0;  // carry on; the frame loop ends the run at its next frame
}

int HandleIoError(Display*) { X11DisplayWatch::OnConnectionLost(); }

}  // namespace

void X11DisplayWatch::Install() {
    const char* driver = SDL_GetCurrentVideoDriver();
    if (!driver || std::strcmp(driver, "x11") != 0) return;
    // SDL loaded Xlib itself; its handlers are process-wide, so no display is needed.
    void* xlib = dlopen("libX11.so.6", RTLD_NOW | RTLD_NOLOAD);
    if (!xlib) return;
    using SetError = XErrorHandler (*)(XErrorHandler);
    using SetIoError = XIOErrorHandler (*)(XIOErrorHandler);
    auto setError = reinterpret_cast<SetError>(dlsym(xlib, "XSetErrorHandler"));
    auto setIoError = reinterpret_cast<SetIoError>(dlsym(xlib, "XSetIOErrorHandler"));
    if (setError) setError(HandleError);
    if (setIoError) setIoError(HandleIoError);
    dlclose(xlib);  // still loaded by SDL
}

void X11DisplayWatch::OnProtocolError(int errorCode) {
    if (g_lost) return;
    g_lost = true;
    Log::Error("window: X error " + std::to_string(errorCode) +
               " (the window was closed or broken from outside); the run ends and everything is saved");
}

void X11DisplayWatch::OnConnectionLost() {
    // A second loss while the last words run (they must not touch the display) ends at once.
    if (!g_ending) {
        g_ending = true;
        Log::Error("window: the connection to the display is lost; everything is saved and the app ends");
        if (auto& words = LastWords()) words();
    }
    _exit(0);  // not exit(): nothing else may talk to the broken display
}

bool X11DisplayWatch::WindowLost() { return g_lost; }

void X11DisplayWatch::SetLastWords(std::function<void()> lastWords) { LastWords() = std::move(lastWords); }

void X11DisplayWatch::Reset() {
    g_lost = false;
    g_ending = false;
}

}  // namespace platform
