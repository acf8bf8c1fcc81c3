#include "core/QuorEngine.h"

#include "core/GamePersisters.h"
#include "platform/FieldTypes.h"
#include "platform/GameObject.h"
#include "platform/Log.h"
#include "platform/Runtime.h"

namespace Quorvin::Core {

PF_FIELDS(QuorEngine)

void QuorEngine::Awake() {
    platform::Runtime& rt = platform::Runtime::Current();
    if (s_instance) {
        // A later copy of the engine object (its scene loaded again): the
        // first engine keeps running and this one goes away untouched.
        rt.DontDestroyOnLoad(gameObject());
        rt.Destroy(gameObject());
        return;
    }
    s_instance = this;
    InitSystems();
    StartSystems();
    m_sceneLoadedKey = rt.sceneLoaded.AddListener([self = platform::Ref<QuorEngine>(this)](int buildIndex) {
        if (QuorEngine* e = self.get()) e->OnSceneLoaded(buildIndex);
    });
    m_endingKey = rt.aboutToEnd.AddListener([self = platform::Ref<QuorEngine>(this)] {
        if (QuorEngine* e = self.get()) e->OnRunEnding();
    });
    m_subscribed = true;
    rt.DontDestroyOnLoad(gameObject());
}

void QuorEngine::InitSystems() {
    platform::Runtime& rt = platform::Runtime::Current();
    for (std::size_t i = 0; i < m_systemTemplates.size(); ++i) {
        const auto& tmpl = m_systemTemplates[i];
        if (!tmpl) {
            platform::Log::Error("engine " + gameObject()->ToString() + ": system template " + std::to_string(i) +
                                 " is empty");
            continue;
        }
        platform::GameObject* obj = rt.Instantiate(*tmpl, gameObject());  // logs when it cannot be built
        if (!obj) continue;
        auto* system = obj->GetComponent<ISystem>();
        if (!system) {
            platform::Log::Error("engine " + gameObject()->ToString() + ": template " + tmpl->path +
                                 " carries no system on its root");
            continue;
        }
        system->InitSystem();
        m_systems.emplace_back(system);
    }
}

void QuorEngine::StartSystems() {
    // A copy: a system may look others up while the list is walked.
    auto systems = m_systems;
    for (const auto& s : systems)
        if (ISystem* sys = s.get()) sys->StartSystem(*this);
}

void QuorEngine::Update(float dt) {
    auto systems = m_systems;
    for (const auto& s : systems)
        if (ISystem* sys = s.get()) sys->UpdateSystem(dt);
}

void QuorEngine::OnSceneLoaded(int buildIndex) {
    auto systems = m_systems;
    for (const auto& s : systems)
        if (ISystem* sys = s.get()) sys->OnChangeScene(buildIndex);
}

void QuorEngine::OnRunEnding() {
    // Every component has heard the pause (the colouring canvas wrote its
    // picture then): now every state file is written as it stands.
    auto systems = m_systems;
    for (const auto& s : systems)
        if (auto* persisters = dynamic_cast<Serialization::GamePersisters*>(s.get())) persisters->SaveAll();
}

void QuorEngine::OnDestroy() {
    if (m_subscribed && platform::Runtime::HasCurrent()) {
        platform::Runtime::Current().sceneLoaded.RemoveListener(m_sceneLoadedKey);
        platform::Runtime::Current().aboutToEnd.RemoveListener(m_endingKey);
    }
    m_subscribed = false;
}

}  // namespace Quorvin::Core
