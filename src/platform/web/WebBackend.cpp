/*
 * Connects the runtime to a browser page: canvas, input events, links, downloads, picked pictures
 * and the page's life. The page's event callbacks reach the backend through g_backend, which Start
 * sets before it registers them. Pointer events gather in the InputTranslator until BeginFrame
 * measures the time step, refits the canvas and passes them on to Input, followed by the pictures
 * picked since the last frame. EndFrame compares the renderer's draw count with the last one
 * presented and copies only the changed boxes to the canvas. Hidden, SaveNow and Leave first make
 * the runtime save and then flush, in that order, so the flush covers the files just written.
 */
#include "platform/web/WebBackend.h"

#ifdef __EMSCRIPTEN__

#include <emscripten.h>
#include <emscripten/html5.h>

#include <algorithm>
#include <cmath>
#include <cstring>

#include "platform/FileDrop.h"
#include "platform/Input.h"
#include "platform/Log.h"
#include "platform/Runtime.h"
#include "platform/software/FontSource.h"
#include "platform/software/FreeTypeFontEngine.h"
#include "platform/software/SoftwareRenderer.h"
#include "platform/web/WebAudioDevice.h"

// clang-format off
// Puts the box (dx, dy, dw, dh) of the frame (top row first) on the canvas; all of it after a resize.
EM_JS(void, pf_web_present, (const unsigned char* rgba, int w, int h, int dx, int dy, int dw, int dh), {
    var canvas = Module['canvas'];
    if (canvas.width !== w || canvas.height !== h) {
        // Assigning a canvas size clears its bitmap, even where the picture itself has not
        // changed.
        canvas.width = w; canvas.height = h;
        // So the caller's box is widened to the full frame; the box alone would leave the rest of
        // the canvas blank.
        dx = 0; dy = 0; dw = w; dh = h;
    }
    if (!Module.pfContext) Module.pfContext = canvas.getContext('2d');
    var data = new Uint8ClampedArray(HEAPU8.buffer, rgba, w * h * 4);
    Module.pfContext.putImageData(new ImageData(data, w, h), 0, 0, dx, dy, dw, dh);
    if (!Module.pfFirstFrame) { Module.pfFirstFrame = performance.now(); document.title = document.title; }
});
// Does nothing until the page has set Module.pfFlush. The hook's result is dropped, so callers go
// on without waiting for it.
EM_JS(void, pf_web_flush, (), {
    if (Module.pfFlush) Module.pfFlush();
});
// With noopener the new tab gets no window.opener handle back to this page.
EM_JS(void, pf_web_open_tab, (const char* url), {
    window.open(UTF8ToString(url), '_blank', 'noopener');
});
// The slice copies the bytes out of the WebAssembly heap, so the caller may free its buffer as
// soon as this returns. The blob's address has to outlive the click, because the browser may start
// reading it later; it is released after 60 seconds.
EM_JS(void, pf_web_download, (const unsigned char* bytes, int size, const char* name), {
    var blob = new Blob([HEAPU8.slice(bytes, bytes + size)], { type: 'image/png' });
    var link = document.createElement('a');
    link.href = URL.createObjectURL(blob);
    link.download = UTF8ToString(name);
    document.body.appendChild(link);
    link.click();
    link.remove();
    Module.pfDownloads = (Module.pfDownloads || 0) + 1;
    setTimeout(function () { URL.revokeObjectURL(link.href); }, 60000);
});
// The page's picture picker: a hidden file input, made on first use; each
// file chosen is copied into the in-memory file system under /picked and
// its path queued for pf_web_take_picked.
EM_JS(void, pf_web_pick_picture, (), {
    var input = document.getElementById('pf-picture');
    if (!input) {
        // Made once and found by its id afterwards, so the change listener is added a single time
        // and one choice queues one path.
        input = document.createElement('input');
        input.type = 'file';
        input.accept = 'image/*';
        input.id = 'pf-picture';
        input.style.display = 'none';
        document.body.appendChild(input);
        input.addEventListener('change', function () {
            var file = input.files && input.files[0];
            // A file input fires no change event when the same file is chosen twice in a row;
            // clearing the value makes the second choice count. The File object was taken out
            // above and stays valid.
            input.value = '';
            if (!file) return;
            // Reading is asynchronous. The path is queued only after the file has been written, so
            // the frame loop never receives a path whose file is still on its way.
            file.arrayBuffer().then(function (buf) {
                // mkdir throws once the folder exists, which is the normal case from the second
                // picture on.
                try { FS.mkdir('/picked'); } catch (e) {}
                Module.pfPickCount = (Module.pfPickCount || 0) + 1;
                // The counter keeps two pictures of the same name apart, and other characters
                // become underscores: "my cat.png" as the third pick gives /picked/3-my_cat.png.
                var path = '/picked/' + Module.pfPickCount + '-' + file.name.replace(/[^A-Za-z0-9._-]/g, '_');
                FS.writeFile(path, new Uint8Array(buf));
                (Module.pfPicked = Module.pfPicked || []).push(path);
            }, function (err) { console.log('picture picker: cannot read ' + file.name + ': ' + err); });
        });
    }
    input.click();
});
// The next chosen file's path into `out` (room for `room` bytes); its length, or 0 when none waits.
EM_JS(int, pf_web_take_picked, (char* out, int room), {
    if (!Module.pfPicked || !Module.pfPicked.length) return 0;
    var path = Module.pfPicked.shift();
    if (lengthBytesUTF8(path) + 1 > room) return 0;
    stringToUTF8(path, out, room);
    return lengthBytesUTF8(path);
});
// clang-format on

