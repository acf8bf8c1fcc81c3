// A scene component that joins a view manager when its scene starts.
#pragma once

#include "core/ISceneController.h"
#include "ui/IViewManager.h"

namespace Quorvin::UI {

class IViewComponent {
public:
    virtual ~IViewComponent() = default;
    virtual void Setup(Core::ISceneStarter& sceneStarter, IViewManager& viewManager) = 0;
};

}  // namespace Quorvin::UI
