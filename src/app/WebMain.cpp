// puddlefern-colouring in a browser: the same start as the desktop app (every
// type registered, the first scene of the build list with its engine), over
// the web backend, with the data folder in IndexedDB (mounted at "/data" and
// read back before main runs). The browser owns the loop: one step per
// animation frame. Leaving the page ends the run, so everything is saved.
#ifdef __EMSCRIPTEN__

#include <emscripten.h>

#include <memory>

#include "DemoComponents.h"
#include "coloring/ColoringTypes.h"
#include "core/QuorEngine.h"
#include "platform/EventSystem.h"
#include "platform/GameObject.h"
#include "platform/Input.h"
#include "platform/Log.h"
#include "platform/ProcessScope.h"
#include "platform/Runtime.h"
#include "platform/TypeRegistry.h"
#include "platform/UiRenderer.h"
#include "platform/web/FetchWebClient.h"
#include "platform/web/WebBackend.h"

namespace {

constexpr const char* kAssets = "/assets";
constexpr const char* kData = "/data";

// Everything the loop needs; made once and kept until the page goes.
struct WebApp {
    platform::ProcessScope process;
    platform::Runtime runtime;
    std::unique_ptr<platform::WebBackend> backend = platform::MakeWebBackend();
    platform::FetchWebClient web;
    std::unique_ptr<platform::EventSystem> events;
    std::unique_ptr<platform::UiRenderer> renderer;
};

WebApp* g_app = nullptr;

bool HoldsEngine(const platform::GameObject& g) { return g.GetComponent<Quorvin::Core::QuorEngine>() != nullptr; }

void Frame() {
    WebApp& app = *g_app;
    if (platform::Runtime::QuitRequested() && !app.backend->Left()) app.backend->Leave();
    if (!app.backend->BeginFrame(app.runtime)) {
        emscripten_cancel_main_loop();
        return;
    }
    float dt = app.backend->FrameDelta();
    app.backend->Audio().Advance(dt);
    app.runtime.Step(dt);
    app.backend->EndFrame(app.runtime);
}

}  // namespace

// A page that is frozen after pagehide (kept for the back button) finishes no
// database writes, so the state is saved once more on beforeunload.
extern "C" EMSCRIPTEN_KEEPALIVE void pf_web_before_unload() {
    if (g_app) g_app->backend->SaveNow();
}

// The browser's back: the app's back key (the page keeps its own history
// entry, so the page itself stays).
extern "C" EMSCRIPTEN_KEEPALIVE void pf_web_back() { platform::Input::PushKey(platform::KeyCode::Escape); }

extern "C" EMSCRIPTEN_KEEPALIVE void pf_web_page_hide() {
    if (g_app) g_app->backend->Leave();
}

int main() {
    using namespace platform;
    g_app = new WebApp();  // lives as long as the page
    WebApp& app = *g_app;
    app.process.DataPath(kData);
    app.process.AssetsRoot(kAssets);
    TypeRegistry& registry = TypeRegistry::Global();
    Puddlefern::Coloring::RegisterGameTypes(registry);
    app::RegisterDemoTypes(registry);
    app.runtime.SetRegistry(registry);
    app.runtime.SetAssetsRoot(kAssets);
    if (!app.runtime.LoadBuildList() || app.runtime.BuildList().empty()) {
        Log::Error("the build list names no scene");
        return 1;
    }
    BackendOptions bo;
    bo.assetsRoot = kAssets;
    if (!app.backend->Start(bo)) return 1;
    app.backend->Attach(&app.runtime);
    app.process.Services(*app.backend).Web(&app.web);
    app.events = std::make_unique<EventSystem>(app.runtime);
    app.renderer = std::make_unique<UiRenderer>(app.runtime, app.backend->Renderer());
    app.runtime.SetInputStage(app.events.get());
    app.runtime.SetRenderStage(app.renderer.get());
    app.runtime.SetScreenSize(app.backend->Renderer().OutputSize());
    if (!app.runtime.LoadFirstScene(app.runtime.BuildList().front().name, HoldsEngine)) return 1;
    emscripten_set_main_loop(Frame, 0, 1);
    return 0;
}

#endif  // __EMSCRIPTEN__
