// The contract of every pretend component: its id within its object, the
// object that gathered it, and the life-cycle hooks the object and the scene
// controller call (init once the scene is gathered, awake, start after
// loading, reinit on respawn, loaded when a saved record was installed).
#pragma once

#include <string>

namespace Quorvin::Core {
class ISceneStarter;
}

namespace Quorvin::Pretend {

class IGameController;
class PtdObject;

class IComponent {
public:
    virtual ~IComponent() = default;

    // The component's index in its object's component list, as decimal text.
    virtual const std::string& ComponentId() const = 0;
    virtual void SetComponentId(std::string id) = 0;
    // The object that gathered the component.
    virtual PtdObject* Owner() const = 0;
    virtual void SetOwner(PtdObject* owner) = 0;

    // Once, after the whole scene has been gathered.
    virtual void InitComponent(Core::ISceneStarter& sceneStarter, IGameController& gameController) = 0;
    // Once, during gathering (only the components of the object's own scene object).
    virtual void OnAwakeGame() = 0;
    // Once, after loading, when the scene starts.
    virtual void OnStartGame() = 0;
    // Back to the editor-given state; the object respawns after destruction.
    virtual void Reinit() = 0;
    // The object's saved record has just been installed.
    virtual void OnLoaded() = 0;
};

}  // namespace Quorvin::Pretend
