// When the X display goes away under the window. Xlib's own answer to an X
// error (a window destroyed by another program: BadWindow) or to a broken
// connection (the desktop session ended: "XIO: fatal IO error") is to end
// the process at once with status 1, losing what was not saved. Here an X
// error makes the run end at the next frame, as a closed window does (every
// state file and the picture saved, status 0); a broken connection, from
// which Xlib never returns, runs the last words (the quit save) and then
// ends the process with status 0. Either way one log line says why.
#pragma once

#include <functional>

struct SDL_Window;

namespace platform {

class X11DisplayWatch {
public:
    // Takes over Xlib's error handlers when SDL drives an X11 window; does
    // nothing on any other video driver.
    static void Install();
    // An X error (what the handler sees): logged once; WindowLost() from now on.
    static void OnProtocolError(int errorCode);
    // The connection to the display broke: logs, runs the last words, exits.
    [[noreturn]] static void OnConnectionLost();
    static bool WindowLost();
    // What runs before the process ends on a broken connection (the backend:
    // the end of the run, with every save).
    static void SetLastWords(std::function<void()> lastWords);
    // Forgets a loss (a new window).
    static void Reset();
};

}  // namespace platform
