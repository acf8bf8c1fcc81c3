// A backend is the outside world of one run: a window or an offscreen
// surface, fonts, sound output, link opening and the source of input. The
// app drives it around each Runtime::Step:
//
//     backend.Start(options);              // false: logged, the app exits 1
//     while (backend.BeginFrame(runtime))  // input pushed into Input, screen size and pause reported
//         { runtime.Step(backend.FrameDelta()); backend.EndFrame(runtime); }
//
// Checklist for a backend: Start, BeginFrame (push pointers with Input::PushPointer in
// screen pixels with origin bottom-left, keys, runtime.SetScreenSize on resize,
// runtime.SetPaused on minimise/restore), FrameDelta, the five services, EndFrame
// (pacing, screenshots).
#pragma once

#include <string>

#include "platform/AudioDevice.h"
#include "platform/FontEngine.h"
#include "platform/LinkOpener.h"
#include "platform/NativeBridge.h"
#include "platform/RenderDevice.h"

namespace platform {

class Runtime;

struct BackendOptions {
    int width = 540;  // window or surface size in pixels
    int height = 960;
    std::string assetsRoot;
    std::string scriptFile;      // headless: the input script
    std::string screenshotFile;  // headless: written when the run ends
    long long frames = -1;       // stop after this many frames (-1: no limit), in a window too
};

class Backend {
public:
    virtual ~Backend() = default;
    virtual bool Start(const BackendOptions& options) = 0;
    // False when the run should end (window closed, script and frames done).
    virtual bool BeginFrame(Runtime& runtime) = 0;
    virtual float FrameDelta() = 0;
    virtual void EndFrame(Runtime& runtime) = 0;

    virtual RenderDevice& Renderer() = 0;
    virtual FontEngine& Fonts() = 0;
    virtual AudioDevice& Audio() = 0;
    virtual LinkOpener& Links() = 0;
    virtual NativeBridge& Native() = 0;
};

}  // namespace platform
