// The engine object: the single live engine of the run. It builds the
// app-wide systems from its template list, initialises and starts them in
// order, ticks them every frame, tells them of every scene load and saves
// every state file when the run is about to end.
#pragma once

#include <memory>
#include <vector>

#include "core/CMessenger.h"
#include "core/ISystem.h"
#include "platform/Component.h"
#include "platform/Events.h"
#include "platform/Object.h"
#include "platform/TemplateAsset.h"

namespace Quorvin::Core {

class QuorEngine : public platform::Component {
    PF_COMPONENT(QuorEngine)
public:
    template <class V>
    void Fields(V& v) {
        v("m_systemTemplates", m_systemTemplates);
    }

    // The system templates, in creation order; each root carries an ISystem.
    std::vector<std::shared_ptr<platform::TemplateAsset>> m_systemTemplates;

    // The one live engine; null until the first engine object is created.
    static QuorEngine* Instance() { return s_instance.get(); }

    // The first system, in creation order, that is a T; nullptr when none is.
    template <class T>
    T* GetSystem() const {
        for (const auto& s : m_systems)
            if (auto* t = dynamic_cast<T*>(s.get())) return t;
        return nullptr;
    }
    // Systems in creation order (destroyed ones read as null).
    const std::vector<platform::Ref<ISystem>>& Systems() const { return m_systems; }

    void AddGlobalObserver(Generic::IObserver<>* observer) { m_globalMessenger.AddObserver(observer); }
    bool RemoveGlobalObserver(Generic::IObserver<>* observer) { return m_globalMessenger.RemoveObserver(observer); }
    template <class T>
    void BroadcastGlobalEvent(const T& ev) {
        m_globalMessenger.BroadcastMessage(ev);
    }

    void Awake() override;
    void Update(float dt) override;
    bool WantsUpdate() const override { return s_instance.get() == this; }
    void OnDestroy() override;

private:
    void InitSystems();
    void StartSystems();
    void OnSceneLoaded(int buildIndex);
    void OnRunEnding();

    static inline platform::Ref<QuorEngine> s_instance;

    std::vector<platform::Ref<ISystem>> m_systems;
    Generic::CMessenger m_globalMessenger;
    bool m_subscribed = false;
    platform::ListenerKey m_sceneLoadedKey;
    platform::ListenerKey m_endingKey;
};

}  // namespace Quorvin::Core
