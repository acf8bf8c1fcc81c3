// ViewComponent: the scene component base of screens and navigators, set
// up by the scene's screen manager in the order it lists them.
#pragma once

#include "platform/Component.h"
#include "ui/IViewComponent.h"

namespace Quorvin::UI {

class ViewComponent : public platform::Component, public IViewComponent {
public:
    void Setup(Core::ISceneStarter& sceneStarter, IViewManager& viewManager) override = 0;
};

}  // namespace Quorvin::UI
