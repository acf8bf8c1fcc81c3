#include "pretend/PretendTypes.h"

#include "platform/TypeRegistry.h"
#include "pretend/PtdCollider.h"
#include "pretend/PtdLayerable.h"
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
    registry.Add<PtdLayerable>();
}

}  // namespace Quorvin::Pretend
