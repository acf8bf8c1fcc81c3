// The scene controller of a pretend-play scene and the IGameController its
// objects talk to. At start it gathers the pretend objects under the main
// screen into a registry by id, initialises them, restores the saved state
// of the saveable ones and starts them; every frame it runs the scene-wide
// mechanics and then the objects; it routes every event to every object with
// its scope, and saves the scene before leaving it (and on pause or quit).
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "core/AutosaveTimer.h"
#include "core/ISceneController.h"
#include "platform/Component.h"
#include "platform/GameObject.h"
#include "platform/Object.h"
#include "platform/RectTransform.h"
#include "pretend/objects/IGameController.h"
#include "pretend/objects/PtdComponentControllers.h"

namespace Quorvin::Serialization {
class GamePersisters;
}

namespace Quorvin::Pretend {

class PtdObject;
class PtdPersister;
class PtdSystem;

class PtdGameController : public platform::Component, public Core::ISceneController, public IGameController {
    PF_COMPONENT(PtdGameController)
public:
    template <class V>
    void Fields(V& v) {
        v("m_screenId", m_screenId);
        v("m_mainScreen", m_mainScreen);
        v("m_objectRoot", m_objectRoot);
        v("m_layerGroup", m_layerGroup);
    }
    std::string m_screenId;                               // the id the scene's state is saved under
    platform::Ref<platform::GameObject> m_mainScreen;     // pretend objects are searched under it
    platform::Ref<platform::RectTransform> m_objectRoot;  // the main root (MainRoot)
    platform::Ref<platform::RectTransform> m_layerGroup;  // handed to the layer mechanic

    // Broadcasts nested deeper than this are dropped with an error line, and
    // so is every further send until the outermost broadcast returns.
    static constexpr int kMaxBroadcastDepth = 32;

    PtdGameController();
    ~PtdGameController() override;

    // ---- ISceneController
    void InitSceneController(Core::ISceneStarter& sceneStarter) override;
    void StartSceneController(Core::ISceneStarter& sceneStarter) override;
    void UpdateSceneController(float dt) override;

    // ---- IGameController
    platform::RectTransform* MainRoot() const override { return m_objectRoot.get(); }
    void RetainComponent(IComponent* comp) override;
    void OnComponentProcessed(IComponentController* processor, IComponent* comp) override;
    void BeginComponentInteraction(PtdObject* obj) override;
    void ProcessComponentInteraction(PtdObject* obj) override;
    void BroadcastEvent(PtdObject* obj, const BaseSenderEv& ev) override;
    void ToScene(const std::string& sceneId) override;
    PtdObject* GetObjectById(std::string_view id) const override;

    // Saves the saveable objects' records into the scene's entry and writes
    // every state file (the S key, ToScene, and the pause and quit notices).
    void SaveScene();
    // The same with the files written in the background: after a touch or a
    // drop, once the scene has been still for about a second.
    void AutosaveScene();
    // The pause notice (also sent before the app ends) saves the scene.
    void OnApplicationPause(bool paused) override;

    // Registered objects in registration order; saveable ones; mechanics.
    const std::vector<platform::Ref<PtdObject>>& Objects() const { return m_objects; }
    const std::vector<platform::Ref<PtdObject>>& SaveableObjects() const { return m_saveableObjects; }
    const ComponentControllers& Controllers() const { return m_controllers; }
    bool HasStarted() const { return m_phase == Phase::Running; }

    // How the mechanics are made at scene start (CreateComponentControllers
    // unless replaced before the scene starts, as tests do).
    std::function<ComponentControllers(IGameController&, platform::RectTransform*)> m_makeControllers;

protected:
    std::size_t DataProviderCount() const override { return m_dataProviders.size(); }
    IDataProvider* DataProviderAt(std::size_t i) const override { return m_dataProviders[i].get(); }

private:
    enum class Phase { Idle, Gathering, Loading, Running };
    struct PendingEvent {
        platform::Ref<PtdObject> sender;
        std::unique_ptr<BaseSenderEv> ev;
    };

    void GatherObjects(Core::ISceneStarter& sceneStarter);
    void LoadObjects();
    void Deliver(PtdObject* sender, const BaseSenderEv& ev);
    // The saveable objects' records into the scene's entry; false before the scene runs.
    bool CollectScene();

    std::vector<platform::Ref<PtdObject>> m_objects;  // the registry, in registration order
    std::unordered_map<std::string, std::size_t> m_objectIndex;
    std::vector<platform::Ref<PtdObject>> m_saveableObjects;
    ComponentControllers m_controllers;
    std::vector<platform::Ref<IDataProvider>> m_dataProviders;
    platform::Ref<PtdSystem> m_ptdSystem;
    platform::Ref<Serialization::GamePersisters> m_persisters;
    platform::Ref<PtdPersister> m_persister;

    Phase m_phase = Phase::Idle;
    Serialization::AutosaveTimer m_autosave;  // due after touches, a drop, or a mechanic placing an object
    int m_depth = 0;                          // nesting of broadcasts being delivered
    bool m_overflowed = false;                // a send was dropped in the current broadcast
    std::vector<PendingEvent> m_pending;      // sent before the saved state was installed
};

}  // namespace Quorvin::Pretend
