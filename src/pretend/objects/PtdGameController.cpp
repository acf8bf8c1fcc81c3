#include "pretend/objects/PtdGameController.h"

#include "core/GamePersisters.h"
#include "core/QuorEngine.h"
#include "platform/FieldTypes.h"
#include "platform/Input.h"
#include "platform/Log.h"
#include "platform/Runtime.h"
#include "pretend/objects/Debugger.h"
#include "pretend/objects/IComponent.h"
#include "pretend/objects/PtdObject.h"
#include "pretend/objects/PtdPersister.h"
#include "pretend/objects/PtdSystem.h"

namespace Quorvin::Pretend {

PF_FIELDS(PtdGameController)

PtdGameController::PtdGameController() : m_makeControllers(&CreateComponentControllers) {}
PtdGameController::~PtdGameController() = default;

void PtdGameController::InitSceneController(Core::ISceneStarter& sceneStarter) {
    Core::QuorEngine* engine = sceneStarter.Engine();
    if (engine) {
        m_ptdSystem = engine->GetSystem<PtdSystem>();
        m_persisters = engine->GetSystem<Serialization::GamePersisters>();
    }
    if (m_persisters) m_persister = m_persisters->GetPersister<PtdPersister>();
    if (!m_persister) {
        platform::Log::Error("ptd game controller " + m_screenId + ": no ptd persister, the scene is not saved");
        return;
    }
    m_persister->SetSceneData(m_screenId);
}

void PtdGameController::StartSceneController(Core::ISceneStarter& sceneStarter) {
    if (m_phase != Phase::Idle) return;
    m_phase = Phase::Gathering;
    // An exception from a component leaves this pass; the scene still runs
    // from the next frame on with what was started.
    struct RunningAtExit {
        Phase& phase;
        ~RunningAtExit() { phase = Phase::Running; }
    } runningAtExit{m_phase};
    if (m_makeControllers) m_controllers = m_makeControllers(*this, m_layerGroup.get());
    GatherObjects(sceneStarter);
    LoadObjects();

    m_phase = Phase::Running;
    // Sent while the scene was being built: delivered now that every object
    // is initialised and its saved state installed.
    std::vector<PendingEvent> pending = std::move(m_pending);
    m_pending.clear();
    for (const auto& p : pending) Deliver(p.sender.get(), *p.ev);

    for (std::size_t i = 0; i < m_objects.size(); ++i)
        if (PtdObject* obj = m_objects[i].get()) obj->OnStartGame();
    for (const auto& c : m_controllers) c->OnStartGame();
}

void PtdGameController::GatherObjects(Core::ISceneStarter& sceneStarter) {
    platform::GameObject* screen = m_mainScreen.get();
    if (!screen) {
        platform::Log::Error("ptd game controller " + m_screenId + ": no main screen, the scene has no objects");
        return;
    }
    for (PtdObject* obj : screen->GetComponentsInChildren<PtdObject>(true)) {
        obj->Setup();
        obj->OnAwakeGame();
        auto [it, added] = m_objectIndex.emplace(obj->ObjectId(), m_objects.size());
        if (!added) {
            platform::Log::Error("ptd object with game object name = " + obj->gameObject()->name() + " already exists");
            continue;
        }
        m_objects.emplace_back(obj);
        if (obj->m_isSaveable) m_saveableObjects.emplace_back(obj);
    }
    for (std::size_t i = 0; i < m_objects.size(); ++i)
        if (PtdObject* obj = m_objects[i].get()) obj->InitObject(sceneStarter, *this);
}

void PtdGameController::LoadObjects() {
    m_phase = Phase::Loading;
    if (m_persister) {
        // Saved records are outside input: one whose id names no saveable
        // object of this scene is reported and left alone.
        if (const auto& scene = m_persister->CurrentSceneData())
            for (const auto& rec : scene->m_saveables) {
                PtdObject* obj = rec ? GetObjectById(rec->id) : nullptr;
                if (!obj || !obj->m_isSaveable)
                    platform::Log::Error("ptd scene " + m_screenId + ": saved record \"" + (rec ? rec->id : "") +
                                         "\" names no saveable object; ignored");
            }
    }
    for (std::size_t i = 0; i < m_saveableObjects.size(); ++i) {
        PtdObject* obj = m_saveableObjects[i].get();
        if (!obj) continue;
        std::shared_ptr<SaveObjectData> data = m_persister ? m_persister->GetObjectData(obj->ObjectId()) : nullptr;
        if (!data) data = std::make_shared<SaveObjectData>(obj->ObjectId());
        obj->OnLoad(std::move(data));
    }
}

void PtdGameController::UpdateSceneController(float dt) {
    if (m_phase != Phase::Running) return;
    for (std::size_t i = 0; i < m_controllers.size(); ++i) m_controllers[i]->UpdateController(dt);
    for (std::size_t i = 0; i < m_objects.size(); ++i)
        if (PtdObject* obj = m_objects[i].get()) obj->UpdateObject(dt);
    if (platform::Input::GetKeyDown(platform::KeyCode::S)) SaveScene();
    // A finger on the scene may be moving or changing any object; it is saved once all is still.
    if (platform::Input::touchCount() > 0) m_autosave.MarkChanged();
    m_autosave.Update(dt);
    if (m_autosave.Due()) AutosaveScene();
}

void PtdGameController::RetainComponent(IComponent* comp) {
    if (!comp) return;
    if (auto* provider = dynamic_cast<IDataProvider*>(comp)) m_dataProviders.emplace_back(provider);
    for (const auto& c : m_controllers) c->RetainComponent(comp);
}

void PtdGameController::OnComponentProcessed(IComponentController* processor, IComponent* comp) {
    // A mechanic has placed a dropped object (stuck, landed): its new place is saved too.
    m_autosave.MarkChanged();
    for (const auto& c : m_controllers)
        if (c.get() != processor) c->OnProcessedComponent(comp);
}

void PtdGameController::BeginComponentInteraction(PtdObject* obj) {
    for (const auto& c : m_controllers) c->BeginInteraction(obj);
}

void PtdGameController::ProcessComponentInteraction(PtdObject* obj) {
    m_autosave.MarkChanged();  // a drop ended
    for (const auto& c : m_controllers) c->ProcessInteraction(obj);
}

void PtdGameController::BroadcastEvent(PtdObject* obj, const BaseSenderEv& ev) {
    if (!ev.IsSendable()) return;
    if (m_phase != Phase::Running) {
        m_pending.push_back({platform::Ref<PtdObject>(obj), ev.Clone()});
        return;
    }
    Deliver(obj, ev);
}

void PtdGameController::Deliver(PtdObject* sender, const BaseSenderEv& ev) {
    if (m_depth > 0 && (m_overflowed || m_depth >= kMaxBroadcastDepth)) {
        // An event cycle: drop this send and every further one until the
        // outermost broadcast has returned, so that a cycle with several
        // senders per level cannot multiply; the deliveries under way still
        // reach every object.
        if (!m_overflowed)
            platform::Log::Error("ptd events nested deeper than " + std::to_string(kMaxBroadcastDepth) +
                                 ", dropped: " + ev.ToString() +
                                 ", by PTDOBJECT with ID : " + (sender ? sender->ObjectId() : std::string()));
        m_overflowed = true;
        return;
    }
    if (Debugger::Enabled())
        Debugger::Log("GAME EVENTS", "SENDING " + ev.ToString() +
                                         ", by PTDOBJECT with ID : " + (sender ? sender->ObjectId() : std::string()));
    // Counted down also when a component throws out of the delivery.
    struct Depth {
        PtdGameController& c;
        explicit Depth(PtdGameController& owner) : c(owner) { ++c.m_depth; }
        ~Depth() {
            if (--c.m_depth == 0) c.m_overflowed = false;
        }
    } depth(*this);
    // By index: the registry never changes after start, and a nested
    // broadcast completes before this one moves on.
    for (std::size_t i = 0; i < m_objects.size(); ++i) {
        PtdObject* r = m_objects[i].get();
        if (!r) continue;
        EventScope scope = r == sender                       ? EventScope::Internal
                           : sender && r->IsSibling(*sender) ? EventScope::Sibling
                                                             : EventScope::Global;
        r->OnReceiveEvent(ev, scope);
    }
}

void PtdGameController::ToScene(const std::string& sceneId) {
    if (m_ptdSystem && !m_ptdSystem->CanOpenScene(sceneId)) return;
    SaveScene();
    for (const auto& c : m_controllers) c->OnExitGame();
    platform::Runtime::Current().LoadScene(sceneId);
}

PtdObject* PtdGameController::GetObjectById(std::string_view id) const {
    auto it = m_objectIndex.find(std::string(id));
    return it == m_objectIndex.end() ? nullptr : m_objects[it->second].get();
}

bool PtdGameController::CollectScene() {
    if (m_phase != Phase::Running || !m_persister) return false;
    m_persister->ClearSaveables();
    for (std::size_t i = 0; i < m_saveableObjects.size(); ++i) {
        PtdObject* obj = m_saveableObjects[i].get();
        if (obj && obj->m_isSaveable) m_persister->SetObjectData(obj->OnSave());
    }
    return true;
}

void PtdGameController::SaveScene() {
    m_autosave.Clear();
    if (CollectScene() && m_persisters) m_persisters->SaveAll();
}

void PtdGameController::AutosaveScene() {
    m_autosave.Clear();
    if (CollectScene() && m_persisters) m_persisters->SaveAllInBackground();
}

void PtdGameController::OnApplicationPause(bool paused) {
    if (paused) SaveScene();
}

}  // namespace Quorvin::Pretend
