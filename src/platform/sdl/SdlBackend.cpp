#include "platform/sdl/SdlBackend.h"

#include <SDL.h>

#include <algorithm>
#include <cstdint>

#include "platform/DesktopLinkOpener.h"
#include "platform/FileDrop.h"
#include "platform/Input.h"
#include "platform/InputTranslator.h"
#include "platform/Log.h"
#include "platform/Runtime.h"
#include "platform/software/FontSource.h"
#include "platform/sdl/SdlAudioDevice.h"
#include "platform/sdl/SdlFontEngine.h"
#include "platform/sdl/SdlRenderDevice.h"
#include "platform/sdl/X11DisplayWatch.h"

namespace platform {

namespace {
// Ctrl, or Command on a Mac, and Shift, as KeyMods bits.
int Mods(Uint16 held) {
    return ((held & (KMOD_CTRL | KMOD_GUI)) ? kCtrl : kNoMods) | ((held & KMOD_SHIFT) ? kShift : kNoMods);
}
}  // namespace

struct SdlBackend::Impl {
    SDL_Window* window = nullptr;
    SDL_Renderer* renderer = nullptr;
    bool videoStarted = false;
    SdlRenderDevice render;
    SdlFontEngine fonts;
    SdlAudioDevice audio;
    DesktopLinkOpener links;
    ScreenshotFolderBridge native{DesktopCaptureFolder};

    bool quit = false;
    Runtime* runtime = nullptr;  // the one the frames are for, told when the display is lost
    long long frameLimit = -1;   // options.frames
    long long framesRun = 0;
    bool minimised = false;
    // What the runtime was last told; it differs from minimised only until BeginFrame passes the
    // change on.
    bool paused = false;
    bool firstFrame = true;
    bool sizeChanged = false;
    InputTranslator input;  // SDL's mouse, wheel, gestures and touches become our fingers

    // Performance counter ticks per second; lastBegin and nextFrame are in these ticks, and
    // nextFrame 0 means no schedule yet.
    Uint64 frequency = 1;
    Uint64 lastBegin = 0;
    Uint64 nextFrame = 0;
    float delta = 1.0f / 60.0f;

    ~Impl() {
        X11DisplayWatch::SetLastWords({});
        audio.Close();
        fonts.Close();
        render.DropTextures();
        // A window lost from outside is left as it is: taking it down talks to
        // the display about a window that is gone, and SDL has put Xlib's own
        // error handler back by then, which ends the process with status 1.
        if (X11DisplayWatch::WindowLost()) return;
        if (renderer) SDL_DestroyRenderer(renderer);
        if (window) SDL_DestroyWindow(window);
        if (videoStarted) SDL_Quit();
    }

    // The translator works in window units and pixels of the drawing surface.
    void UpdateView() {
        // On a high-density screen the two sizes differ: a 400x800 window may have 800x1600
        // pixels.
        int ww = 1, wh = 1, dw = 1, dh = 1;
        SDL_GetWindowSize(window, &ww, &wh);
        SDL_GetRendererOutputSize(renderer, &dw, &dh);
        input.SetView(static_cast<float>(ww), static_cast<float>(wh), static_cast<float>(dw), static_cast<float>(dh));
    }

    Vector2 Cursor() const {
        int x = 0, y = 0;
        SDL_GetMouseState(&x, &y);
        return {static_cast<float>(x), static_cast<float>(y)};
    }

    void Touch(const SDL_TouchFingerEvent& e) {
        // Only a touch screen's fingers are fingers on the screen; a touchpad's
        // are relative to the pad and reach us as mouse moves and gestures.
        if (SDL_GetTouchDeviceType(e.touchId) != SDL_TOUCH_DEVICE_DIRECT) return;
        using Phase = InputTranslator::FingerPhase;
        const Phase phase = e.type == SDL_FINGERDOWN ? Phase::Down : e.type == SDL_FINGERUP ? Phase::Up : Phase::Move;
        // SDL gives touch positions as fractions of the window, unlike the mouse's window units.
        input.Touch(phase, static_cast<std::int64_t>(e.fingerId), e.x, e.y);
    }

