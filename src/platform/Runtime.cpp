// The current runtime, the frame step, pause and the end of the run. The
// scene list and loads, objects, routines and the root canvases' layout each
// have a file of their own (RuntimeScenes, RuntimeObjects, RuntimeRoutines,
// RuntimeLayout).
#include "platform/Runtime.h"

#include <signal.h>

#include <atomic>

#include "platform/BackgroundWriter.h"
#include "platform/GameObject.h"
#include "platform/Input.h"
#include "platform/RectTransform.h"
#include "platform/RuntimeParts.h"
#include "platform/Scene.h"
#include "platform/TypeRegistry.h"
#include "platform/WebClient.h"

namespace platform {

namespace {
Runtime* g_runtime = nullptr;
// One flag for the whole process, shared by every runtime. It carries no other data between
// threads, so relaxed order is enough.
std::atomic<bool> g_quitRequested{false};
static_assert(std::atomic<bool>::is_always_lock_free, "the quit flag is set from a signal handler");

extern "C" void OnQuitSignal(int) { g_quitRequested.store(true, std::memory_order_relaxed); }
}  // namespace

// Makes itself current and remembers the one before, so runtimes nest like a stack. Both scenes
// carry build index -1, the value BuildIndexOf gives for a name not in the list.
Runtime::Runtime() : m_registry(&TypeRegistry::Global()) {
    m_previous = g_runtime;
    g_runtime = this;
    m_persistent = std::make_unique<Scene>("DontDestroyOnLoad", -1);
    m_active = std::make_unique<Scene>("Untitled", -1);
}

// Routines go first, because their frames may still refer to objects in the scenes. The scenes go
// while this runtime is still current, so a destructor that asks for Current() finds it. Nested
// runtimes must end in reverse order of creation for the restored pointer to be right.
Runtime::~Runtime() {
    m_routines.clear();
    m_active.reset();
    m_persistent.reset();
    g_runtime = m_previous;
}

Runtime& Runtime::Current() {
    // First use without a runtime: one lives for the rest of the process.
    if (!g_runtime) {
        // Held by a pointer that is never deleted, so its destructor does not run among the static
        // destructors at exit.
        static Runtime* processRuntime = new Runtime();
        g_runtime = processRuntime;
    }
    return *g_runtime;
}

bool Runtime::HasCurrent() { return g_runtime != nullptr; }

void Runtime::LogException(const char* hook, const Component* who, const char* what) {
    Log::Error(std::string("exception in ") + hook + (who ? " of " + ToString(who) : std::string()) + ": " + what);
}

void Runtime::SetAssetsRoot(std::string dir) { m_assetsRoot = std::move(dir); }

// ------------------------------------------------------------ frame loop

void Runtime::ForEachObject(const std::function<void(GameObject*)>& fn, bool includeInactive) {
    for (Scene* sc : {m_persistent.get(), m_active.get()}) {
        if (!sc) continue;
        // By index: a root added on the way is visited too.
        for (std::size_t i = 0; i < sc->roots().size(); ++i)
            sc->roots()[i]->Walk(includeInactive, [&](const GameObject* g) {
                fn(const_cast<GameObject*>(g));
                return true;
            });
    }
}

// Both lists below are found again only after something changed: an object
// made, moved, shown, hidden or destroyed (the layout version), or a
// component enabled, disabled, woken or started (the state version).
Runtime::TreeKey Runtime::NowKey() { return {RectTransform::LayoutVersion(), Component::StateVersion()}; }

void Runtime::RunStarts() {
    // A walk at this key found nothing to start, and nothing woke since.
    const TreeKey key = NowKey();
    if (key == m_startsKey) return;
    m_startsKey = key;
    // The list keeps its room from frame to frame (a nested call makes its own).
    std::vector<Ref<Component>> pending = std::move(m_keptPending);
    pending.clear();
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
        Component::TouchState();
        Guard("Start", c, [c] { c->Start(); });
    }
    pending.clear();
    m_keptPending = std::move(pending);
}

void Runtime::RunUpdates(float dt) {
    // Taken out while it runs: a nested call finds its own.
    std::vector<Ref<Component>> ticking = std::move(m_keptTicking);
    const TreeKey key = NowKey();
    if (key != m_ticksKey) {
        ticking.clear();
        ForEachObject(
            [&](GameObject* g) {
                for (const auto& c : g->components())
                    if (c->WantsUpdate() && c->enabled() && c->m_started) ticking.emplace_back(c.get());
            },
            false);
    }
    m_ticksKey = {};
    for (auto& r : ticking) {
        Component* c = r.get();
        if (!c || !c->isActiveAndEnabled() || c->gameObject()->IsDestroyPending()) continue;
        Guard("Update", c, [c, dt] { c->Update(dt); });
    }
    m_keptTicking = std::move(ticking);
    m_ticksKey = key;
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
        if (m_render) m_render->SceneLoaded();
    }
    g_runtime = outer;
}

// Reaches only awoken, enabled components on active objects. No pause state is kept, so calling
// twice with the same value notifies twice.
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
    // With SA_RESTART, many interrupted system calls carry on instead of failing with EINTR. The
    // handler only sets the flag, so the frame loop has to poll QuitRequested.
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

}  // namespace platform
