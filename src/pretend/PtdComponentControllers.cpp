/*
 * Builds the list of scene mechanics and passes its ownership to the caller.
 */
#include "pretend/PtdComponentControllers.h"

#include "pretend/PtdCollisionController.h"
#include "pretend/PtdDestructionController.h"
#include "pretend/PtdDrawingController.h"
#include "pretend/PtdGroundController.h"
#include "pretend/PtdLayerController.h"

namespace Quorvin::Pretend {

ComponentControllers CreateComponentControllers(IGameController& gameController, platform::RectTransform* layerGroup) {
    ComponentControllers controllers;
    // The collision and destruction mechanics keep a pointer to gameController, so it must outlive
    // the returned list.
    controllers.push_back(std::make_unique<PtdCollisionController>(gameController));
    controllers.push_back(std::make_unique<PtdGroundController>(gameController));
    controllers.push_back(std::make_unique<PtdDestructionController>(gameController));
    // Takes the layer group instead of the game controller; the pointer is passed on without a
    // null check.
    controllers.push_back(std::make_unique<PtdLayerController>(layerGroup));
    controllers.push_back(std::make_unique<PtdDrawingController>());
    return controllers;
}

}  // namespace Quorvin::Pretend
