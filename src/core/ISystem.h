// The contract of an app-wide system: created once from a template by the
// engine, initialised, started, ticked every frame and told of scene loads.
#pragma once

namespace Quorvin::Core {

class QuorEngine;

class ISystem {
public:
    virtual ~ISystem() = default;

    // Creates the system's own state; other systems may not exist yet.
    virtual void InitSystem() = 0;
    // Every system exists and is initialised: look the others up here.
    virtual void StartSystem(QuorEngine& gameEngine) = 0;
    // Once per frame, dt in seconds.
    virtual void UpdateSystem(float dt) = 0;
    // A scene has loaded; index is its build index.
    virtual void OnChangeScene(int index) = 0;
};

}  // namespace Quorvin::Core
