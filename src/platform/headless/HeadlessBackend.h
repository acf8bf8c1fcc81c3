// The backend for tests and scripted runs: no window, no sound card, no
// display. Checklist: Start (surface size, font, script), BeginFrame (screen
// size on the first frame, the script's input for this frame; false once the
// script has played and one more frame was drawn, or after options.frames
// frames; without a script options.frames, default 60), FrameDelta (always
// 1/60 s), EndFrame (writes the script's screenshots; when the run ends,
// options.screenshotFile), services: SoftwareRenderer, FreeTypeFontEngine,
// SimulatedAudio (its clock moves only by the Audio().Advance(dt) the frame
// loop calls once a frame) and a link opener that only logs "open link: <url>" and a native bridge that keeps
// screenshots in "<data folder>/captures/".
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "platform/Backend.h"

namespace platform {

class SoftwareRenderer;
class FreeTypeFontEngine;
class SimulatedAudio;
class InputScript;

// Records links instead of opening them.
class RecordingLinkOpener : public LinkOpener {
public:
    bool Open(const std::string& url) override;
    const std::vector<std::string>& Opened() const { return m_opened; }

private:
    std::vector<std::string> m_opened;
};

class HeadlessBackend : public Backend {
public:
    static constexpr float kFrameTime = 1.0f / 60.0f;
    static constexpr long long kDefaultFrames = 60;

    HeadlessBackend();
    ~HeadlessBackend() override;

    // False (and a log line) when the script file cannot be read or is not a list of steps.
    bool Start(const BackendOptions& options) override;
    bool BeginFrame(Runtime& runtime) override;
    float FrameDelta() override { return kFrameTime; }
    void EndFrame(Runtime& runtime) override;

    RenderDevice& Renderer() override;
    FontEngine& Fonts() override;
    AudioDevice& Audio() override;
    LinkOpener& Links() override { return m_links; }
    NativeBridge& Native() override { return m_native; }

    SoftwareRenderer& Software() { return *m_renderer; }
    long long FramesRun() const { return m_frames; }
    // Writes the last drawn frame as a PNG; false (and a log line) on failure.
    bool WriteScreenshot(const std::string& file);

private:
    BackendOptions m_options;
    std::unique_ptr<SoftwareRenderer> m_renderer;
    std::unique_ptr<FreeTypeFontEngine> m_fonts;
    std::unique_ptr<SimulatedAudio> m_audio;
    std::unique_ptr<InputScript> m_script;
    RecordingLinkOpener m_links;
    ScreenshotFolderBridge m_native{HeadlessCaptureFolder};
    long long m_frames = 0;  // frames begun
    long long m_frameLimit = 0;
    bool m_scriptEnded = false;  // the script has played and the frame after it has begun
    bool m_finished = false;
    std::string m_pendingScreenshot;
};

std::unique_ptr<Backend> MakeHeadlessBackend();

}  // namespace platform
