// The per-scene starter: on its first frame it gathers the scene's
// controllers (no duplicates, in listed order), initialises all of them, then
// starts all of them, and from then on ticks them every frame.
#pragma once

#include <vector>

#include "core/ISceneController.h"
#include "platform/Component.h"
#include "platform/GameObject.h"
#include "platform/Object.h"

namespace Quorvin::Core {

class SceneStarter : public platform::Component, public ISceneStarter {
    PF_COMPONENT(SceneStarter)
public:
    template <class V>
    void Fields(V& v) {
        v("m_sceneControllerObjs", m_sceneControllerObjs);
    }

    // Objects that carry the scene's controllers.
    std::vector<platform::Ref<platform::GameObject>> m_sceneControllerObjs;

    QuorEngine* Engine() const override { return m_engine.get(); }

    void Start() override;
    void Update(float dt) override;
    bool WantsUpdate() const override { return true; }

protected:
    std::size_t ControllerCount() const override { return m_controllers.size(); }
    ISceneController* ControllerAt(std::size_t i) const override { return m_controllers[i].get(); }

private:
    void GatherControllers();

    // Each controller once, in the order first listed; never shrinks.
    std::vector<platform::Ref<ISceneController>> m_controllers;
    platform::Ref<QuorEngine> m_engine;
};

}  // namespace Quorvin::Core
