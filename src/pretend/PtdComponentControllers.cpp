#include "pretend/PtdComponentControllers.h"

namespace Quorvin::Pretend {

ComponentControllers CreateComponentControllers(IGameController& gameController, platform::RectTransform* layerGroup) {
    (void)gameController;
    (void)layerGroup;
    ComponentControllers controllers;
    // In this order, as the mechanics are built:
    //   controllers.push_back(std::make_unique<PtdCollisionController>(gameController));
    //   controllers.push_back(std::make_unique<PtdGroundController>(gameController));
    //   controllers.push_back(std::make_unique<PtdDestructionController>(gameController));
    //   controllers.push_back(std::make_unique<PtdLayerController>(layerGroup));
    //   controllers.push_back(std::make_unique<PtdDrawingController>());
    return controllers;
}

}  // namespace Quorvin::Pretend
