// The contract of a scene-wide mechanic (collision, ground, destruction,
// layers, drawing). The scene controller owns one of each, offers it every
// component at initialisation, tells it when the player starts and ends
// moving an object, and updates it every frame before any object. Hooks a
// mechanic does not need do nothing.
#pragma once

namespace Quorvin::Pretend {

class IComponent;
class PtdObject;

class IComponentController {
public:
    virtual ~IComponentController() = default;

    // The player has started moving obj (a drag began).
    virtual void BeginInteraction(PtdObject* obj) { (void)obj; }
    // The player has let go of obj (a drag ended); the mechanic may act on it.
    virtual void ProcessInteraction(PtdObject* obj) { (void)obj; }
    // Offered every component of the scene once, at initialisation.
    virtual void RetainComponent(IComponent* comp) { (void)comp; }
    // Another mechanic has finished with comp's object.
    virtual void OnProcessedComponent(IComponent* comp) { (void)comp; }
    // Once per frame, before the objects update.
    virtual void UpdateController(float dt) { (void)dt; }
    // Once, after every object has started.
    virtual void OnStartGame() {}
    // Once, before the scene is left through ToScene.
    virtual void OnExitGame() {}
};

}  // namespace Quorvin::Pretend