namespace platform {

namespace {

// The callbacks are plain functions registered without user data, so they find the backend here.
// Null before Start and after the backend is destroyed.
WebBackend* g_backend = nullptr;

EM_BOOL OnMouse(int type, const EmscriptenMouseEvent* e, void*) {
    // A move event reports button 0 as well, so this drops only presses and releases of the other
    // buttons.
    if (!g_backend || e->button != 0) return EM_FALSE;
    auto x = static_cast<float>(e->targetX), y = static_cast<float>(e->targetY);
    InputTranslator& in = g_backend->Translator();
    if (type == EMSCRIPTEN_EVENT_MOUSEDOWN)
        in.MouseButton(true, x, y);
    else if (type == EMSCRIPTEN_EVENT_MOUSEUP)
        in.MouseButton(false, x, y);
    else
        in.MouseMove(x, y);
    return EM_TRUE;
}

EM_BOOL OnWheel(int, const EmscriptenWheelEvent* e, void*) {
    if (!g_backend) return EM_FALSE;
    // A wheel notch is about 100 pixels (or 3 lines); up zooms in.
    double steps = e->deltaMode == DOM_DELTA_PIXEL  ? -e->deltaY / 100.0
                   : e->deltaMode == DOM_DELTA_LINE ? -e->deltaY / 3.0
                                                    : -e->deltaY;
    g_backend->Translator().Wheel(static_cast<float>(steps), false, static_cast<float>(e->mouse.targetX),
                                  static_cast<float>(e->mouse.targetY));
    // Reporting the event as handled keeps the browser from scrolling or zooming the page with it.
    return EM_TRUE;
}

// Positions go to the translator as fractions of the canvas, not in CSS pixels as the mouse's do:
// a touch at 100 on a canvas 400 wide is passed as 0.25.
EM_BOOL OnTouch(int type, const EmscriptenTouchEvent* e, void*) {
    if (!g_backend) return EM_FALSE;
    double w = 1, h = 1;
    emscripten_get_element_css_size("#canvas", &w, &h);
    using Phase = InputTranslator::FingerPhase;
    // Touch end and touch cancel both become Up, so a finger the system takes away is released
    // too.
    Phase phase = type == EMSCRIPTEN_EVENT_TOUCHSTART  ? Phase::Down
                  : type == EMSCRIPTEN_EVENT_TOUCHMOVE ? Phase::Move
                                                       : Phase::Up;
    for (int i = 0; i < e->numTouches; ++i) {
        const EmscriptenTouchPoint& t = e->touches[i];
        // The event also lists fingers that did not change; without this test a second finger
        // going down would send Down again for the first.
        if (!t.isChanged) continue;
        g_backend->Translator().Touch(phase, t.identifier, static_cast<float>(t.targetX / std::max(w, 1.0)),
                                      static_cast<float>(t.targetY / std::max(h, 1.0)));
    }
    return EM_TRUE;  // no emulated mouse events, no scrolling, no long-press menu
}

// Hidden pages get no animation frames, so the pause is told at once.
EM_BOOL OnVisibility(int, const EmscriptenVisibilityChangeEvent* e, void*) {
    if (g_backend) g_backend->Hidden(e->hidden != 0);
    return EM_FALSE;
}

// Escape is the app's back key, as on the desktop.
EM_BOOL OnKey(int, const EmscriptenKeyboardEvent* e, void*) {
    // A held key repeats its keydown event; ignoring the repeats makes one press one step back.
    if (std::strcmp(e->key, "Escape") != 0 || e->repeat) return EM_FALSE;
    Input::PushKey(KeyCode::Escape);
    return EM_TRUE;
}

// A release may never reach the page while the window has no focus, so the translator is told at
// once. Losing focus does not pause the run; only Hidden does that.
EM_BOOL OnBlur(int, const EmscriptenFocusEvent*, void*) {
    if (g_backend) g_backend->Translator().FocusLost();
    return EM_FALSE;
}

}  // namespace

bool WebLinkOpener::Open(const std::string& url) {
    if (url.rfind("http://", 0) != 0 && url.rfind("https://", 0) != 0) {
        Log::Error("open link: only http and https open in the browser: " + url);
        return false;
    }
    Log::Info("open link: " + url);
    pf_web_open_tab(url.c_str());
    return true;
}

bool WebDownloadBridge::CallStatic(std::string_view method, std::span<const std::string> args) {
    if (method != "SaveScreenshot") {
        Log::Error("native: unknown call " + std::string(method));
        return false;
    }
    if (args.size() != 2) {
        Log::Error("native: SaveScreenshot takes a picture and a file name");
        return false;
    }
    // args[0] stands for the picture and args[1] is the file name, which is used again as the name
    // of the download.
    std::optional<std::vector<std::uint8_t>> bytes = ScreenshotBytes(args[0], args[1]);
    if (!bytes) return false;
    pf_web_download(bytes->data(), static_cast<int>(bytes->size()), args[1].c_str());
    Log::Info("native: screenshot offered as the download " + args[1]);
    return true;
}

// 540x960 is only a starting size; FitCanvas replaces it as soon as the canvas has a size on the
// page.
WebBackend::WebBackend()
    : m_renderer(std::make_unique<SoftwareRenderer>(540, 960)),
      m_fonts(std::make_unique<FreeTypeFontEngine>()),
      m_audio(std::make_unique<WebAudioDevice>()) {}

// The callbacks stay registered with the page, so the pointer must be cleared for them to find
// null instead of a destroyed backend. The test spares a newer backend that has taken the pointer
// over.
WebBackend::~WebBackend() {
    if (g_backend == this) g_backend = nullptr;
}

RenderDevice& WebBackend::Renderer() { return *m_renderer; }
FontEngine& WebBackend::Fonts() { return *m_fonts; }
AudioDevice& WebBackend::Audio() { return *m_audio; }

bool WebBackend::Start(const BackendOptions& options) {
    g_backend = this;
    FileDrop::SetPicker([] { pf_web_pick_picture(); });
    m_fonts->Load(FindFontFile(options.assetsRoot));
    const char* canvas = "#canvas";
    emscripten_set_mousedown_callback(canvas, nullptr, EM_TRUE, OnMouse);
    // Release and move are watched on the whole document, so a drag that leaves the canvas can
    // still be followed and ended.
    emscripten_set_mouseup_callback(EMSCRIPTEN_EVENT_TARGET_DOCUMENT, nullptr, EM_TRUE, OnMouse);
    emscripten_set_mousemove_callback(EMSCRIPTEN_EVENT_TARGET_DOCUMENT, nullptr, EM_TRUE, OnMouse);
    emscripten_set_wheel_callback(canvas, nullptr, EM_TRUE, OnWheel);
    emscripten_set_touchstart_callback(canvas, nullptr, EM_TRUE, OnTouch);
    emscripten_set_touchmove_callback(canvas, nullptr, EM_TRUE, OnTouch);
    emscripten_set_touchend_callback(canvas, nullptr, EM_TRUE, OnTouch);
    emscripten_set_touchcancel_callback(canvas, nullptr, EM_TRUE, OnTouch);
    emscripten_set_visibilitychange_callback(nullptr, EM_FALSE, OnVisibility);
    emscripten_set_blur_callback(EMSCRIPTEN_EVENT_TARGET_WINDOW, nullptr, EM_FALSE, OnBlur);
    emscripten_set_keydown_callback(EMSCRIPTEN_EVENT_TARGET_WINDOW, nullptr, EM_TRUE, OnKey);
    // No runtime exists here yet; it gets the screen size in the first BeginFrame.
    FitCanvas(nullptr);
    // Starts the clock here, so the first frame's step does not include the time the page took to
    // load.
    m_lastTime = emscripten_get_now();
    return true;
}

void WebBackend::FitCanvas(Runtime* runtime) {
    double w = 0, h = 0;
    emscripten_get_element_css_size("#canvas", &w, &h);
    // A canvas that is not laid out has no size. The last fit stays, and the division by w * h
    // below never meets zero.
    if (w < 1 || h < 1) return;
    // A change of density alone (page zoom, a window moved to another screen) re-fits too.
    const double density = emscripten_get_device_pixel_ratio();
    if (w == m_cssW && h == m_cssH && density == m_ratio && m_frames > 0) return;
    m_cssW = w;
    m_cssH = h;
    m_ratio = density;
    // The buffer holds w * h * ratio² pixels, so the square root gives the largest ratio within
    // kMaxPixels. A 390x844 page at density 3 stays at 3; a 2560x1440 page at density 2 drops to
    // about 1.232, a buffer of 3154x1774.
    double ratio = std::min(density, std::sqrt(kMaxPixels / (w * h)));
    ratio = std::max(ratio, 0.25);
    int pw = std::max(1, static_cast<int>(std::lround(w * ratio)));
    int ph = std::max(1, static_cast<int>(std::lround(h * ratio)));
    if (pw != m_renderer->width() || ph != m_renderer->height()) m_renderer->Resize(pw, ph);
    // Mouse events come in CSS pixels while the picture is measured in buffer pixels, so the
    // translator needs both sizes after each fit.
    m_input.SetView(static_cast<float>(w), static_cast<float>(h), static_cast<float>(pw), static_cast<float>(ph));
    // No draw count is -1, so the next EndFrame presents even if nothing new was drawn.
    m_presentedDraws = -1;
    if (runtime) runtime->SetScreenSize(m_renderer->OutputSize());
}

bool WebBackend::BeginFrame(Runtime& runtime) {
    if (m_leaving) return false;
    double now = emscripten_get_now();
    // A tab in the background gets no frames; the first one back is not a long step.
    m_delta = static_cast<float>(std::clamp((now - m_lastTime) / 1000.0, 0.0, 0.1));
    // Takes the real time although the step was clamped: after 5 seconds away the run advances 0.1
    // seconds and the rest is dropped, not caught up later.
    m_lastTime = now;
    FitCanvas(&runtime);
    // FitCanvas returns early while the canvas has no size, yet the runtime must know a screen
    // size before its first frame.
    if (m_frames == 0) runtime.SetScreenSize(m_renderer->OutputSize());
    ++m_frames;
    m_input.EndOfEvents();
    for (const PointerInput& p : m_input.Take()) Input::PushPointer(p.fingerId, p.action, p.position);
    char picked[512];
    while (pf_web_take_picked(picked, sizeof picked) > 0) FileDrop::Push(picked, true);
    return true;
}

// Without a new draw the canvas simply keeps its last picture, and no pixels are copied.
void WebBackend::EndFrame(Runtime&) {
    if (m_renderer->stats().draws != m_presentedDraws) Present();
}

// The damage describes the last draw only. If draw 7 was presented and the count is now 8, its
// boxes are enough; at 9 the boxes of draw 8 are lost, so the whole frame is copied.
void WebBackend::Present() {
    // Every draw is presented in its own frame, so its damage is all that changed since the last.
    const bool whole = m_renderer->stats().draws != m_presentedDraws + 1;
    m_presentedDraws = m_renderer->stats().draws;
    const int w = m_renderer->width(), h = m_renderer->height();
    const std::size_t row = static_cast<std::size_t>(w) * 4;
    const SoftwareRenderer::PixelBox all{0, 0, w, h};
    std::span<const SoftwareRenderer::PixelBox> boxes = m_renderer->LastDamage();
    if (whole || m_frame.size() != row * static_cast<std::size_t>(h)) {
        m_frame.resize(row * static_cast<std::size_t>(h));
        boxes = {&all, 1};
    }
    for (const SoftwareRenderer::PixelBox& box : boxes) {
        // x1 and y1 lie just outside the box, so the differences are its width and height.
        const std::size_t bytes = static_cast<std::size_t>(box.x1 - box.x0) * 4;
        for (int y = box.y0; y < box.y1; ++y)  // the renderer's rows run bottom first
            std::memcpy(m_frame.data() + static_cast<std::size_t>(h - 1 - y) * row + static_cast<std::size_t>(box.x0) * 4,
                        m_renderer->Row(y) + box.x0, bytes);
        // Rows are flipped here as in the copy: in a frame 960 high, renderer rows 0 to 9 land in
        // rows 959 to 950, so the box starts at 960 - 10 = 950.
        pf_web_present(m_frame.data(), w, h, box.x0, h - box.y1, box.x1 - box.x0, box.y1 - box.y0);
    }
}

void WebBackend::Hidden(bool hidden) {
    // A repeated notice must not pause or resume the run a second time.
    if (hidden == m_hidden) return;
    m_hidden = hidden;
    if (hidden) m_input.FocusLost();
    if (m_runtime && !m_runtime->Ended()) m_runtime->SetPaused(hidden);  // the pause notice saves every state file
    if (hidden) pf_web_flush();
}

void WebBackend::SaveNow() {
    // A hidden page was already saved by its pause, and the resume below would set the run going
    // behind it.
    if (!m_runtime || m_runtime->Ended() || m_hidden) return;
    m_runtime->SetPaused(true);
    m_runtime->SetPaused(false);
    pf_web_flush();
}

void WebBackend::Leave() {
    if (m_leaving) return;
    // Set first and never cleared: BeginFrame returns false from here on, and a second call does
    // not end the run again.
    m_leaving = true;
    if (m_runtime) m_runtime->EndRun();  // the quit save, while the page can still write
    pf_web_flush();
}

std::unique_ptr<WebBackend> MakeWebBackend() { return std::make_unique<WebBackend>(); }

}  // namespace platform

#endif  // __EMSCRIPTEN__
