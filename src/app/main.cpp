// puddlefern-colouring: parses the options, picks the window or the headless
// backend, registers every type scene data may name, loads the first scene
// of the build list and runs the frame loop until the backend ends it.
#include <cstdio>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "AppOptions.h"
#include "DemoComponents.h"
#include "coloring/ColoringGameController.h"
#include "coloring/ColoringTypes.h"
#include "platform/EventSystem.h"
#include "platform/CurlWebClient.h"
#include "platform/Files.h"
#include "platform/Log.h"
#include "platform/Resources.h"
#include "platform/Runtime.h"
#include "platform/TypeRegistry.h"
#include "platform/UiRenderer.h"
#include "platform/headless/HeadlessBackend.h"
#include "platform/sdl/SdlBackend.h"

namespace {

void RegisterAllTypes(platform::TypeRegistry& r) {
    Puddlefern::Coloring::RegisterGameTypes(r);
    app::RegisterDemoTypes(r);
}

std::string DefaultAssets() {
    if (std::filesystem::is_directory("assets/scenes")) return "assets";
    return PF_DEFAULT_ASSETS_DIR;
}

}  // namespace

int main(int argc, char** argv) {
    using namespace platform;
    std::string error;
    auto parsed = app::ParseOptions(std::vector<std::string>(argv + 1, argv + argc), error);
    if (!parsed) {
        std::fprintf(stderr, "puddlefern-colouring: %s\n%s", error.c_str(), app::Usage());
        return 2;
    }
    const app::AppOptions& opt = *parsed;
    if (opt.help) {
        std::fputs(app::Usage(), stdout);
        return 0;
    }

    std::string assets = opt.assetsDir.empty() ? DefaultAssets() : opt.assetsDir;
    if (!std::filesystem::is_directory(assets)) {
        Log::Error("no assets folder at \"" + assets + "\"");
        return 1;
    }
    if (!opt.dataDir.empty()) {
        if (!Files::CreateDirectory(opt.dataDir)) {
            Log::Error("cannot use the data folder \"" + opt.dataDir + "\"");
            return 1;
        }
        Files::SetPersistentDataPath(opt.dataDir);
    }

    Puddlefern::Coloring::ColoringGameController::SetDefaultPicture(opt.picture);
    Runtime runtime;
    TypeRegistry& registry = TypeRegistry::Global();
    RegisterAllTypes(registry);
    runtime.SetRegistry(registry);
    runtime.SetAssetsRoot(assets);
    Resources::SetAssetsRoot(assets);
    if (!runtime.LoadBuildList()) return 1;  // the runtime logged why
    if (runtime.BuildList().empty()) {
        Log::Error("the build list names no scene");
        return 1;
    }

    BackendOptions bo;
    bo.width = opt.width;
    bo.height = opt.height;
    bo.assetsRoot = assets;
    bo.scriptFile = opt.script;
    bo.screenshotFile = opt.screenshot;
    bo.frames = opt.frames;
    std::unique_ptr<Backend> backend = opt.headless ? MakeHeadlessBackend() : MakeSdlBackend();
    if (!backend->Start(bo)) return 1;
    FontEngine::SetCurrent(&backend->Fonts());
    AudioDevice::SetCurrent(&backend->Audio());
    LinkOpener::SetCurrent(&backend->Links());
    NativeBridge::SetCurrent(&backend->Native());
    RenderDevice::SetCurrent(&backend->Renderer());
    // Headless runs download too: the shipped catalogue address is empty, and a
    // scripted run pointed at a local catalogue shows the banner.
    CurlWebClient web;
    WebClient::SetCurrent(&web);

    EventSystem events(runtime);
    UiRenderer renderer(runtime, backend->Renderer());
    runtime.SetInputStage(&events);
    runtime.SetRenderStage(&renderer);
    runtime.SetScreenSize(backend->Renderer().OutputSize());

    std::string first = opt.scene.empty() ? runtime.BuildList().front().name : opt.scene;
    int status = 0;
    if (!runtime.LoadSceneNow(first)) {
        status = 1;
    } else {
        while (backend->BeginFrame(runtime)) {
            float dt = backend->FrameDelta();
            backend->Audio().Advance(dt);
            runtime.Step(dt);
            backend->EndFrame(runtime);
        }
    }
    FontEngine::SetCurrent(nullptr);
    AudioDevice::SetCurrent(nullptr);
    LinkOpener::SetCurrent(nullptr);
    NativeBridge::SetCurrent(nullptr);
    RenderDevice::SetCurrent(nullptr);
    WebClient::SetCurrent(nullptr);
    runtime.SetInputStage(nullptr);
    runtime.SetRenderStage(nullptr);
    return status;
}
