// The scene-wide mechanics a pretend scene controller creates at scene
// start, in their fixed order: collision, ground, destruction, layers
// (given the layer group), drawing. The first three talk back to the
// controller. Each mechanic is added to CreateComponentControllers in
// PtdComponentControllers.cpp at its place in that order.
#pragma once

#include <memory>
#include <vector>

#include "pretend/objects/IComponentController.h"

namespace platform {
class RectTransform;
}

namespace Quorvin::Pretend {

class IGameController;

using ComponentControllers = std::vector<std::unique_ptr<IComponentController>>;

ComponentControllers CreateComponentControllers(IGameController& gameController, platform::RectTransform* layerGroup);

}  // namespace Quorvin::Pretend
