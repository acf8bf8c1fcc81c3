#include "pretend/PretendTypes.h"

#include "platform/TypeRegistry.h"
#include "pretend/PtdCanvas.h"
#include "pretend/PtdCollider.h"
#include "pretend/PtdDestroyer.h"
#include "pretend/PtdDrawer.h"
#include "pretend/PtdGravityable.h"
#include "pretend/PtdGroundable.h"
#include "pretend/PtdLayerable.h"
#include "pretend/PtdMovable.h"
#include "pretend/PtdRenderer.h"
#include "pretend/PtdRespawnable.h"
#include "pretend/PtdGameController.h"
#include "pretend/PtdObject.h"
#include "pretend/PtdPersister.h"
#include "pretend/PtdScreenController.h"
#include "pretend/PtdSystem.h"

namespace Quorvin::Pretend {

void RegisterPretendTypes(platform::TypeRegistry& registry) {
    registry.Add<PtdPersister>();
    registry.Add<PtdSystem>();
    registry.Add<PtdObject>();
    registry.Add<PtdGameController>();
    registry.Add<PtdScreenController>();
    // Pretend components: one line each, `registry.Add<PtdDraggable>();`.
    // Mechanics: collision, ground, layers, drawing, destruction.
    registry.Add<PtdCollider>();
    registry.Add<PtdGravityable>();
    registry.Add<PtdGroundable>();
    registry.Add<PtdMovable>();
    registry.Add<PtdRespawnable>();
    registry.Add<PtdLayerable>();
    registry.Add<PtdDrawer>();
    registry.Add<PtdCanvas>();
    registry.Add<PtdRenderer>();
    registry.Add<PtdDestroyer>();
}

}  // namespace Quorvin::Pretend
