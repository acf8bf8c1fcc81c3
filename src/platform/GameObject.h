// A scene object: name, own active flag, ordered components and, through its
// RectTransform, a place in the hierarchy. Parents own their children; root
// objects are owned by their scene.
#pragma once

#include <memory>
#include <string>
#include <type_traits>
#include <vector>

#include "platform/Component.h"
#include "platform/Object.h"

namespace platform {

class RectTransform;
class Graphic;
class Mask;
class CanvasGroup;
class Canvas;
class Scene;

class GameObject : public Object {
public:
    explicit GameObject(std::string name = "GameObject");
    ~GameObject() override;

    const std::string& name() const { return m_name; }
    void SetName(std::string n) { m_name = std::move(n); }

    RectTransform* transform() const { return m_transform; }

    bool activeSelf() const { return m_activeSelf; }
    bool activeInHierarchy() const;
    // Activating an object wakes the components below it that were never awake.
    void SetActive(bool active);

    // Marked to survive scene loads (only meaningful on roots).
    bool m_dontDestroyOnLoad = false;
    // True once Destroy was asked for; the object goes at the end of the frame.
    bool IsDestroyPending() const { return m_destroyPending; }

    // ---- components, in the order they were added
    const std::vector<std::unique_ptr<Component>>& components() const { return m_components; }

    template <class T, class... A>
    T* AddComponent(A&&... args) {
        auto c = std::make_unique<T>(std::forward<A>(args)...);
        T* p = c.get();
        Attach(std::move(c));
        return p;
    }
    // Adds an already created component (used by the loader and clones).
    Component* Attach(std::unique_ptr<Component> c, bool wake = true);

    template <class T>
    T* GetComponent() const {
        for (const auto& c : m_components)
            if (auto* t = As<T>(c.get())) return t;
        return nullptr;
    }
    // Calls fn(T*) for each component that is a T, in order; allocates nothing.
    template <class T, class F>
    void ForEachComponent(F&& fn) const {
        for (const auto& c : m_components)
            if (auto* t = As<T>(c.get())) fn(t);
    }
    // The component as a T, or null: by its role bit for the classes that set one.
    template <class T>
    static T* As(Component* c) {
        if constexpr (std::is_same_v<T, Graphic> || std::is_same_v<T, Mask> || std::is_same_v<T, CanvasGroup> ||
                      std::is_same_v<T, Canvas>)
            return c->roles() & T::kRole ? static_cast<T*>(c) : nullptr;
        else
            return dynamic_cast<T*>(c);
    }
    template <class T>
    std::vector<T*> GetComponents() const {
        std::vector<T*> out;
        for (const auto& c : m_components)
            if (auto* t = dynamic_cast<T*>(c.get())) out.push_back(t);
        return out;
    }
    // Self first, then the children depth first in sibling order.
    template <class T>
    T* GetComponentInChildren(bool includeInactive = false) const {
        T* found = nullptr;
        Walk(includeInactive, [&](const GameObject* g) {
            if (!found) found = g->GetComponent<T>();  // the first match stays
            return found == nullptr;
        });
        return found;
    }
    template <class T>
    std::vector<T*> GetComponentsInChildren(bool includeInactive = false) const {
        std::vector<T*> out;
        Walk(includeInactive, [&](const GameObject* g) {
            for (const auto& c : g->m_components)
                if (auto* t = dynamic_cast<T*>(c.get())) out.push_back(t);
            return true;
        });
        return out;
    }
    // Self first, then each parent up to the root.
    template <class T>
    T* GetComponentInParent() const {
        for (const GameObject* g = this; g; g = g->parent())
            if (auto* t = g->GetComponent<T>()) return t;
        return nullptr;
    }

    // ---- hierarchy (also reachable through the RectTransform)
    GameObject* parent() const { return m_parent; }
    GameObject* root();
    Scene* scene() const;
    int childCount() const { return static_cast<int>(m_children.size()); }
    GameObject* GetChild(int i) const;
    // First direct child with that name; "a/b" walks down a path.
    GameObject* FindChild(std::string_view path) const;
    int GetSiblingIndex() const;
    void SetSiblingIndex(int index);
    void SetAsFirstSibling() { SetSiblingIndex(0); }
    void SetAsLastSibling();

    // Moves this object under `newParent` (nullptr: a root of the current
    // scene). With keepWorld the world placement is kept, otherwise the
    // local placement (anchored position, size, scale, rotation) is kept.
    void SetParent(GameObject* newParent, bool keepWorld);

    // Visits self then descendants depth first in sibling order. `fn` returns
    // false to skip that object's children. Inactive subtrees are skipped
    // unless includeInactive.
    template <class F>
    void Walk(bool includeInactive, F&& fn) const {
        if (!includeInactive && !activeInHierarchy()) return;
        WalkFrom(this, includeInactive, fn);
    }

    // Text form used in log lines: the name and its type.
    std::string ToString() const { return m_name + " (GameObject)"; }

private:
    template <class F>
    static void WalkFrom(const GameObject* g, bool includeInactive, F& fn) {
        if (!fn(g)) return;
        for (const auto& c : g->m_children)
            if (includeInactive || c->m_activeSelf) WalkFrom(c.get(), includeInactive, fn);
    }

    friend class Scene;
    friend class Runtime;
    friend class SceneLoader;

    // Detaches from the current owner (parent or scene) and returns ownership.
    std::unique_ptr<GameObject> DetachFromOwner();
    void AdoptChild(std::unique_ptr<GameObject> child, int index = -1);
    void WakeSubtree();

    std::string m_name;
    bool m_activeSelf = true;
    bool m_destroyPending = false;
    RectTransform* m_transform = nullptr;
    std::vector<std::unique_ptr<Component>> m_components;
    GameObject* m_parent = nullptr;
    Scene* m_scene = nullptr;  // the owning scene, kept on roots only
    std::vector<std::unique_ptr<GameObject>> m_children;
};

// Text form of a component: the object's name and the component's type.
std::string ToString(const Component* c);

}  // namespace platform
