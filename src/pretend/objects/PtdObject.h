// A pretend object: the component on a scene object that gathers the pretend
// components of that object and of its descendants that are not pretend
// objects themselves, gives them ids, initialises, loads and updates them,
// delivers events to them, and keeps the object's saved record, logical
// parent, busy and destroyed flags, tween chainer and shared gesture handler.
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "core/CComponentable.h"
#include "platform/Component.h"
#include "platform/Math.h"
#include "platform/Object.h"
#include "pretend/events/BaseSenderEv.h"
#include "pretend/events/EventScope.h"
#include "pretend/objects/IActiveComponent.h"
#include "pretend/objects/IComponent.h"
#include "pretend/objects/IUpdateableComponent.h"
#include "pretend/objects/SaveObjectData.h"
#include "tween/CTweenChainer.h"
#include "ui/CGestureHandler.h"

namespace platform {
class GameObject;
class RectTransform;
}  // namespace platform

namespace Quorvin::Core {
class ISceneStarter;
}

namespace Quorvin::Pretend {

class IGameController;

class PtdObject : public platform::Component {
    PF_COMPONENT(PtdObject)
public:
    template <class V>
    void Fields(V& v) {
        v("m_isSaveable", m_isSaveable);
    }
    bool m_isSaveable = false;  // the object's state is saved and restored

    PtdObject();
    ~PtdObject() override;

    // ---- life cycle, driven by the scene controller
    // Own state, then the own scene object's tweens and components.
    void Setup();
    // OnAwakeGame on the components gathered so far, then SetupChildren.
    void OnAwakeGame();
    // Ids, InitComponent and registration with the controller, in list order.
    void InitObject(Core::ISceneStarter& sceneStarter, IGameController& controller);
    // Installs a saved record: parent, OnLoaded on the active components, position.
    void OnLoad(std::shared_ptr<SaveObjectData> data);
    void OnStartGame();
    // Updateable components, then tweens, then gestures.
    void UpdateObject(float dt);
    // Every active component gets the event, whatever the others returned.
    void OnReceiveEvent(const BaseSenderEv& ev, EventScope scope);
    // Writes position and parent into ObjectData and returns it. While a
    // drag is under way they are those of where the drag began.
    std::shared_ptr<SaveObjectData> OnSave();
    // Where a drag of this object began: its parent, scene parent and
    // anchored position then. A save before the drag ends records these.
    void SetDragOrigin(PtdObject* parent, platform::RectTransform* sceneParent, platform::Vector2 pos);
    void ClearDragOrigin() { m_dragOrigin.reset(); }

    // This object is other's parent; both share a parent; or this object is
    // a child of other when other has no parent.
    bool IsSibling(const PtdObject& other) const;
    void SetParent(PtdObject* parent) { m_parent = parent; }
    // Creates the shared gesture handler of the object's scene object, once.
    void InitGestureHandler();

    // ---- state readable by all
    const std::string& ObjectId() const { return m_objectId; }
    PtdObject* Parent() const { return m_parent.get(); }
    bool IsInAction() const { return m_isInAction; }
    void SetIsInAction(bool v) { m_isInAction = v; }
    bool IsDestroyed() const { return m_isDestroyed; }
    void SetIsDestroyed(bool v) { m_isDestroyed = v; }
    platform::RectTransform* RootTransform() const { return m_rootTransform.get(); }
    const Generic::CComponentable<platform::Ref<IComponent>>& ComponentSystem() const { return m_componentSystem; }
    Tween::CTweenChainer& Tweener() { return m_tweener; }
    // Null until a touch component asks for it (InitGestureHandler).
    UI::CGestureHandler* Gestures() const { return m_gestures.get(); }
    // Never null: an empty record with ObjectId until a saved one is installed.
    SaveObjectData& ObjectData() const { return *m_objectData; }
    const std::shared_ptr<SaveObjectData>& ObjectDataPtr() const { return m_objectData; }
    IGameController* GameController() const { return m_gameController; }

    // The first gathered component that is a T, or nullptr.
    template <class T>
    T* GetPtdComponent() const {
        return m_componentSystem.GetComponent<T>();
    }
    const std::vector<platform::Ref<IUpdateableComponent>>& UpdateableComponents() const { return m_updateableComps; }
    const std::vector<platform::Ref<IActiveComponent>>& ActiveComponents() const { return m_activeComps; }

private:
    void GatherTweens(platform::GameObject* obj);
    void GatherComponents(platform::GameObject* obj);
    void SetupChildren();

    struct DragOrigin {
        platform::Ref<PtdObject> parent;
        platform::Ref<platform::RectTransform> sceneParent;
        platform::Vector2 pos;
    };

    std::string m_objectId;
    platform::Ref<PtdObject> m_parent;
    std::optional<DragOrigin> m_dragOrigin;
    bool m_isInAction = false;
    bool m_isDestroyed = false;
    platform::Ref<platform::RectTransform> m_rootTransform;
    Generic::CComponentable<platform::Ref<IComponent>> m_componentSystem{false};
    Tween::CTweenChainer m_tweener{Tween::TweenerType::Simultaneous};
    std::unique_ptr<UI::CGestureHandler> m_gestures;
    std::shared_ptr<SaveObjectData> m_objectData;
    std::vector<platform::Ref<IUpdateableComponent>> m_updateableComps;
    std::vector<platform::Ref<IActiveComponent>> m_activeComps;
    IGameController* m_gameController = nullptr;
};

}  // namespace Quorvin::Pretend
