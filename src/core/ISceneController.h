// What a scene controller sees of its scene (ISceneStarter) and the contract
// of a per-scene controller that the scene starter initialises, starts and ticks.
#pragma once

#include "core/QuorEngine.h"

namespace Quorvin::Core {

class ISceneController;

class ISceneStarter {
public:
    virtual ~ISceneStarter() = default;

    // The live engine, captured on the starter's first frame.
    virtual QuorEngine* Engine() const = 0;

    // The first controller of the scene that is a T, or nullptr.
    template <class T>
    T* GetController() const {
        for (std::size_t i = 0, n = ControllerCount(); i < n; ++i)
            if (auto* t = dynamic_cast<T*>(ControllerAt(i))) return t;
        return nullptr;
    }

protected:
    virtual std::size_t ControllerCount() const = 0;
    // Null for a controller that has been destroyed.
    virtual ISceneController* ControllerAt(std::size_t i) const = 0;
};

class ISceneController {
public:
    virtual ~ISceneController() = default;

    virtual void InitSceneController(ISceneStarter& sceneStarter) = 0;
    virtual void StartSceneController(ISceneStarter& sceneStarter) = 0;
    virtual void UpdateSceneController(float dt) = 0;
};

}  // namespace Quorvin::Core
