/*
 * Keeps the tree of scene objects and wakes their components. Each object in the tree is owned by
 * one unique_ptr, in its parent's child list or its scene's root list; changing owner means
 * detaching, then adopting, which resets the back pointers. Adopting, reordering, attaching and
 * toggling the active flag all call RectTransform::TouchLayout. Activation, attaching and
 * reparenting can each lead to Awake, which m_awoken limits to one call per component.
 */
#include "platform/GameObject.h"

#include <algorithm>

#include "platform/RectTransform.h"
#include "platform/Runtime.h"
#include "platform/Scene.h"

namespace platform {

// The RectTransform goes straight into m_components, not through Attach, so it is the first
// component and its Awake is left to a later WakeSubtree. m_transform only borrows it; the vector
// owns it.
GameObject::GameObject(std::string name) : m_name(std::move(name)) {
    auto rt = std::make_unique<RectTransform>();
    rt->m_gameObject = this;
    m_transform = rt.get();
    m_components.push_back(std::move(rt));
}

GameObject::~GameObject() {
    // Children go first so that nothing below outlives its parent.
    m_children.clear();
    m_components.clear();
}

// Needs an attached component, as does ToString below for a non-null one; transform() and
// isActiveAndEnabled() also accept one with no object yet.
const std::string& Component::name() const { return m_gameObject->name(); }
RectTransform* Component::transform() const { return m_gameObject ? m_gameObject->transform() : nullptr; }
bool Component::isActiveAndEnabled() const { return m_enabled && m_gameObject && m_gameObject->activeInHierarchy(); }

std::string ToString(const Component* c) {
    if (!c) return "null";
    return c->name() + " (" + c->TypeName() + ")";
}

bool GameObject::activeInHierarchy() const {
    for (const GameObject* g = this; g; g = g->m_parent)
        if (!g->m_activeSelf) return false;
    return true;
}

void GameObject::SetActive(bool active) {
    if (m_activeSelf == active) return;
    m_activeSelf = active;
    RectTransform::TouchLayout();
    // Under an inactive ancestor nothing wakes yet; activating that ancestor later reaches this
    // object through its own WakeSubtree.
    if (active && activeInHierarchy()) WakeSubtree();
}

void GameObject::WakeSubtree() {
    // Collect first: Awake may add objects or components.
    std::vector<Ref<Component>> pending;
    // Inactive subtrees are left out, so their components stay unawoken until they are activated
    // themselves.
    Walk(false, [&](const GameObject* g) {
        for (const auto& c : g->m_components)
            if (!c->m_awoken) pending.emplace_back(c.get());
        return true;
    });
    for (auto& r : pending) {
        Component* c = r.get();
        // An earlier Awake in this loop may have removed, woken or deactivated a later entry, so
        // each is checked again. One skipped for being inactive keeps m_awoken false and can still
        // wake later.
        if (!c || c->m_awoken || !c->gameObject()->activeInHierarchy()) continue;
        // Set before the call, so an Awake that toggles its own object cannot start itself again.
        c->m_awoken = true;
        Component::TouchState();
        Runtime::Guard("Awake", c, [c] { c->Awake(); });
    }
}

Component* GameObject::Attach(std::unique_ptr<Component> c, bool wake) {
    Component* p = c.get();
    p->m_gameObject = this;
    m_components.push_back(std::move(c));
    RectTransform::TouchLayout();  // a canvas added changes the space its rectangle lives in
    // With wake false or an inactive object the flag stays clear, and the next WakeSubtree that
    // reaches this object picks the component up.
    if (wake && activeInHierarchy() && !p->m_awoken) {
        p->m_awoken = true;
        Component::TouchState();
        Runtime::Guard("Awake", p, [p] { p->Awake(); });
    }
    return p;
}

GameObject* GameObject::root() {
    GameObject* g = this;
    while (g->m_parent) g = g->m_parent;
    return g;
}

// Only roots hold m_scene, so the climb comes first; null for a tree that no scene owns.
Scene* GameObject::scene() const {
    const GameObject* g = this;
    while (g->m_parent) g = g->m_parent;
    return g->m_scene;
}

GameObject* GameObject::GetChild(int i) const {
    if (i < 0 || i >= childCount()) return nullptr;
    return m_children[static_cast<size_t>(i)].get();
}

// Follows the first child matching each part and never backtracks: with two children named "a",
// "a/b" searches only the first. An empty path gives this object, and so does a trailing slash for
// the part before it.
GameObject* GameObject::FindChild(std::string_view path) const {
    const GameObject* cur = this;
    while (!path.empty()) {
        size_t slash = path.find('/');
        std::string_view part = path.substr(0, slash);
        const GameObject* next = nullptr;
        for (const auto& c : cur->m_children)
            if (c->m_name == part) {
                next = c.get();
                break;
            }
        if (!next) return nullptr;
        cur = next;
        path = slash == std::string_view::npos ? std::string_view() : path.substr(slash + 1);
    }
    return const_cast<GameObject*>(cur);
}

int GameObject::GetSiblingIndex() const {
    if (m_parent) {
        const auto& sib = m_parent->m_children;
        for (size_t i = 0; i < sib.size(); ++i)
            if (sib[i].get() == this) return static_cast<int>(i);
        return 0;
    }
    return m_scene ? m_scene->RootIndex(this) : 0;
}

// The index is the place the object ends up at, after clamping. Moving A to 2 in [A, B, C] first
// leaves [B, C], then inserts at 2 for [B, C, A].
void GameObject::SetSiblingIndex(int index) {
    std::vector<std::unique_ptr<GameObject>>* list = nullptr;
    if (m_parent)
        list = &m_parent->m_children;
    else if (m_scene)
        list = &m_scene->m_roots;
    if (!list || list->empty()) return;
    int cur = GetSiblingIndex();
    index = std::clamp(index, 0, static_cast<int>(list->size()) - 1);
    if (cur == index) return;
    auto own = std::move((*list)[static_cast<size_t>(cur)]);
    list->erase(list->begin() + cur);
    list->insert(list->begin() + index, std::move(own));
    RectTransform::TouchLayout();
}

// The huge index is clamped to the last place.
void GameObject::SetAsLastSibling() { SetSiblingIndex(1 << 30); }

// The caller receives the only owner, so dropping the result destroys the object. Null means that
// neither a parent nor a scene held it.
std::unique_ptr<GameObject> GameObject::DetachFromOwner() {
    std::unique_ptr<GameObject> own;
    if (m_parent) {
        auto& sib = m_parent->m_children;
        for (auto it = sib.begin(); it != sib.end(); ++it)
            if (it->get() == this) {
                own = std::move(*it);
                sib.erase(it);
                break;
            }
        m_parent = nullptr;
    } else if (m_scene) {
        own = m_scene->ReleaseRoot(this);
    }
    m_scene = nullptr;
    return own;
}

// The child must already be detached. An index out of range, such as the default -1, appends.
void GameObject::AdoptChild(std::unique_ptr<GameObject> child, int index) {
    child->m_parent = this;
    child->m_scene = nullptr;
    if (index < 0 || index > childCount())
        m_children.push_back(std::move(child));
    else
        m_children.insert(m_children.begin() + index, std::move(child));
    RectTransform::TouchLayout();
}

void GameObject::SetParent(GameObject* newParent, bool keepWorld) {
    // A null parent matches both a scene's root and an object nobody owns; only the root is
    // already in place.
    if (newParent == m_parent && (newParent || m_scene)) return;
    // Refuse to make an object its own ancestor.
    for (GameObject* g = newParent; g; g = g->m_parent)
        if (g == this) return;

    // World values, active state and scene all depend on the old ancestors, so they are read
    // before detaching clears those links.
    Vector2 worldPos = m_transform->position();
    float worldRot = m_transform->worldRotationZ();
    Vector2 worldScale = m_transform->lossyScale();
    bool wasActive = activeInHierarchy();
    Scene* targetScene = newParent ? nullptr : (scene() ? scene() : Runtime::Current().ActiveScene());

    std::unique_ptr<GameObject> own = DetachFromOwner();
    if (!own) return;  // not owned by anything: cannot move
    if (newParent)
        newParent->AdoptChild(std::move(own));
    else if (targetScene)
        targetScene->AdoptRoot(std::move(own));

    if (keepWorld) {
        RectTransform* rt = m_transform;
        float parentRot = newParent ? newParent->transform()->worldRotationZ() : 0.0f;
        Vector2 parentScale = newParent ? newParent->transform()->lossyScale() : Vector2{1, 1};
        Vector3 ls = rt->localScale();
        // Local scale is world scale over parent scale: world 2 under a parent at 0.5 gives 4. A
        // parent scale of zero cannot be divided by, so that axis keeps its local value.
        ls.x = parentScale.x != 0 ? worldScale.x / parentScale.x : ls.x;
        ls.y = parentScale.y != 0 ? worldScale.y / parentScale.y : ls.y;
        rt->SetLocalScale(ls);
        Vector3 e = rt->localEulerAngles();
        // World 90 under a parent turned 30 becomes a local 60. The position is set last, once
        // scale and rotation are final.
        e.z = worldRot - parentRot;
        rt->SetLocalEulerAngles(e);
        rt->SetPosition(worldPos);
    }
    // Only a move from an inactive place to an active one can uncover components that still need
    // waking.
    if (!wasActive && activeInHierarchy()) WakeSubtree();
}

// ---------------------------------------------------------------- Scene

Scene::~Scene() = default;

// The returned pointer is borrowed; the parent, or this scene when there is none, owns the object.
GameObject* Scene::CreateObject(std::string name, GameObject* parent) {
    auto obj = std::make_unique<GameObject>(std::move(name));
    GameObject* p = obj.get();
    if (parent)
        parent->AdoptChild(std::move(obj));
    else
        AdoptRoot(std::move(obj));
    return p;
}

GameObject* Scene::Find(std::string_view path) const {
    size_t slash = path.find('/');
    std::string_view first = path.substr(0, slash);
    for (const auto& r : m_roots)
        if (r->name() == first) {
            if (slash == std::string_view::npos) return r.get();
            // A root that lacks the rest of the path does not end the search; a later root of the
            // same name is tried too.
            if (auto* g = r->FindChild(path.substr(slash + 1))) return g;
        }
    return nullptr;
}

void Scene::AdoptRoot(std::unique_ptr<GameObject> obj, int index) {
    obj->m_parent = nullptr;
    obj->m_scene = this;
    if (index < 0 || index > static_cast<int>(m_roots.size()))
        m_roots.push_back(std::move(obj));
    else
        m_roots.insert(m_roots.begin() + index, std::move(obj));
    RectTransform::TouchLayout();
}

std::unique_ptr<GameObject> Scene::ReleaseRoot(GameObject* obj) {
    for (auto it = m_roots.begin(); it != m_roots.end(); ++it)
        if (it->get() == obj) {
            auto own = std::move(*it);
            m_roots.erase(it);
            return own;
        }
    return nullptr;
}

// Gives 0 for an object that is not a root here as well as for the first root.
int Scene::RootIndex(const GameObject* obj) const {
    for (size_t i = 0; i < m_roots.size(); ++i)
        if (m_roots[i].get() == obj) return static_cast<int>(i);
    return 0;
}

}  // namespace platform
