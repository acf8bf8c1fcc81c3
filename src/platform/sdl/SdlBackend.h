// The windowed backend (SDL2), and the only code besides its siblings in this
// folder that touches SDL; this header itself includes none of it.
// Checklist: Start (a resizable portrait window "Puddlefern Colouring" of
// options.width x options.height, a hardware renderer or else the software
// one, the font, the sound device or silent output), BeginFrame (events:
// mouse as finger 0, touch-screen fingers from id 10 up, wheel and touchpad
// pinch as fingers 1 and 2 around the cursor, Escape/Back, resize ->
// SetScreenSize in drawable pixels, minimise/restore -> SetPaused; false once
// the window is closed, lost to an X error, or after options.frames frames;
// a broken X connection runs the end of the run and exits 0, X11DisplayWatch.h), FrameDelta (real time, at most 0.1 s),
// EndFrame (sleeps to ~60 frames a second, 10 while minimised), services: SdlRenderDevice, SdlFontEngine, SdlAudioDevice
// (the mixer and its silent fallback follow real time, so Audio().Advance does nothing), DesktopLinkOpener.
#pragma once

#include <memory>

#include "platform/Backend.h"

namespace platform {

class SdlBackend : public Backend {
public:
    SdlBackend();
    ~SdlBackend() override;
    SdlBackend(const SdlBackend&) = delete;
    SdlBackend& operator=(const SdlBackend&) = delete;

    // False (and a log line) when there is no display or no renderer at all.
    bool Start(const BackendOptions& options) override;
    bool BeginFrame(Runtime& runtime) override;
    float FrameDelta() override;
    void EndFrame(Runtime& runtime) override;

    RenderDevice& Renderer() override;
    FontEngine& Fonts() override;
    AudioDevice& Audio() override;
    LinkOpener& Links() override;
    NativeBridge& Native() override;

private:
    struct Impl;
    std::unique_ptr<Impl> m;
};

std::unique_ptr<Backend> MakeSdlBackend();

}  // namespace platform
