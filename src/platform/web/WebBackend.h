// The backend for browsers (the Emscripten build): the software renderer
// drawn into the page's canvas, FreeType text, Web Audio sound, input from the page's touch,
// mouse and wheel events through the InputTranslator, Escape and the
// browser's back (scripts/web/pre.js) as the back key, links opened in a new
// tab, captures handed over as downloads, and the page's life: hidden pages pause, a page being left ends the run.
// The browser owns the frame loop, so the app steps one frame per animation
// frame (see src/app/WebMain.cpp); nothing here blocks.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "platform/Backend.h"
#include "platform/InputTranslator.h"

namespace platform {

class SoftwareRenderer;
class FreeTypeFontEngine;
class WebAudioDevice;

// Opens http and https links in a new tab; refuses anything else.
class WebLinkOpener : public LinkOpener {
public:
    bool Open(const std::string& url) override;
};

// "SaveScreenshot" hands the picture to the browser as a download under its
// file name (on a phone or tablet it lands among the downloads, where the
// photo app finds it). Nothing is kept in the data folder: captures would
// fill the site's storage, which holds the child's pictures.
class WebDownloadBridge : public NativeBridge {
public:
    bool CallStatic(std::string_view method, std::span<const std::string> args) override;
};

class WebBackend : public Backend {
public:
    // The canvas keeps the screen's full density up to the pixels of the
    // largest tablet screen (2732x2048); only beyond it (a desktop monitor at
    // a high zoom) is it scaled up by the browser.
    static constexpr double kMaxPixels = 2732.0 * 2048.0;

    WebBackend();
    ~WebBackend() override;

    bool Start(const BackendOptions& options) override;
    bool BeginFrame(Runtime& runtime) override;
    float FrameDelta() override { return m_delta; }
    void EndFrame(Runtime& runtime) override;

    RenderDevice& Renderer() override;
    FontEngine& Fonts() override;
    AudioDevice& Audio() override;
    LinkOpener& Links() override { return m_links; }
    NativeBridge& Native() override { return m_native; }

    // ---- from the page's event callbacks
    InputTranslator& Translator() { return m_input; }
    // The runtime the page's life is told to (pause on hide, the run's end on leave).
    void Attach(Runtime* runtime) { m_runtime = runtime; }
    // The page was hidden or shown: the pause notice, and the data folder goes to IndexedDB.
    void Hidden(bool hidden);
    // The page is about to go (beforeunload): a pause and resume, so every state
    // file is saved while the page still runs its tasks, and the data is synced.
    void SaveNow();
    // The page is being left: the run ends (every state file saved) and the data is synced.
    void Leave();
    bool Left() const { return m_leaving; }

private:
    void FitCanvas(Runtime* runtime);
    void Present();

    std::unique_ptr<SoftwareRenderer> m_renderer;
    std::unique_ptr<FreeTypeFontEngine> m_fonts;
    std::unique_ptr<WebAudioDevice> m_audio;
    WebLinkOpener m_links;
    WebDownloadBridge m_native;
    InputTranslator m_input;
    std::vector<unsigned char> m_frame;  // the last drawn frame, top row first, for the canvas
    double m_lastTime = 0;
    float m_delta = 1.0f / 60.0f;
    double m_cssW = 0, m_cssH = 0;
    double m_ratio = 0;  // the device pixel ratio the canvas was fitted at
    long long m_presentedDraws = -1;
    long long m_frames = 0;
    Runtime* m_runtime = nullptr;
    bool m_hidden = false, m_leaving = false;
};

std::unique_ptr<WebBackend> MakeWebBackend();

}  // namespace platform
