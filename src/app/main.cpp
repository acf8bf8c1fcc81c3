// puddlefern-colouring: parses the options, picks the window or the headless
// backend, registers every type scene data may name, loads the first scene
// of the build list (or the one asked for, with the first scene's engine
// object made before it) and runs the frame loop until the backend ends it
// or a quit is requested; then the run's end is announced, so everything is
// saved, before the process exits.
#include <cstdio>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "AppOptions.h"
#include "DemoComponents.h"
#include "WindowBackend.h"
#include "coloring/ColoringGameController.h"
#include "coloring/ColoringPersister.h"
#include "coloring/ColoringTypes.h"
#include "coloring/PictureImport.h"
#include "core/PersisterLookup.h"
#include "core/QuorEngine.h"
#include "platform/CurlWebClient.h"
#include "platform/EventSystem.h"
#include "platform/Files.h"
#include "platform/Log.h"
#include "platform/NativeBridge.h"
#include "platform/ProcessScope.h"
#include "platform/Resources.h"
#include "platform/Runtime.h"
#include "platform/TypeRegistry.h"
#include "platform/UiRenderer.h"
#include "platform/headless/HeadlessBackend.h"

namespace {

void RegisterAllTypes(platform::TypeRegistry& r) {
    Puddlefern::Coloring::RegisterGameTypes(r);
    app::RegisterDemoTypes(r);
}

// An installed app keeps its assets beside its executable's folder
// (<prefix>/bin and <prefix>/share/puddlefern-colouring); a build run from a
// checkout finds them in the working folder or in the source tree it was built from.
std::string DefaultAssets() {
    std::error_code ec;
    const std::filesystem::path exe = std::filesystem::read_symlink("/proc/self/exe", ec);
    if (!ec) {
        const std::filesystem::path installed = exe.parent_path().parent_path() / "share" / "puddlefern-colouring";
        if (std::filesystem::is_directory(installed / "scenes", ec)) return installed.string();
    }
    if (std::filesystem::is_directory("assets/scenes", ec)) return "assets";
    return PF_DEFAULT_ASSETS_DIR;
}

bool HoldsEngine(const platform::GameObject& g) { return g.GetComponent<Quorvin::Core::QuorEngine>() != nullptr; }

// The pictures of the first book, or -1 when no colouring persister was built.
int PictureCount() {
    auto* coloring = Quorvin::Serialization::FindPersister<Puddlefern::Coloring::ColoringPersister>(
        Quorvin::Core::QuorEngine::Instance());
    return coloring ? coloring->GetTotalLevel() : -1;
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

    // Everything process-wide lives in this scope; it outlives the runtime and the backend.
    ProcessScope process;
    if (opt.seed) process.RandomSeed(*opt.seed);
    std::string assets = opt.assetsDir.empty() ? DefaultAssets() : opt.assetsDir;
    if (!std::filesystem::is_directory(assets)) {
        Log::Error("no assets folder at \"" + assets + "\"");
        return 1;
    }
    Log::Info("assets: " + assets);
    if (!opt.dataDir.empty()) {
        if (!Files::CreateDirectory(opt.dataDir)) {
            Log::Error("cannot use the data folder \"" + opt.dataDir + "\"");
            return 1;
        }
        process.DataPath(opt.dataDir);
    }

    Puddlefern::Coloring::ColoringGameController::SetDefaultPicture(opt.picture);
    // Named on the command line by a grown-up: no gate before the detail is chosen.
    for (const std::string& file : opt.imports) Puddlefern::Coloring::PictureImport::Queue(file, false);
    Runtime runtime;
    TypeRegistry& registry = TypeRegistry::Global();
    RegisterAllTypes(registry);
    runtime.SetRegistry(registry);
    runtime.SetAssetsRoot(assets);
    process.AssetsRoot(assets);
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
    // Before the backend starts: SIGTERM and SIGINT end the run through the frame loop.
    Runtime::InstallQuitSignals();
    std::unique_ptr<Backend> backend = opt.headless ? MakeHeadlessBackend() : app::MakeWindowBackend();
    if (!backend || !backend->Start(bo)) return 1;
    // Headless runs download too: the shipped catalogue address is empty, and a
    // scripted run pointed at a local catalogue shows the banner.
    CurlWebClient web;
    process.Services(*backend).Web(&web);
    // A photo write killed halfway left its temporary file among the pictures.
    if (auto* photos = dynamic_cast<ScreenshotFolderBridge*>(&backend->Native())) photos->RemoveStaleTempFiles();

    EventSystem events(runtime);
    UiRenderer renderer(runtime, backend->Renderer());
    runtime.SetInputStage(&events);
    runtime.SetRenderStage(&renderer);
    runtime.SetScreenSize(backend->Renderer().OutputSize());

    std::string first = opt.scene.empty() ? runtime.BuildList().front().name : opt.scene;
    int status = 0;
    // A scene opened on its own works as after a normal start: the engine
    // object of the first scene (with its systems) is made before it.
    if (!runtime.LoadFirstScene(first, HoldsEngine)) {
        status = 1;
    } else if (int pictures = PictureCount(); opt.pictureGiven && pictures >= 0 && opt.picture >= pictures) {
        std::fprintf(stderr, "puddlefern-colouring: --picture wants a picture number from 0 to %d, not %d\n%s", pictures - 1,
                     opt.picture, app::Usage());
        status = 2;
    } else {
        while (!Runtime::QuitRequested() && backend->BeginFrame(runtime)) {
            float dt = backend->FrameDelta();
            backend->Audio().Advance(dt);
            runtime.Step(dt);
            backend->EndFrame(runtime);
        }
        Log::Info(Runtime::QuitRequested() ? "run ends: quit requested" : "run ends");
        runtime.EndRun();  // the pause notice and every save, before anything closes
    }
    runtime.SetInputStage(nullptr);
    runtime.SetRenderStage(nullptr);
    process.NoServices();  // the backend goes before the runtime's objects
    return status;
}