    void Handle(const SDL_Event& e) {
        switch (e.type) {
            case SDL_QUIT: quit = true; break;
            case SDL_DROPFILE:
                if (e.drop.file) {
                    FileDrop::Push(e.drop.file);
                    SDL_free(e.drop.file);
                }
                break;
            case SDL_WINDOWEVENT:
                switch (e.window.event) {
                    case SDL_WINDOWEVENT_SIZE_CHANGED:
                        sizeChanged = true;
                        UpdateView();
                        break;
                    case SDL_WINDOWEVENT_MINIMIZED:
                    case SDL_WINDOWEVENT_HIDDEN: minimised = true; break;
                    case SDL_WINDOWEVENT_RESTORED:
                    case SDL_WINDOWEVENT_MAXIMIZED:
                    case SDL_WINDOWEVENT_SHOWN:
                        minimised = false;
                        render.Redisplay();
                        break;
                    case SDL_WINDOWEVENT_EXPOSED: render.Redisplay(); break;
                    case SDL_WINDOWEVENT_FOCUS_LOST: input.FocusLost(); break;
                    default: break;
                }
                break;
            case SDL_MOUSEBUTTONDOWN:
            case SDL_MOUSEBUTTONUP:
                if (e.button.which == SDL_TOUCH_MOUSEID || e.button.button != SDL_BUTTON_LEFT) break;
                input.MouseButton(e.type == SDL_MOUSEBUTTONDOWN, static_cast<float>(e.button.x),
                                  static_cast<float>(e.button.y));
                break;
            case SDL_MOUSEMOTION:
                if (e.motion.which == SDL_TOUCH_MOUSEID) break;
                input.MouseMove(static_cast<float>(e.motion.x), static_cast<float>(e.motion.y));
                break;
            case SDL_MOUSEWHEEL: {
                if (e.wheel.which == SDL_TOUCH_MOUSEID) break;
                const Vector2 at = Cursor();
                input.Wheel(e.wheel.preciseY, e.wheel.direction == SDL_MOUSEWHEEL_FLIPPED, at.x, at.y);
                break;
            }
            case SDL_MULTIGESTURE:
                if (SDL_GetTouchDeviceType(e.mgesture.touchId) != SDL_TOUCH_DEVICE_DIRECT) {
                    const Vector2 at = Cursor();
                    input.TouchpadPinch(e.mgesture.dDist, at.x, at.y);
                }
                break;
            case SDL_FINGERDOWN:
            case SDL_FINGERMOTION:
            case SDL_FINGERUP: Touch(e.tfinger); break;
            case SDL_KEYDOWN:
                if (e.key.repeat) break;
                switch (e.key.keysym.sym) {
                    case SDLK_ESCAPE:
                    case SDLK_AC_BACK: Input::PushKey(KeyCode::Escape); break;
                    case SDLK_SPACE: Input::PushKey(KeyCode::Space); break;
                    case SDLK_RETURN:
                    case SDLK_KP_ENTER: Input::PushKey(KeyCode::Return); break;
                    case SDLK_s: Input::PushKey(KeyCode::S, Mods(e.key.keysym.mod)); break;
                    case SDLK_b: Input::PushKey(KeyCode::B, Mods(e.key.keysym.mod)); break;
                    case SDLK_e: Input::PushKey(KeyCode::E, Mods(e.key.keysym.mod)); break;
                    case SDLK_f: Input::PushKey(KeyCode::F, Mods(e.key.keysym.mod)); break;
                    case SDLK_y: Input::PushKey(KeyCode::Y, Mods(e.key.keysym.mod)); break;
                    case SDLK_z: Input::PushKey(KeyCode::Z, Mods(e.key.keysym.mod)); break;
                    default: break;
                }
                break;
            case SDL_RENDER_DEVICE_RESET:
                render.DropTextures();  // everything is uploaded again with the next frame
                sizeChanged = true;
                break;
            case SDL_RENDER_TARGETS_RESET: render.Redisplay(); break;
            default: break;
        }
    }
};

SdlBackend::SdlBackend() : m(std::make_unique<Impl>()) {}
// Defined here because destroying the unique_ptr needs the complete Impl.
SdlBackend::~SdlBackend() = default;

RenderDevice& SdlBackend::Renderer() { return m->render; }
FontEngine& SdlBackend::Fonts() { return m->fonts; }
AudioDevice& SdlBackend::Audio() { return m->audio; }
LinkOpener& SdlBackend::Links() { return m->links; }
NativeBridge& SdlBackend::Native() { return m->native; }
float SdlBackend::FrameDelta() { return m->delta; }

bool SdlBackend::Start(const BackendOptions& options) {
    // Touches stay touches and the mouse stays the mouse; SDL would otherwise copy one into the other.
    SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
    SDL_SetHint(SDL_HINT_MOUSE_TOUCH_EVENTS, "0");
    SDL_SetHint(SDL_HINT_VIDEO_ALLOW_SCREENSAVER, "1");
    // SIGINT and SIGTERM are the runtime's (Runtime::InstallQuitSignals): both end the run through its frame loop.
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    if (SDL_Init(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0) {
        Log::Error(std::string("window: cannot start video (no display?): ") + SDL_GetError());
        return false;
    }
    m->videoStarted = true;
    const int w = std::clamp(options.width, 64, 8192), h = std::clamp(options.height, 64, 8192);
    m->window = SDL_CreateWindow("Puddlefern Colouring", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, w, h,
                                 SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
    if (!m->window) {
        Log::Error(std::string("window: cannot open a window: ") + SDL_GetError());
        return false;
    }
    m->renderer = SDL_CreateRenderer(m->window, -1, SDL_RENDERER_ACCELERATED);
    if (!m->renderer) {
        Log::Info(std::string("window: no hardware renderer (") + SDL_GetError() + "), drawing in software");
        m->renderer = SDL_CreateRenderer(m->window, -1, SDL_RENDERER_SOFTWARE);
    }
    if (!m->renderer) {
        Log::Error(std::string("window: no renderer: ") + SDL_GetError());
        return false;
    }
    SDL_RendererInfo info{};
    SDL_GetRendererInfo(m->renderer, &info);
    m->render.Attach(m->renderer);
    Vector2 size = m->render.OutputSize();
    Log::Info("window: " + std::to_string(static_cast<int>(size.x)) + "x" + std::to_string(static_cast<int>(size.y)) +
              " pixels, renderer " + (info.name ? info.name : "?"));
    // A window destroyed from outside or a lost X connection end the run with its saves, not exit(1).
    X11DisplayWatch::Reset();
    X11DisplayWatch::SetLastWords([impl = m.get()] {
        if (impl->runtime) impl->runtime->EndRun();
    });
    X11DisplayWatch::Install();
    m->fonts.Load(FindFontFile(options.assetsRoot));  // without a font texts stay empty; the app goes on
    m->audio.Open();
    m->frequency = std::max<Uint64>(1, SDL_GetPerformanceFrequency());
    m->firstFrame = true;
    m->quit = false;
    m->frameLimit = options.frames;
    m->framesRun = 0;
    return true;
}

bool SdlBackend::BeginFrame(Runtime& runtime) {
    Impl& s = *m;
    s.runtime = &runtime;
    if (!s.window || X11DisplayWatch::WindowLost()) return false;
    const Uint64 now = SDL_GetPerformanceCounter();
    s.delta = s.firstFrame ? 1.0f / 60.0f
                           : std::clamp(static_cast<float>(now - s.lastBegin) / static_cast<float>(s.frequency), 0.0f, 0.1f);
    s.lastBegin = now;

    s.UpdateView();
    SDL_Event e;
    while (SDL_PollEvent(&e)) s.Handle(e);
    if (s.quit) return false;
    if (s.frameLimit >= 0 && s.framesRun >= s.frameLimit) return false;
    ++s.framesRun;
    s.input.EndOfEvents();
    for (const PointerInput& p : s.input.Take()) Input::PushPointer(p.fingerId, p.action, p.position);

    if (s.firstFrame || s.sizeChanged) runtime.SetScreenSize(s.render.OutputSize());
    s.sizeChanged = false;
    if (s.minimised != s.paused) {
        s.paused = s.minimised;
        runtime.SetPaused(s.paused);
    }
    s.firstFrame = false;
    return true;
}

void SdlBackend::EndFrame(Runtime&) {
    Impl& s = *m;
    // Sleep until the next frame is due. The UI draws only when something changed,
    // so an idle frame is a few event polls and this sleep.
    const Uint64 period = s.frequency / (s.minimised ? 10 : 60);
    Uint64 now = SDL_GetPerformanceCounter();
    // A frame up to one period late keeps the old schedule and shortens the next sleep to catch
    // up. Beyond that the schedule restarts from now, so that a long stall is not followed by a
    // burst of frames without sleep.
    if (s.nextFrame == 0 || now > s.nextFrame + period) s.nextFrame = now;  // first frame, or fell behind
    s.nextFrame += period;
    if (s.nextFrame > now) {
        // At 10,000,000 ticks a second, with a frame due at 1,000,000 and now at 1,050,000,
        // nextFrame becomes 1,166,666; the 116,666 ticks left are 11.67 ms and the sleep is 11 ms.
        // The rounding does not add up over frames, because nextFrame advances in ticks.
        Uint64 ms = (s.nextFrame - now) * 1000 / s.frequency;
        if (ms > 0) SDL_Delay(static_cast<Uint32>(ms));
    }
}

std::unique_ptr<Backend> MakeSdlBackend() { return std::make_unique<SdlBackend>(); }

}  // namespace platform

// The entry point of the module the app opens for a window (src/app/WindowBackend.h).
extern "C" __attribute__((visibility("default"))) platform::Backend* pf_make_sdl_backend() {
    return new platform::SdlBackend();
}
