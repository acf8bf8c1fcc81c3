// The runtime's scene list and scene loads.
#include "platform/Runtime.h"

#include <algorithm>

#include "platform/Files.h"
#include "platform/GameObject.h"
#include "platform/Json.h"
#include "platform/RuntimeParts.h"
#include "platform/Scene.h"
#include "platform/SceneLoader.h"

namespace platform {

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
    // Entries gather in a local list, so one malformed entry leaves the previous build list as it
    // was.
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
    // The position in the list is the build index. The match is exact, and of two entries with the
    // same name the first wins.
    for (size_t i = 0; i < m_buildList.size(); ++i)
        if (m_buildList[i].name == sceneName) return static_cast<int>(i);
    return -1;
}

// Only notes the name; Step loads it after the flush of destroys, and an unknown name is refused
// only then. An empty name counts as no request.
void Runtime::LoadScene(std::string_view name) { m_pendingLoad = std::string(name); }

std::unique_ptr<Scene> Runtime::BuildScene(std::string_view name, std::string& error) {
    int index = BuildIndexOf(name);
    if (index < 0) {
        error = "scene \"" + std::string(name) + "\" is not in the build list";
        return nullptr;
    }
    // The scene is built apart from the active one and nothing in it is woken here; on failure it
    // is dropped and `error` tells why.
    auto scene = std::make_unique<Scene>(std::string(name), index);
    SceneLoader loader(*m_registry, m_assetsRoot);
    std::string file = m_assetsRoot + "/scenes/" + m_buildList[static_cast<size_t>(index)].file;
    if (!loader.LoadScene(file, *scene, error)) return nullptr;
    return scene;
}

bool Runtime::LoadSceneNow(std::string_view name) {
    std::string error;
    // Built in full before the active scene is touched, so a refused load leaves the current scene
    // running.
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
    // Only root objects are asked, not their children.
    const bool own = std::any_of(scene->roots().begin(), scene->roots().end(),
                                 [&](const std::unique_ptr<GameObject>& r) { return appWide(*r); });
    // With a build list of Boot, Menu and a run opened on Menu, Boot's matching roots are woken
    // first, unless Menu has one of its own. If Boot is refused, that is logged and Menu still
    // loads.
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
    // Chosen first and moved afterwards, because detaching a root changes the list being walked
    // here.
    for (const auto& r : scene->roots())
        if (keep(*r)) chosen.push_back(r.get());
    std::vector<Ref<GameObject>> woken;
    for (GameObject* g : chosen) {
        woken.emplace_back(g);
        // They join the scene that FinishSceneLoad is about to replace, so only those that move to
        // the persistent scene while waking (DontDestroyOnLoad) outlive that load.
        m_active->AdoptRoot(g->DetachFromOwner());
    }
    scene.reset();
    // Canvases get their size before waking, so the hooks find them laid out.
    LayoutRootCanvases();
    for (auto& r : woken)
        if (GameObject* g = r.get(); g && g->activeInHierarchy()) g->WakeSubtree();
}

Scene* Runtime::NewEmptyScene(std::string name, int buildIndex) {
    // Takes the same path as a real load: the old scene's OnDestroy hooks run and `sceneLoaded` is
    // sent. The runtime keeps ownership of the scene returned.
    FinishSceneLoad(std::make_unique<Scene>(std::move(name), buildIndex));
    return m_active.get();
}

void Runtime::FinishSceneLoad(std::unique_ptr<Scene> scene) {
    if (m_active) {
        // Refs rather than a walk over the live list: a hook may remove roots or add new ones. The
        // persistent scene is left alone.
        std::vector<Ref<GameObject>> roots;
        for (const auto& r : m_active->roots()) roots.emplace_back(r.get());
        for (auto& r : roots)
            if (r) CallOnDestroy(r.get());
    }
    // The old scene is freed here, after all its hooks ran on a tree that was still in place.
    m_active = std::move(scene);
    LayoutRootCanvases();
    std::vector<Ref<GameObject>> roots;
    // Listed again as Refs, since a waking object may leave this scene through DontDestroyOnLoad.
    for (const auto& r : m_active->roots()) roots.emplace_back(r.get());
    for (auto& r : roots)
        if (GameObject* g = r.get(); g && g->activeInHierarchy()) g->WakeSubtree();
    // Sent once the scene's active roots have woken; their Start hooks come later, from RunStarts.
    // The index is -1 for a scene made without one.
    sceneLoaded.Invoke(m_active->buildIndex());
}

void Runtime::DontDestroyOnLoad(GameObject* obj) {
    if (!obj) return;
    // The whole tree moves, even when `obj` is a child deep inside it.
    GameObject* root = obj->root();
    root->m_dontDestroyOnLoad = true;
    if (root->m_scene == m_persistent.get()) return;
    if (auto own = root->DetachFromOwner()) m_persistent->AdoptRoot(std::move(own));
}

}  // namespace platform
