// A loaded scene: its root objects, its build index and per-scene settings.
// Objects marked to survive loads live in the runtime's persistent scene.
#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace platform {

class GameObject;

class Scene {
public:
    Scene(std::string name, int buildIndex) : m_name(std::move(name)), m_buildIndex(buildIndex) {}
    ~Scene();
    Scene(const Scene&) = delete;
    Scene& operator=(const Scene&) = delete;

    const std::string& name() const { return m_name; }
    int buildIndex() const { return m_buildIndex; }

    // Distance a pointer must move before a drag begins, in screen pixels.
    float m_dragThreshold = 10.0f;

    const std::vector<std::unique_ptr<GameObject>>& roots() const { return m_roots; }
    // Creates an empty object, a root of this scene or a child of `parent`.
    GameObject* CreateObject(std::string name, GameObject* parent = nullptr);
    // First root with that name, or a path "root/child/...".
    GameObject* Find(std::string_view path) const;

private:
    friend class GameObject;
    friend class Runtime;
    friend class SceneLoader;
    void AdoptRoot(std::unique_ptr<GameObject> obj, int index = -1);
    std::unique_ptr<GameObject> ReleaseRoot(GameObject* obj);
    int RootIndex(const GameObject* obj) const;

    std::string m_name;
    int m_buildIndex;
    std::vector<std::unique_ptr<GameObject>> m_roots;
};

}  // namespace platform
