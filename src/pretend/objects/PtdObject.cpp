/*
 * Runs one pretend object: it collects the components and tweens of its scene subtree, forwards
 * lifecycle calls, updates and events to them, and turns its placement into a saved record and
 * back. The scene controller calls Setup, OnAwakeGame, InitObject, OnLoad (saveable objects only)
 * and OnStartGame in that order. The first two fill the component list, and InitObject turns its
 * indices into component ids. Saved keys contain those ids, so changing the component order
 * changes which component an old record applies to.
 */
#include "pretend/objects/PtdObject.h"

#include <cmath>
#include <limits>

#include "platform/FieldTypes.h"
#include "platform/GameObject.h"
#include "platform/Log.h"
#include "platform/RectTransform.h"
#include "pretend/objects/Debugger.h"
#include "pretend/objects/IGameController.h"
#include "pretend/objects/ParentAreaData.h"
#include "pretend/objects/SaveKeys.h"

namespace Quorvin::Pretend {

PF_FIELDS(PtdObject)

namespace {

// A saved coordinate: truncated toward zero, saturating at the int range,
// NaN as 0 (a float beyond the range would be undefined to convert).
int SaveCoordinate(float f) {
    if (std::isnan(f)) return 0;
    // As a float this literal rounds up to 2147483648, the first value that does not fit; the
    // largest float below it, 2147483520, still converts.
    if (f >= 2147483647.0f) return std::numeric_limits<int>::max();
    if (f <= -2147483648.0f) return std::numeric_limits<int>::min();
    // 12.7 becomes 12 and -3.9 becomes -3.
    return static_cast<int>(f);
}

}  // namespace

PtdObject::PtdObject() : m_objectData(std::make_shared<SaveObjectData>()) {}
PtdObject::~PtdObject() = default;

void PtdObject::Setup() {
    // The name serves as the id in the registry and in saved records, so it must be unique in the
    // scene; the controller does not register a second object with the same name.
    m_objectId = gameObject()->name();
    m_objectData = std::make_shared<SaveObjectData>(m_objectId);
    m_rootTransform = transform();
    GatherTweens(gameObject());
    GatherComponents(gameObject());
}

void PtdObject::GatherTweens(platform::GameObject* obj) {
    for (const auto& c : obj->components())
        if (auto* tween = dynamic_cast<Tween::ITween*>(c.get())) m_tweener.Add(Tween::TweenRef::Weak(tween));
}

void PtdObject::GatherComponents(platform::GameObject* obj) {
    for (const auto& c : obj->components()) {
        auto* comp = dynamic_cast<IComponent*>(c.get());
        if (!comp) continue;
        comp->SetOwner(this);
        // A component that is refused here stays off the update list too.
        if (!m_componentSystem.AddComponent(platform::Ref<IComponent>(comp))) continue;
        if (auto* up = dynamic_cast<IUpdateableComponent*>(comp)) m_updateableComps.emplace_back(up);
    }
}

void PtdObject::OnAwakeGame() {
    // Only the own scene object's components are gathered at this point.
    std::vector<platform::Ref<IComponent>> own = m_componentSystem.Components();
    // Iterates over a copy, so the list may grow during these calls. Components of child objects
    // are gathered afterwards and get no OnAwakeGame from here.
    for (const auto& c : own)
        if (IComponent* comp = c.get()) comp->OnAwakeGame();
    SetupChildren();
}

void PtdObject::SetupChildren() {
    platform::GameObject* self = gameObject();
    self->Walk(true, [&](const platform::GameObject* g) {
        if (g == self) return true;
        auto* child = const_cast<platform::GameObject*>(g);
        if (auto* nested = child->GetComponent<PtdObject>()) {
            // Because the walk stops at this object, a PtdObject deeper down gets its parent from
            // the nested one, not from this one.
            nested->SetParent(this);
            return false;  // the nested object gathers its own subtree
        }
        GatherTweens(child);
        GatherComponents(child);
        return true;
    });
}

void PtdObject::InitObject(Core::ISceneStarter& sceneStarter, IGameController& controller) {
    m_gameController = &controller;
    const auto& comps = m_componentSystem.Components();
    for (std::size_t i = 0; i < comps.size(); ++i) {
        IComponent* comp = comps[i].get();
        if (!comp) continue;
        // The id must precede InitComponent and any load, since save keys are built from it: the
        // third component gets "2" and keeps its activity under "active2".
        comp->SetComponentId(std::to_string(i));
        comp->InitComponent(sceneStarter, controller);
        controller.RetainComponent(comp);
        if (auto* active = dynamic_cast<IActiveComponent*>(comp)) m_activeComps.emplace_back(active);
    }
}

void PtdObject::OnLoad(std::shared_ptr<SaveObjectData> data) {
    if (!data) data = std::make_shared<SaveObjectData>(m_objectId);
    // Installed before the OnLoaded calls below, because components read their state from the
    // owner's record.
    m_objectData = std::move(data);

    std::string parentId;
    // Without the key the parent set by SetupChildren stays. An empty value, which OnSave writes
    // for an object without a parent, clears it; any other value is the parent's id.
    if (m_objectData->TryGetString(SaveKeys::Parent, parentId)) {
        if (parentId.empty()) {
            m_parent = nullptr;  // the scene placement stays
        } else {
            // The controller registers every object before it loads the first, so a parent whose
            // own record comes later is found too.
            PtdObject* parent = m_gameController ? m_gameController->GetObjectById(parentId) : nullptr;
            if (!parent || parent == this) {
                platform::Log::Error("ptd object " + m_objectId + ": saved parent \"" + parentId +
                                     "\" names no other object; ignored");
            } else {
                m_parent = parent;
                // The parent set above stands even when no area is found; the scene hierarchy is
                // then left as built.
                if (auto area = m_gameController->GetProviderData<ParentAreaData>(*m_objectData)) {
                    platform::RectTransform* rt = RootTransform();
                    platform::RectTransform* areaRt = area->m_area.get();
                    if (rt && areaRt) rt->gameObject()->SetParent(areaRt->gameObject(), true);
                }
            }
        }
    }

    // The parent is already restored here but the position is not, so a position set in OnLoaded
    // is overwritten when both coordinates are saved.
    for (std::size_t i = 0; i < m_activeComps.size(); ++i)
        if (IActiveComponent* c = m_activeComps[i].get()) c->OnLoaded();

    int x = 0, y = 0;
    if (m_objectData->TryGetInt(SaveKeys::PosX, x) && m_objectData->TryGetInt(SaveKeys::PosY, y))
        if (platform::RectTransform* rt = RootTransform()) {
            // Left loose under the main root: its position is in the main
            // root's units, so it goes back there to be where it was on screen.
            std::string loose;
            platform::RectTransform* mainRoot = m_gameController ? m_gameController->MainRoot() : nullptr;
            if (!m_parent && mainRoot && m_objectData->TryGetString(SaveKeys::UnderMainRoot, loose) && loose == "1")
                rt->SetParent(mainRoot, false);
            // Set after any change of scene parent, because the saved coordinates are relative to
            // the final one.
            rt->SetAnchoredPosition({static_cast<float>(x), static_cast<float>(y)});
        }
}

void PtdObject::SetDragOrigin(PtdObject* parent, platform::RectTransform* sceneParent, platform::Vector2 pos) {
    // While this is set, OnSave records the given place instead of the current one, so a save in
    // mid-drag does not capture a passing position.
    m_dragOrigin = DragOrigin{platform::Ref<PtdObject>(parent), platform::Ref<platform::RectTransform>(sceneParent), pos};
}

void PtdObject::OnStartGame() {
    const auto& comps = m_componentSystem.Components();
    for (std::size_t i = 0; i < comps.size(); ++i)
        if (IComponent* c = comps[i].get()) c->OnStartGame();
}

void PtdObject::UpdateObject(float dt) {
    for (std::size_t i = 0; i < m_updateableComps.size(); ++i)
        if (IUpdateableComponent* c = m_updateableComps[i].get()) c->UpdateComponent(dt);
    // Tweens step after all components, and gestures, if a handler was made, after both.
    m_tweener.Update(dt);
    if (m_gestures) m_gestures->UpdateHandler(dt);
}

void PtdObject::OnReceiveEvent(const BaseSenderEv& ev, EventScope scope) {
    // By index: a nested broadcast may run inside any of these calls.
    for (std::size_t i = 0; i < m_activeComps.size(); ++i) {
        IActiveComponent* c = m_activeComps[i].get();
        if (!c) continue;
        // Switched-off components are called as well, so that an activator event can switch them
        // on. The result only decides the debug line; the remaining components still get the
        // event.
        if (c->OnReceiveEvent(ev, scope) && Debugger::Enabled())
            Debugger::Log("GAME EVENTS", "RECEIVED " + ev.ToString() + ", by PTDOBJECT = " +
                                             platform::ToString(dynamic_cast<platform::Component*>(c)));
    }
}

std::shared_ptr<SaveObjectData> PtdObject::OnSave() {
    // Parent, position and scene parent all come from the drag origin when there is one, so the
    // record describes a single consistent place.
    PtdObject* parent = m_dragOrigin ? m_dragOrigin->parent.get() : Parent();
    if (platform::RectTransform* rt = RootTransform()) {
        platform::Vector2 pos = m_dragOrigin ? m_dragOrigin->pos : rt->anchoredPosition();
        m_objectData->InsertPair(KVData(std::string(SaveKeys::PosX), SaveCoordinate(pos.x)));
        m_objectData->InsertPair(KVData(std::string(SaveKeys::PosY), SaveCoordinate(pos.y)));
        const platform::RectTransform* sceneParent = m_dragOrigin ? m_dragOrigin->sceneParent.get() : rt->parent();
        const platform::RectTransform* mainRoot = m_gameController ? m_gameController->MainRoot() : nullptr;
        // The record is reused between saves, so the flag has to be removed when it no longer
        // applies; otherwise a later load could move the object under the main root.
        if (!parent && mainRoot && sceneParent == mainRoot)
            m_objectData->InsertPair(KVData(std::string(SaveKeys::UnderMainRoot), "1"));
        else
            m_objectData->RemovePair(SaveKeys::UnderMainRoot);
    }
    // Written even when empty, since OnLoad treats an empty parent differently from a missing one.
    m_objectData->InsertPair(KVData(std::string(SaveKeys::Parent), parent ? parent->ObjectId() : std::string()));
    if (!parent) {
        // An object without a parent is attached to no area, so keys left by an earlier attachment
        // are dropped.
        m_objectData->RemovePair(SaveKeys::ColliderArea);
        m_objectData->RemovePair(SaveKeys::StickToOther);
    }
    // Hands out the live record, not a copy; later activations write to the same data.
    return m_objectData;
}

bool PtdObject::IsSibling(const PtdObject& other) const {
    PtdObject* otherParent = other.Parent();
    PtdObject* parent = Parent();
    if (otherParent) return otherParent == this || (parent && parent == otherParent);
    // Two objects without parents are not siblings: parent is null here, the result is false, and
    // events between them arrive with global scope.
    return parent && parent == &other;
}

void PtdObject::InitGestureHandler() {
    // Repeated calls keep the first handler and its state.
    if (m_gestures) return;
    platform::RectTransform* rt = RootTransform();
    platform::GameObject* obj = rt ? rt->gameObject() : gameObject();
    m_gestures = std::make_unique<UI::CGestureHandler>(obj);
}

}  // namespace Quorvin::Pretend
