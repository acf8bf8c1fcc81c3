#include "platform/Runtime.h"

#include <signal.h>

#include <algorithm>
#include <atomic>

#include "platform/AspectLayout.h"
#include "platform/BackgroundWriter.h"
#include "platform/Canvas.h"
#include "platform/FieldTypes.h"
#include "platform/Files.h"
#include "platform/GameObject.h"
#include "platform/Input.h"
#include "platform/Json.h"
#include "platform/RectTransform.h"
#include "platform/Scene.h"
#include "platform/SceneLoader.h"
#include "platform/Screen.h"
#include "platform/TypeRegistry.h"
#include "platform/WebClient.h"

namespace platform {

namespace {
Runtime* g_runtime = nullptr;
std::atomic<bool> g_quitRequested{false};
static_assert(std::atomic<bool>::is_always_lock_free, "the quit flag is set from a signal handler");

extern "C" void OnQuitSignal(int) { g_quitRequested.store(true, std::memory_order_relaxed); }
}  // namespace

struct Runtime::RoutineSlot {
    Ref<Component> owner;
    Routine::Handle handle;
    long long suspendedFrame = 0;  // the frame in which it last began to wait
    ~RoutineSlot() {
        if (handle) handle.destroy();
    }
};

void Routine::promise_type::unhandled_exception() {
    failed = true;
    try {
        throw;
    } catch (const std::exception& e) {
        Log::Error(std::string("routine stopped by an exception: ") + e.what());
    } catch (...) {
        Log::Error("routine stopped by an exception");
    }
}

Runtime::Runtime() : m_registry(&TypeRegistry::Global()) {
    m_previous = g_runtime;
    g_runtime = this;
    m_persistent = std::make_unique<Scene>("DontDestroyOnLoad", -1);
    m_active = std::make_unique<Scene>("Untitled", -1);
}

Runtime::~Runtime() {
    m_routines.clear();
    m_active.reset();
    m_persistent.reset();
    g_runtime = m_previous;
}

Runtime& Runtime::Current() {
    // First use without a runtime: one lives for the rest of the process.
    if (!g_runtime) {
        static Runtime* processRuntime = new Runtime();
        g_runtime = processRuntime;
    }
    return *g_runtime;
}

bool Runtime::HasCurrent() { return g_runtime != nullptr; }

int Screen::width() { return static_cast<int>(Runtime::Current().ScreenSize().x); }
int Screen::height() { return static_cast<int>(Runtime::Current().ScreenSize().y); }

void Runtime::LogException(const char* hook, const Component* who, const char* what) {
    Log::Error(std::string("exception in ") + hook + (who ? " of " + ToString(who) : std::string()) + ": " + what);
}

void Runtime::SetAssetsRoot(std::string dir) { m_assetsRoot = std::move(dir); }

// ------------------------------------------------------------ build list and loads

bool Runtime::LoadBuildList() {
    std::string path = m_assetsRoot + "/scenes/build.json";
    auto text = Files::ReadAllText(path);
    if (!text) {
        Log::Error("cannot read the build list " + path);
        return false;
    }
    std::string err;
    auto j = JsonText::Parse(*text, &err, true);
    if (!j || !j->is_object() || !j->contains("scenes") || !(*j)["scenes"].is_array()) {
        Log::Error(path + ": " + (err.empty() ? "expected {\"scenes\": [{\"name\", \"file\"}, ...]}" : err));
        return false;
    }
    std::vector<BuildEntry> list;
    const Json& scenes = (*j)["scenes"];
    for (size_t i = 0; i < scenes.size(); ++i) {
        const Json& e = scenes[i];
        if (!e.is_object() || !e.contains("name") || !e["name"].is_string() || !e.contains("file") ||
            !e["file"].is_string()) {
            Log::Error(path + ": scenes[" + std::to_string(i) + "]: expected {\"name\", \"file\"}");
            return false;
        }
        list.push_back({e["name"].get<std::string>(), e["file"].get<std::string>()});
    }
    m_buildList = std::move(list);
    return true;
}

int Runtime::BuildIndexOf(std::string_view sceneName) const {
    for (size_t i = 0; i < m_buildList.size(); ++i)
        if (m_buildList[i].name == sceneName) return static_cast<int>(i);
    return -1;
}

void Runtime::LoadScene(std::string_view name) { m_pendingLoad = std::string(name); }

std::unique_ptr<Scene> Runtime::BuildScene(std::string_view name, std::string& error) {
    int index = BuildIndexOf(name);
    if (index < 0) {
        error = "scene \"" + std::string(name) + "\" is not in the build list";
        return nullptr;
    }
    auto scene = std::make_unique<Scene>(std::string(name), index);
    SceneLoader loader(*m_registry, m_assetsRoot);
    std::string file = m_assetsRoot + "/scenes/" + m_buildList[static_cast<size_t>(index)].file;
    if (!loader.LoadScene(file, *scene, error)) return nullptr;
    return scene;
}

bool Runtime::LoadSceneNow(std::string_view name) {
    std::string error;
    auto scene = BuildScene(name, error);
    if (!scene) {
        Log::Error("scene \"" + std::string(name) + "\" refused: " + error);
        return false;
    }
    FinishSceneLoad(std::move(scene));
    return true;
}

bool Runtime::LoadFirstScene(std::string_view name, const std::function<bool(const GameObject&)>& appWide) {
    std::string error;
    auto scene = BuildScene(name, error);
    if (!scene) {
        Log::Error("scene \"" + std::string(name) + "\" refused: " + error);
        return false;
    }
    const bool own = std::any_of(scene->roots().begin(), scene->roots().end(),
                                 [&](const std::unique_ptr<GameObject>& r) { return appWide(*r); });
    if (!own && !m_buildList.empty() && m_buildList.front().name != name) WakeObjectsOf(m_buildList.front().name, appWide);
    FinishSceneLoad(std::move(scene));
    return true;
}

void Runtime::WakeObjectsOf(std::string_view from, const std::function<bool(const GameObject&)>& keep) {
    std::string error;
    auto scene = BuildScene(from, error);
    if (!scene) {
        Log::Error("scene \"" + std::string(from) + "\" refused: " + error);
        return;
    }
    // Nothing of that scene has woken yet: the rest goes away unseen.
    std::vector<GameObject*> chosen;
    for (const auto& r : scene->roots())
        if (keep(*r)) chosen.push_back(r.get());
    std::vector<Ref<GameObject>> woken;
    for (GameObject* g : chosen) {
        woken.emplace_back(g);
        m_active->AdoptRoot(g->DetachFromOwner());
    }
    scene.reset();
    LayoutRootCanvases();
    for (auto& r : woken)
        if (GameObject* g = r.get(); g && g->activeInHierarchy()) g->WakeSubtree();
}

Scene* Runtime::NewEmptyScene(std::string name, int buildIndex) {
    FinishSceneLoad(std::make_unique<Scene>(std::move(name), buildIndex));
    return m_active.get();
}

namespace {
void CallOnDestroy(GameObject* root) {
    std::vector<Ref<Component>> comps;
    root->Walk(true, [&](const GameObject* g) {
        for (const auto& c : g->components()) comps.emplace_back(c.get());
        return true;
    });
    for (auto& r : comps)
        if (Component* c = r.get(); c && c->m_awoken) Runtime::Guard("OnDestroy", c, [c] { c->OnDestroy(); });
}
}  // namespace

void Runtime::FinishSceneLoad(std::unique_ptr<Scene> scene) {
    if (m_active) {
        std::vector<Ref<GameObject>> roots;
        for (const auto& r : m_active->roots()) roots.emplace_back(r.get());
        for (auto& r : roots)
            if (r) CallOnDestroy(r.get());
    }
    m_active = std::move(scene);
    LayoutRootCanvases();
    std::vector<Ref<GameObject>> roots;
    for (const auto& r : m_active->roots()) roots.emplace_back(r.get());
    for (auto& r : roots)
        if (GameObject* g = r.get(); g && g->activeInHierarchy()) g->WakeSubtree();
    sceneLoaded.Invoke(m_active->buildIndex());
}

void Runtime::DontDestroyOnLoad(GameObject* obj) {
    if (!obj) return;
    GameObject* root = obj->root();
    root->m_dontDestroyOnLoad = true;
    if (root->m_scene == m_persistent.get()) return;
    if (auto own = root->DetachFromOwner()) m_persistent->AdoptRoot(std::move(own));
}

// ------------------------------------------------------------ objects

void Runtime::Destroy(GameObject* obj) {
    if (!obj || obj->m_destroyPending) return;
    obj->m_destroyPending = true;
    m_destroyObjects.emplace_back(obj);
}

void Runtime::Destroy(Component* c) {
    if (!c || dynamic_cast<RectTransform*>(c)) return;  // an object's rectangle goes with the object
    m_destroyComponents.emplace_back(c);
}

void Runtime::FlushDestroys() {
    // Destroying may ask for more destroys (OnDestroy hooks): loop until calm.
    for (int round = 0; round < 16 && (!m_destroyComponents.empty() || !m_destroyObjects.empty()); ++round) {
        auto comps = std::move(m_destroyComponents);
        m_destroyComponents.clear();
        for (auto& r : comps) {
            Component* c = r.get();
            if (!c) continue;
            if (c->m_awoken) Guard("OnDestroy", c, [c] { c->OnDestroy(); });
            GameObject* g = c->gameObject();
            auto& list = g->m_components;
            for (auto it = list.begin(); it != list.end(); ++it)
                if (it->get() == c) {
                    list.erase(it);
                    break;
                }
        }
        auto objs = std::move(m_destroyObjects);
        m_destroyObjects.clear();
        // An object below another pending one goes with that one's subtree.
        std::erase_if(objs, [](const Ref<GameObject>& r) {
            if (!r) return true;
            for (GameObject* a = r->parent(); a; a = a->parent())
                if (a->IsDestroyPending()) return true;
            return false;
        });
        for (auto& r : objs)
            if (GameObject* g = r.get()) CallOnDestroy(g);
        for (auto& r : objs)
            if (GameObject* g = r.get()) g->DetachFromOwner().reset();  // every Ref to it turns empty
        RectTransform::TouchLayout();
    }
    StopRoutines(nullptr);
}

namespace {
// Creates the copy tree of `src` (objects and components, fields not yet copied).
GameObject* CloneTree(const GameObject* src, Scene& scratch, GameObject* parent, CloneContext& ctx,
                      const TypeRegistry& reg) {
    GameObject* dst = scratch.CreateObject(src->name(), parent);
    dst->SetActive(src->activeSelf());
    ctx.map[src] = dst;
    ctx.map[src->transform()] = dst->transform();
    for (const auto& c : src->components()) {
        if (c.get() == src->transform()) continue;
        auto copy = reg.Create(c->TypeName());
        if (!copy) {
            Log::Error(std::string("cannot copy a ") + c->TypeName() + " of " + src->name() + ": type not registered");
            continue;
        }
        copy->SetEnabled(c->enabled());
        ctx.map[c.get()] = copy.get();
        dst->Attach(std::move(copy), false);
    }
    for (int i = 0; i < src->childCount(); ++i) CloneTree(src->GetChild(i), scratch, dst, ctx, reg);
    return dst;
}
}  // namespace

GameObject* Runtime::Instantiate(GameObject* original, GameObject* parent, bool keepWorld) {
    if (!original) return nullptr;
    Scene scratch("scratch", -1);
    CloneContext ctx;
    GameObject* copy = CloneTree(original, scratch, nullptr, ctx, *m_registry);
    for (auto& [from, to] : ctx.map) {
        auto* fromC = dynamic_cast<Component*>(const_cast<Object*>(from));
        auto* toC = dynamic_cast<Component*>(to);
        if (!fromC || !toC) continue;
        FieldCollector a, b;
        toC->VisitFields(a);
        fromC->VisitFields(b);
        CopyCollected(a, b, ctx);
    }
    copy->SetName(original->name() + "(Clone)");
    auto own = copy->DetachFromOwner();
    if (parent && !keepWorld) {
        parent->AdoptChild(std::move(own));
    } else {
        // Keeps the original's world placement: start beside it, then move.
        if (original->parent())
            original->parent()->AdoptChild(std::move(own));
        else
            m_active->AdoptRoot(std::move(own));
        if (parent || original->parent()) copy->SetParent(parent, true);
        // Without a parent the copy belongs to the active scene, wherever the original lives.
        if (!parent && copy->scene() != m_active.get()) m_active->AdoptRoot(copy->DetachFromOwner());
    }
    if (copy->activeInHierarchy()) copy->WakeSubtree();
    return copy;
}

GameObject* Runtime::Instantiate(const TemplateAsset& tmpl, GameObject* parent) {
    SceneLoader loader(*m_registry, m_assetsRoot);
    std::string error;
    GameObject* obj = loader.Build(tmpl, parent ? nullptr : m_active.get(), parent, error);
    if (!obj) {
        Log::Error("cannot instantiate: " + error);
        return nullptr;
    }
    obj->SetName(obj->name() + "(Clone)");
    if (obj->activeInHierarchy()) obj->WakeSubtree();
    return obj;
}

// ------------------------------------------------------------ routines

void Runtime::StartRoutine(Component* owner, Routine routine) {
    auto slot = std::make_unique<RoutineSlot>();
    slot->owner = owner;
    slot->handle = routine.Release();
    if (!slot->handle) return;
    // Runs at once up to its first wait, as the host engine does.
    slot->handle.resume();
    if (slot->handle.done()) return;
    slot->suspendedFrame = m_frameCount;
    m_routines.push_back(std::move(slot));
}

void Runtime::StopRoutines(Component* owner) {
    // With nullptr: drops routines whose owner is gone.
    auto stops = [owner](const std::unique_ptr<RoutineSlot>& s) {
        Component* o = s->owner.get();
        return owner ? o == owner : o == nullptr;
    };
    if (m_resumingRoutines) {
        // A routine is running: its frame and the batch being resumed must
        // stay alive, so only cut the owners; the resume pass drops them.
        for (auto& s : m_routines)
            if (stops(s)) s->owner = nullptr;
        return;
    }
    std::erase_if(m_routines, stops);
}

void Runtime::ResumeRoutines(bool endOfFrame) {
    // Only routines present now; ones started while resuming wait for next time.
    size_t n = m_routines.size();
    std::vector<RoutineSlot*> batch;
    for (size_t i = 0; i < n; ++i) batch.push_back(m_routines[i].get());
    for (RoutineSlot* s : batch) {
        if (!s->owner || !s->handle || s->handle.done()) continue;
        auto& p = s->handle.promise();
        bool go = false;
        if (endOfFrame)
            go = p.wait == RoutineWait::EndOfFrame;
        else if (p.wait == RoutineWait::NextFrame)
            go = s->suspendedFrame < m_frameCount;  // not in the frame it began to wait
        else if (p.wait == RoutineWait::Until)
            go = !p.until || p.until();
        if (!go) continue;
        p.wait = RoutineWait::None;
        m_resumingRoutines = true;
        s->handle.resume();
        m_resumingRoutines = false;
        s->suspendedFrame = m_frameCount;
    }
    std::erase_if(m_routines,
                  [](const std::unique_ptr<RoutineSlot>& s) { return !s->owner || !s->handle || s->handle.done(); });
}

// ------------------------------------------------------------ frame loop

void Runtime::ForEachObject(const std::function<void(GameObject*)>& fn, bool includeInactive) {
    for (Scene* sc : {m_persistent.get(), m_active.get()}) {
        if (!sc) continue;
        std::vector<GameObject*> roots;
        for (const auto& r : sc->roots()) roots.push_back(r.get());
        for (GameObject* r : roots)
            r->Walk(includeInactive, [&](const GameObject* g) {
                fn(const_cast<GameObject*>(g));
                return true;
            });
    }
}

void Runtime::RunStarts() {
    std::vector<Ref<Component>> pending;
    ForEachObject(
        [&](GameObject* g) {
            for (const auto& c : g->components())
                if (c->m_awoken && !c->m_started && c->enabled()) pending.emplace_back(c.get());
        },
        false);
    for (auto& r : pending) {
        Component* c = r.get();
        if (!c || c->m_started || !c->isActiveAndEnabled()) continue;
        c->m_started = true;
        Guard("Start", c, [c] { c->Start(); });
    }
}

void Runtime::RunUpdates(float dt) {
    std::vector<Ref<Component>> ticking;
    ForEachObject(
        [&](GameObject* g) {
            for (const auto& c : g->components())
                if (c->WantsUpdate() && c->enabled() && c->m_started) ticking.emplace_back(c.get());
        },
        false);
    for (auto& r : ticking) {
        Component* c = r.get();
        if (!c || !c->isActiveAndEnabled() || c->gameObject()->IsDestroyPending()) continue;
        Guard("Update", c, [c, dt] { c->Update(dt); });
    }
}

void Runtime::Step(float dt) {
    Runtime* outer = g_runtime;
    g_runtime = this;
    m_deltaTime = dt;
    m_time += dt;
    ++m_frameCount;
    LayoutRootCanvases();
    if (m_input) m_input->Run(dt);
    RunStarts();
    RunUpdates(dt);
    // Downloads move on once a frame, just before the routines waiting for them.
    if (WebClient* web = WebClient::Current()) web->Poll();
    ResumeRoutines(false);
    if (m_render) m_render->Run(dt);
    ResumeRoutines(true);
    // Saves in the background hand back their outcomes; without a worker
    // thread the next file is written here, after the frame is drawn.
    BackgroundWriter::PollCurrent(Input::touchCount() > 0);
    FlushDestroys();
    if (!m_pendingLoad.empty()) {
        std::string name = std::move(m_pendingLoad);
        m_pendingLoad.clear();
        LoadSceneNow(name);
        StopRoutines(nullptr);
    }
    g_runtime = outer;
}

void Runtime::SetPaused(bool paused) {
    std::vector<Ref<Component>> all;
    ForEachObject(
        [&](GameObject* g) {
            for (const auto& c : g->components()) all.emplace_back(c.get());
        },
        false);
    for (auto& r : all)
        if (Component* c = r.get(); c && c->m_awoken && c->enabled())
            Guard("OnApplicationPause", c, [c, paused] { c->OnApplicationPause(paused); });
}

// ------------------------------------------------------------ ending the run

void Runtime::RequestQuit() { g_quitRequested.store(true, std::memory_order_relaxed); }
bool Runtime::QuitRequested() { return g_quitRequested.load(std::memory_order_relaxed); }
void Runtime::ClearQuitRequest() { g_quitRequested.store(false, std::memory_order_relaxed); }

void Runtime::InstallQuitSignals() {
    struct sigaction sa {};
    sa.sa_handler = OnQuitSignal;
    sigemptyset(&sa.sa_mask);
    sa.sa_flags = SA_RESTART;
    for (int sig : {SIGTERM, SIGINT}) {
        // A signal the parent chose to ignore (a background job's SIGINT) stays ignored.
        struct sigaction old {};
        if (sigaction(sig, nullptr, &old) == 0 && old.sa_handler == SIG_IGN) continue;
        sigaction(sig, &sa, nullptr);
    }
}

void Runtime::EndRun() {
    if (m_ended) return;
    m_ended = true;
    Runtime* outer = g_runtime;
    g_runtime = this;
    SetPaused(true);
    aboutToEnd.Invoke();
    // Whatever was still being written in the background is on disk before the run ends.
    BackgroundWriter::FlushCurrent();
    g_runtime = outer;
}

// ------------------------------------------------------------ screen

void Runtime::SetScreenSize(Vector2 size) {
    if (size == m_screen) return;
    m_screen = size;
    LayoutRootCanvases();
}

void Runtime::LayoutRootCanvases() {
    // Every root canvas, wherever it sits: one held by a plain object (a
    // system's prompt, say) is a screen overlay all the same.
    std::vector<GameObject*> roots;
    for (Scene* sc : {m_persistent.get(), m_active.get()}) {
        if (!sc) continue;
        for (const auto& r : sc->roots())
            r->Walk(true, [&](const GameObject* g) {
                if (g->GetComponent<Canvas>()) {
                    roots.push_back(const_cast<GameObject*>(g));
                    return false;  // canvases below belong to this one
                }
                return true;
            });
    }
    for (GameObject* r : roots) {
        auto* canvas = r->GetComponent<Canvas>();
        auto* scaler = r->GetComponent<CanvasScaler>();
        float s = scaler ? scaler->ComputeScaleFactor(m_screen) : 1.0f;
        if (!(s > 0)) s = 1.0f;
        canvas->m_scaleFactor = s;
        RectTransform* rt = r->transform();
        Vector2 size = m_screen / s;
        // Only write on change: every write bumps the layout version.
        if (rt->anchorMin() != Vector2{0, 0}) rt->SetAnchorMin({0, 0});
        if (rt->anchorMax() != Vector2{0, 0}) rt->SetAnchorMax({0, 0});
        if (rt->pivot() != Vector2{0.5f, 0.5f}) rt->SetPivot({0.5f, 0.5f});
        if (rt->sizeDelta() != size) rt->SetSizeDelta(size);
        if (rt->anchoredPosition() != m_screen / 2) rt->SetAnchoredPosition(m_screen / 2);
        if (rt->localScale() != Vector3{s, s, 1}) rt->SetLocalScale({s, s, 1});
        if (rt->localEulerAngles() != Vector3{}) rt->SetLocalEulerAngles({});
    }
    // Then the placements that follow their parent's shape, top down.
    for (GameObject* r : roots) AspectLayout::LayoutTree(r);
}

}  // namespace platform
