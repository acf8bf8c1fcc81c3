#include "pretend/PretendTypes.h"

#include "platform/TypeRegistry.h"
#include "pretend/PtdAttachable.h"
#include "pretend/PtdConfetti.h"
#include "pretend/PtdDragDrop.h"
#include "pretend/PtdDragStay.h"
#include "pretend/PtdDraggable.h"
#include "pretend/PtdDust.h"
#include "pretend/PtdGameController.h"
#include "pretend/PtdObject.h"
#include "pretend/PtdParticleController.h"
#include "pretend/PtdPersister.h"
#include "pretend/PtdPressable.h"
#include "pretend/PtdScreenController.h"
#include "pretend/PtdScrollable.h"
#include "pretend/PtdSplash.h"
#include "pretend/PtdSpread.h"
#include "pretend/PtdStickable.h"
#include "pretend/PtdSystem.h"
#include "pretend/PtdTappable.h"

namespace Quorvin::Pretend {

void RegisterPretendTypes(platform::TypeRegistry& registry) {
    registry.Add<PtdPersister>();
    registry.Add<PtdSystem>();
    registry.Add<PtdObject>();
    registry.Add<PtdGameController>();
    registry.Add<PtdScreenController>();
    // Pretend components: one line each, `registry.Add<PtdDraggable>();`.
    // Touch and attachment.
    registry.Add<PtdDraggable>();
    registry.Add<PtdDragDrop>();
    registry.Add<PtdDragStay>();
    registry.Add<PtdTappable>();
    registry.Add<PtdPressable>();
    registry.Add<PtdScrollable>();
    registry.Add<PtdStickable>();
    registry.Add<PtdAttachable>();
    // Particles; the kinds are added to templates at run time and copied with them.
    registry.Add<PtdParticleController>();
    registry.Add<PtdConfetti>();
    registry.Add<PtdDust>();
    registry.Add<PtdSplash>();
    registry.Add<PtdSpread>();
}

}  // namespace Quorvin::Pretend
