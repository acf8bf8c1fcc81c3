/*
 * Resolves the listed objects to controllers once in Start, then calls them through copies of that
 * list, so the loops do not depend on m_controllers staying unchanged during the callbacks.
 */
#include "core/SceneStarter.h"

#include "platform/FieldTypes.h"
#include "platform/Log.h"

namespace Quorvin::Core {

PF_FIELDS(SceneStarter)

void SceneStarter::GatherControllers() {
    for (const auto& ref : m_sceneControllerObjs) {
        platform::GameObject* obj = ref.get();
        ISceneController* controller = obj ? obj->GetComponent<ISceneController>() : nullptr;
        if (!controller) {
            // A null entry or an object without a controller is logged and skipped; the remaining
            // entries are still gathered.
            platform::Log::Error("scene controller objects " + (obj ? obj->ToString() : std::string("null")) +
                                 " is not a scene controller");
            continue;
        }
        bool known = false;
        // Duplicates are recognised by controller pointer, so an object listed twice adds its
        // controller once.
        for (const auto& c : m_controllers) known = known || c.get() == controller;
        if (!known) m_controllers.emplace_back(controller);
    }
}

void SceneStarter::Start() {
    m_engine = QuorEngine::Instance();
    GatherControllers();
    auto controllers = m_controllers;
    for (const auto& c : controllers)
        if (ISceneController* sc = c.get()) sc->InitSceneController(*this);
    // A separate pass, so start code can count on every live controller having been initialised.
    for (const auto& c : controllers)
        if (ISceneController* sc = c.get()) sc->StartSceneController(*this);
}

void SceneStarter::Update(float dt) {
    auto controllers = m_controllers;
    for (const auto& c : controllers)
        if (ISceneController* sc = c.get()) sc->UpdateSceneController(dt);
}

}  // namespace Quorvin::Core
