/*
 * Builds the list of scene-wide mechanics and hands their ownership to the caller.
 * PtdGameController walks the list front to back for updates, interactions and start and exit
 * calls, so the order of the push_backs decides which mechanic acts first. A null layerGroup is
 * passed on as it is.
 */
#include "pretend/objects/PtdComponentControllers.h"

#include "pretend/mechanics/PtdCollisionController.h"
#include "pretend/mechanics/PtdDestructionController.h"
#include "pretend/mechanics/PtdDrawingController.h"
#include "pretend/mechanics/PtdGroundController.h"
#include "pretend/mechanics/PtdLayerController.h"

namespace Quorvin::Pretend {

ComponentControllers CreateComponentControllers(IGameController& gameController, platform::RectTransform* layerGroup) {
    ComponentControllers controllers;
    controllers.push_back(std::make_unique<PtdCollisionController>(gameController));
    controllers.push_back(std::make_unique<PtdGroundController>(gameController));
    controllers.push_back(std::make_unique<PtdDestructionController>(gameController));
    controllers.push_back(std::make_unique<PtdLayerController>(layerGroup));
    controllers.push_back(std::make_unique<PtdDrawingController>());
    return controllers;
}

}  // namespace Quorvin::Pretend
