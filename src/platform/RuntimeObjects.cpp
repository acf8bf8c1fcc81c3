// The runtime's object lifetime: deferred destroys and copies of objects and templates.
#include "platform/Runtime.h"

#include <algorithm>

#include "platform/FieldTypes.h"
#include "platform/GameObject.h"
#include "platform/RectTransform.h"
#include "platform/RuntimeParts.h"
#include "platform/Scene.h"
#include "platform/SceneLoader.h"
#include "platform/TypeRegistry.h"

namespace platform {

// Gathers the components first and calls the hooks afterwards, so a hook that adds or removes
// objects cannot upset the walk. A component deleted by an earlier hook leaves an empty Ref and is
// skipped. Inactive objects are walked too. Nothing is freed here; the caller drops the tree.
void CallOnDestroy(GameObject* root) {
    std::vector<Ref<Component>> comps;
    root->Walk(true, [&](const GameObject* g) {
        for (const auto& c : g->components()) comps.emplace_back(c.get());
        return true;
    });
    for (auto& r : comps)
        if (Component* c = r.get(); c && c->m_awoken) Runtime::Guard("OnDestroy", c, [c] { c->OnDestroy(); });
}

void Runtime::Destroy(GameObject* obj) {
    // The pending mark makes a second request for the same object a no-op. The object itself lives
    // on until FlushDestroys, near the end of Step.
    if (!obj || obj->m_destroyPending) return;
    obj->m_destroyPending = true;
    m_destroyObjects.emplace_back(obj);
}

void Runtime::Destroy(Component* c) {
    if (!c || dynamic_cast<RectTransform*>(c)) return;  // an object's rectangle goes with the object
    // Components carry no pending mark, so one may be queued twice; after the first entry deletes
    // it the second Ref is empty and the flush passes over it.
    m_destroyComponents.emplace_back(c);
}

void Runtime::FlushDestroys() {
    // Destroying may ask for more destroys (OnDestroy hooks): loop until calm.
    for (int round = 0; round < 16 && (!m_destroyComponents.empty() || !m_destroyObjects.empty()); ++round) {
        // The queue is moved aside so that Destroy calls made by hooks land in a fresh one, taken
        // up in a later round. What is still queued after 16 rounds waits for the next flush.
        auto comps = std::move(m_destroyComponents);
        m_destroyComponents.clear();
        for (auto& r : comps) {
            Component* c = r.get();
            if (!c) continue;
            if (c->m_awoken) Guard("OnDestroy", c, [c] { c->OnDestroy(); });
            GameObject* g = c->gameObject();
            // The component is looked up only after its hook ran, since the hook may have changed
            // this list. Erasing the entry deletes the component and invalidates the iterator,
            // hence the break.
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
            // With a parent and its child both queued, only the parent stays in the list, so the
            // child's OnDestroy runs once, through the parent's walk.
            for (GameObject* a = r->parent(); a; a = a->parent())
                if (a->IsDestroyPending()) return true;
            return false;
        });
        // Every hook of the round runs before the first object is taken out, so a hook can still
        // reach other objects dying with it.
        for (auto& r : objs)
            if (GameObject* g = r.get()) CallOnDestroy(g);
        for (auto& r : objs)
            if (GameObject* g = r.get()) g->DetachFromOwner().reset();  // every Ref to it turns empty
        RectTransform::TouchLayout();
    }
    // The Refs to owners deleted above are empty by now, which is how their routines are
    // recognised.
    StopRoutines(nullptr);
}

namespace {
// Creates the copy tree of `src` (objects and components, fields not yet copied).
GameObject* CloneTree(const GameObject* src, Scene& scratch, GameObject* parent, CloneContext& ctx,
                      const TypeRegistry& reg) {
    GameObject* dst = scratch.CreateObject(src->name(), parent);
    dst->SetActive(src->activeSelf());
    // The map leads from each original to its copy. Fields are copied only once the whole tree is
    // in it, so a reference to an object further down can be matched as well.
    ctx.map[src] = dst;
    ctx.map[src->transform()] = dst->transform();
    for (const auto& c : src->components()) {
        // CreateObject already gave the copy its own rectangle, mapped above.
        if (c.get() == src->transform()) continue;
        auto copy = reg.Create(c->TypeName());
        if (!copy) {
            Log::Error(std::string("cannot copy a ") + c->TypeName() + " of " + src->name() + ": type not registered");
            continue;
        }
        copy->SetEnabled(c->enabled());
        // The raw pointer stays valid after the move below: only ownership changes hands.
        ctx.map[c.get()] = copy.get();
        dst->Attach(std::move(copy), false);
    }
    for (int i = 0; i < src->childCount(); ++i) CloneTree(src->GetChild(i), scratch, dst, ctx, reg);
    return dst;
}
}  // namespace

GameObject* Runtime::Instantiate(GameObject* original, GameObject* parent, bool keepWorld) {
    if (!original) return nullptr;
    // A temporary home while the copy is built; the copy must be detached before this function
    // returns, or it would be destroyed with it.
    Scene scratch("scratch", -1);
    CloneContext ctx;
    GameObject* copy = CloneTree(original, scratch, nullptr, ctx, *m_registry);
    for (auto& [from, to] : ctx.map) {
        auto* fromC = dynamic_cast<Component*>(const_cast<Object*>(from));
        auto* toC = dynamic_cast<Component*>(to);
        // The map also holds the game objects themselves, which have no fields to visit; the
        // rectangles are components and do get theirs copied.
        if (!fromC || !toC) continue;
        FieldCollector a, b;
        toC->VisitFields(a);
        fromC->VisitFields(b);
        CopyCollected(a, b, ctx);
    }
    copy->SetName(original->name() + "(Clone)");
    auto own = copy->DetachFromOwner();
    // Without a parent the second branch is taken whatever `keepWorld` says.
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
    // Waking comes last, so hooks see copied fields, the final name and the final place in the
    // tree.
    if (copy->activeInHierarchy()) copy->WakeSubtree();
    return copy;
}

GameObject* Runtime::Instantiate(const TemplateAsset& tmpl, GameObject* parent) {
    SceneLoader loader(*m_registry, m_assetsRoot);
    std::string error;
    // The loader gets either a scene or a parent, never both: a given parent decides where the
    // object goes.
    GameObject* obj = loader.Build(tmpl, parent ? nullptr : m_active.get(), parent, error);
    if (!obj) {
        Log::Error("cannot instantiate: " + error);
        return nullptr;
    }
    obj->SetName(obj->name() + "(Clone)");
    if (obj->activeInHierarchy()) obj->WakeSubtree();
    return obj;
}

}  // namespace platform
