/*
 * Runs the frame loop against an in-memory surface, with input taken from a script or with none.
 * Start resets the counters and flags of a run, then BeginFrame decides before each frame whether
 * the run goes on and feeds in that frame's input. A screenshot asked for by a script step waits
 * in a member until EndFrame, because the frame it should show has not been drawn when the step is
 * read.
 */
#include "platform/headless/HeadlessBackend.h"

#include <cstring>

#include "platform/Files.h"
#include "platform/Input.h"
#include "platform/Log.h"
#include "platform/Runtime.h"
#include "platform/Texture2D.h"
#include "platform/software/FontSource.h"
#include "platform/software/FreeTypeFontEngine.h"
#include "platform/headless/InputScript.h"
#include "platform/software/SimulatedAudio.h"
#include "platform/software/SoftwareRenderer.h"

namespace platform {

bool RecordingLinkOpener::Open(const std::string& url) {
    Log::Info("open link: " + url);
    m_opened.push_back(url);
    return true;
}

HeadlessBackend::HeadlessBackend()
    : m_renderer(std::make_unique<SoftwareRenderer>(540, 960)),
      m_fonts(std::make_unique<FreeTypeFontEngine>()),
      m_audio(std::make_unique<SimulatedAudio>()) {}

// Defined here because the header only forward-declares the types its unique_ptr members must
// delete.
HeadlessBackend::~HeadlessBackend() = default;

RenderDevice& HeadlessBackend::Renderer() { return *m_renderer; }
FontEngine& HeadlessBackend::Fonts() { return *m_fonts; }
AudioDevice& HeadlessBackend::Audio() { return *m_audio; }

bool HeadlessBackend::Start(const BackendOptions& options) {
    m_options = options;
    m_renderer->Resize(options.width, options.height);
    m_fonts->Load(FindFontFile(options.assetsRoot));  // without a font texts stay empty; the run goes on
    m_frames = 0;
    m_scriptEnded = false;
    m_finished = false;
    m_script.reset();
    if (!options.scriptFile.empty()) {
        m_script = std::make_unique<InputScript>();
        // Comes after Resize, so the script is given the height this run starts with.
        if (!m_script->Load(options.scriptFile, static_cast<float>(m_renderer->height()))) return false;
    }
    // An explicit count wins even with a script, and 0 ends the run before its first frame.
    // Otherwise -1 lets the script decide the end, and a run without one gets the default.
    m_frameLimit = options.frames >= 0 ? options.frames : m_script ? -1 : kDefaultFrames;
    return true;
}

bool HeadlessBackend::BeginFrame(Runtime& runtime) {
    if (m_finished) return false;
    // m_frames counts frames already begun: with a limit of 60, the 61st call sees 60 >= 60 and
    // ends the run.
    bool done = m_frameLimit >= 0 && m_frames >= m_frameLimit;
    if (!done && m_script && m_script->Finished()) {
        // The first call that finds the script finished only sets the flag and still runs a frame,
        // without script input; the next call ends the run.
        done = m_scriptEnded;  // the frame after the last step has run
        m_scriptEnded = true;
    }
    if (done) {
        // Makes later calls return at the top, so the final screenshot is written once.
        m_finished = true;
        if (!m_options.screenshotFile.empty()) WriteScreenshot(m_options.screenshotFile);
        return false;
    }
    if (m_frames == 0) runtime.SetScreenSize(m_renderer->OutputSize());
    ++m_frames;
    m_pendingScreenshot.clear();
    if (m_script && !m_scriptEnded) {
        ScriptFrame f = m_script->NextFrame();
        // A step without a positive width and height leaves the surface alone, as does one naming
        // the current size.
        if (f.resize.x > 0 && f.resize.y > 0 && !(f.resize == m_renderer->OutputSize())) {
            m_renderer->Resize(static_cast<int>(f.resize.x), static_cast<int>(f.resize.y));
            runtime.SetScreenSize(m_renderer->OutputSize());
        }
        for (const auto& p : f.pointers) Input::PushPointer(p.fingerId, p.action, p.position);
        for (const KeyPress& k : f.keys) Input::PushKey(k.key, k.mods);
        m_pendingScreenshot = std::move(f.screenshot);
    }
    return true;
}

void HeadlessBackend::EndFrame(Runtime&) {
    if (!m_pendingScreenshot.empty()) WriteScreenshot(m_pendingScreenshot);
    m_pendingScreenshot.clear();
}

bool HeadlessBackend::WriteScreenshot(const std::string& file) {
    int w = 0, h = 0;
    std::vector<std::uint8_t> pixels = m_renderer->ReadPixels(w, h);
    Texture2D image(w, h, TextureFormat::RGBA32);
    // The smaller of the two sizes keeps the copy inside both buffers.
    std::memcpy(image.RawData(), pixels.data(), std::min(pixels.size(), image.RawSize()));
    std::vector<std::uint8_t> png = image.EncodeToPNG();
    if (png.empty() || !Files::WriteAllBytes(file, png)) {
        Log::Error("screenshot: cannot write " + file);
        return false;
    }
    Log::Info("screenshot: " + file);
    return true;
}

std::unique_ptr<Backend> MakeHeadlessBackend() { return std::make_unique<HeadlessBackend>(); }

}  // namespace platform
