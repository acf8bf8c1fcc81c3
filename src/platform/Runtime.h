// The frame loop and everything that lives across frames: the active scene
// and the persistent one (objects that survive loads), deferred destroys and
// scene loads, routines, pause notices, the end of the run and the screen
// size. One runtime is current at a time (tests make their own).
// Its definitions are split by duty: Runtime.cpp (the current runtime, the
// frame step, pause, the end of the run), RuntimeScenes.cpp, RuntimeObjects.cpp,
// RuntimeRoutines.cpp and RuntimeLayout.cpp (the screen and root canvases).
#pragma once

#include <exception>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/Events.h"
#include "platform/Log.h"
#include "platform/Math.h"
#include "platform/Object.h"
#include "platform/Routine.h"

namespace platform {

class Component;
class GameObject;
class Scene;
class TemplateAsset;
class TypeRegistry;

// The frame stages the backends fill in: input dispatch and drawing.
struct FrameStage {
    virtual ~FrameStage() = default;
    virtual void Run(float dt) = 0;
    // A scene was loaded at the end of a frame: the stage may get ready for its first one.
    virtual void SceneLoaded() {}
};

struct BuildEntry {
    std::string name;
    std::string file;  // scene file, relative to the scenes folder
};

class Runtime {
public:
    Runtime();
    ~Runtime();
    Runtime(const Runtime&) = delete;
    Runtime& operator=(const Runtime&) = delete;

    static Runtime& Current();
    static bool HasCurrent();

    // Runs `fn`; an exception leaves only this call, logged with the hook's name.
    template <class F>
    static void Guard(const char* hook, const Component* who, F&& fn) {
        try {
            fn();
        } catch (const std::exception& e) {
            LogException(hook, who, e.what());
        } catch (...) {
            LogException(hook, who, "unknown exception");
        }
    }

    // ---- assets and registry
    void SetAssetsRoot(std::string dir);
    const std::string& AssetsRoot() const { return m_assetsRoot; }
    TypeRegistry& Registry() const { return *m_registry; }
    void SetRegistry(TypeRegistry& r) { m_registry = &r; }

    // ---- scenes
    Scene* ActiveScene() const { return m_active.get(); }
    Scene* PersistentScene() const { return m_persistent.get(); }
    // Reads "build.json" of the scenes folder: the scene names in build-index order.
    bool LoadBuildList();
    void SetBuildList(std::vector<BuildEntry> list) { m_buildList = std::move(list); }
    const std::vector<BuildEntry>& BuildList() const { return m_buildList; }
    int BuildIndexOf(std::string_view sceneName) const;
    // Asks for a scene load at the end of the frame; the last request wins.
    void LoadScene(std::string_view name);
    // Loads at once (the first scene, tests). False when the scene is refused.
    bool LoadSceneNow(std::string_view name);
    // Loads the run's first scene at once. When it is not the build list's
    // first and holds no root object for which `appWide` holds (the engine
    // object), the first scene's such objects are built and woken before it,
    // without the rest of that scene and without a notice of their own: a
    // scene opened on its own then works as after a normal start. False when
    // the scene is refused.
    bool LoadFirstScene(std::string_view name, const std::function<bool(const GameObject&)>& appWide);
    // Replaces the active scene by an empty one (tests and tools).
    Scene* NewEmptyScene(std::string name = "Untitled", int buildIndex = -1);
    // Called after every scene load with the loaded scene's build index.
    Event<int> sceneLoaded;
    // Sent by whatever opens or closes a pop-up over the screen (a prompt, a
    // card): like a scene load, the tap that did it must not repeat on what
    // now shows (see EventSystem).
    Event<> popUpChanged;

    // Moves a root object into the persistent scene.
    void DontDestroyOnLoad(GameObject* obj);

    // ---- objects
    void Destroy(GameObject* obj);
    void Destroy(Component* c);
    // A copy of `original` (name + "(Clone)") under `parent` (nullptr: a root of the active scene).
    GameObject* Instantiate(GameObject* original, GameObject* parent = nullptr, bool keepWorld = false);
    // Builds a template (its root named + "(Clone)"); nullptr and a log line when it cannot be built.
    GameObject* Instantiate(const TemplateAsset& tmpl, GameObject* parent = nullptr);

    // ---- routines
    void StartRoutine(Component* owner, Routine routine);
    void StopRoutines(Component* owner);
    std::size_t RoutineCount() const { return m_routines.size(); }

    // ---- frame loop
    void Step(float dt);
    void SetInputStage(FrameStage* s) { m_input = s; }
    void SetRenderStage(FrameStage* s) { m_render = s; }
    long long frameCount() const { return m_frameCount; }
    float time() const { return m_time; }
    float deltaTime() const { return m_deltaTime; }

    // Pause and resume: every live component hears OnApplicationPause.
    void SetPaused(bool paused);

    // ---- ending the run
    // Asks the frame loop to stop (a window close, SIGTERM, SIGINT). Only sets
    // a flag, so a signal handler may call it.
    static void RequestQuit();
    static bool QuitRequested();
    static void ClearQuitRequest();  // tests
    // Makes SIGTERM and SIGINT request the quit instead of killing the process
    // (unless the process was started with that signal ignored).
    static void InstallQuitSignals();
    // The run is about to end, however it ends: every live component hears
    // OnApplicationPause(true), then `aboutToEnd` is sent (the engine saves
    // every state file there). Called once by the owner of the frame loop
    // after its last frame; later calls do nothing.
    void EndRun();
    Event<> aboutToEnd;
    bool Ended() const { return m_ended; }

    // ---- screen
    Vector2 ScreenSize() const { return m_screen; }
    void SetScreenSize(Vector2 size);
    // Sizes every root canvas to the screen through its scaler.
    void LayoutRootCanvases();

private:
    static void LogException(const char* hook, const Component* who, const char* what);
    struct RoutineSlot;
    void ResumeRoutines(bool endOfFrame);
    void RunStarts();
    void RunUpdates(float dt);
    void FlushDestroys();
    void FinishSceneLoad(std::unique_ptr<Scene> scene);
    std::unique_ptr<Scene> BuildScene(std::string_view name, std::string& error);
    void WakeObjectsOf(std::string_view from, const std::function<bool(const GameObject&)>& keep);
    void ForEachObject(const std::function<void(GameObject*)>& fn, bool includeInactive);

    Runtime* m_previous = nullptr;
    std::string m_assetsRoot;
    TypeRegistry* m_registry;
    std::unique_ptr<Scene> m_persistent;
    std::unique_ptr<Scene> m_active;
    std::vector<BuildEntry> m_buildList;
    std::string m_pendingLoad;
    std::vector<Ref<GameObject>> m_destroyObjects;
    std::vector<Ref<Component>> m_destroyComponents;
    std::vector<std::unique_ptr<RoutineSlot>> m_routines;
    // The tree as the frame loop last found its components to start and to update.
    struct TreeKey {
        unsigned long long layout = 0, state = 0;
        bool operator==(const TreeKey&) const = default;
    };
    static TreeKey NowKey();
    TreeKey m_startsKey, m_ticksKey;
    std::vector<Ref<Component>> m_keptPending, m_keptTicking;  // the frame's starts and updates, room kept
    std::vector<RoutineSlot*> m_keptBatch;                     // the routines being resumed, room kept
    bool m_resumingRoutines = false;
    FrameStage* m_input = nullptr;
    FrameStage* m_render = nullptr;
    long long m_frameCount = 0;
    bool m_ended = false;
    float m_time = 0;
    float m_deltaTime = 0;
    Vector2 m_screen{1080, 1920};
    std::vector<GameObject*> m_rootCanvases;  // kept from one layout pass to the next
    unsigned long long m_laidOutVersion = 0;  // the layout version the placements were last applied at
};

// Host-engine-style free functions on the current runtime.
inline void Destroy(GameObject* obj) { Runtime::Current().Destroy(obj); }
// A pop-up opened or closed over the screen (see Runtime::popUpChanged).
inline void NotePopUpChanged() {
    if (Runtime::HasCurrent()) Runtime::Current().popUpChanged.Invoke();
}
inline void Destroy(Component* c) { Runtime::Current().Destroy(c); }

}  // namespace platform
