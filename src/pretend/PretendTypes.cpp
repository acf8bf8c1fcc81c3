/*
 * Enters the Pretend component types in the platform's type registry, one Add call per type. The
 * work is a single flat function without conditions or state of its own, and its groups largely
 * follow the folders of the headers included above. Each component header has a matching Add line,
 * so a new component needs both its include and its line here.
 */
#include "pretend/PretendTypes.h"

#include "platform/TypeRegistry.h"
#include "pretend/mechanics/PtdCanvas.h"
#include "pretend/mechanics/PtdCollider.h"
#include "pretend/mechanics/PtdDestroyer.h"
#include "pretend/mechanics/PtdDrawer.h"
#include "pretend/mechanics/PtdGravityable.h"
#include "pretend/mechanics/PtdGroundable.h"
#include "pretend/mechanics/PtdLayerable.h"
#include "pretend/mechanics/PtdMovable.h"
#include "pretend/mechanics/PtdRenderer.h"
#include "pretend/mechanics/PtdRespawnable.h"
#include "pretend/objects/PtdGameController.h"
#include "pretend/objects/PtdObject.h"
#include "pretend/objects/PtdPersister.h"
#include "pretend/objects/PtdScreenController.h"
#include "pretend/objects/PtdSystem.h"
#include "pretend/particles/PtdConfetti.h"
#include "pretend/particles/PtdDust.h"
#include "pretend/particles/PtdParticleController.h"
#include "pretend/particles/PtdSplash.h"
#include "pretend/particles/PtdSpread.h"
#include "pretend/presentation/PtdAudio.h"
#include "pretend/presentation/PtdAudioVisual.h"
#include "pretend/presentation/PtdNavigatorScene.h"
#include "pretend/presentation/PtdRateGameCounter.h"
#include "pretend/presentation/PtdScreenCapture.h"
#include "pretend/presentation/PtdShowRateGame.h"
#include "pretend/presentation/PtdVisual.h"
#include "pretend/presentation/UrlButton.h"
#include "pretend/touch/PtdAttachable.h"
#include "pretend/touch/PtdDragDrop.h"
#include "pretend/touch/PtdDragStay.h"
#include "pretend/touch/PtdDraggable.h"
#include "pretend/touch/PtdPressable.h"
#include "pretend/touch/PtdScrollable.h"
#include "pretend/touch/PtdStickable.h"
#include "pretend/touch/PtdTappable.h"
// logic
#include "pretend/logic/PtdActivator.h"
#include "pretend/logic/PtdArrayable.h"
#include "pretend/logic/PtdCounter.h"
#include "pretend/logic/PtdPuzzleable.h"
#include "pretend/logic/PtdRandomNumber.h"
#include "pretend/logic/PtdRecordNumber.h"
#include "pretend/logic/PtdRecordString.h"
#include "pretend/logic/PtdSelection.h"
#include "pretend/logic/PtdSelectionWithContainer.h"
#include "pretend/logic/PtdSequential.h"
#include "pretend/logic/PtdTextable.h"
#include "pretend/logic/PtdToggleActive.h"
#include "pretend/logic/PtdTrackNumber.h"
#include "pretend/logic/PtdTrackString.h"
#include "pretend/spawning/PtdAllignable.h"
#include "pretend/spawning/PtdCloneable.h"
#include "pretend/spawning/PtdPoolable.h"
#include "pretend/spawning/PtdStackCloner.h"
#include "pretend/spawning/PtdStackable.h"
#include "pretend/spawning/PtdTapCloneableCore.h"

namespace Quorvin::Pretend {

void RegisterPretendTypes(platform::TypeRegistry& registry) {
    // These five come from pretend/objects; the groups below hold the components from the other
    // folders.
    registry.Add<PtdPersister>();
    registry.Add<PtdSystem>();
    registry.Add<PtdObject>();
    registry.Add<PtdGameController>();
    registry.Add<PtdScreenController>();
    // Pretend components: one line each, `registry.Add<PtdDraggable>();`.
    // Mechanics: collision, ground, layers, drawing, destruction.
    registry.Add<PtdCollider>();
    // The call takes no name or other argument: the type in the angle brackets is all that tells
    // one line from the next, so a copied line with the old type left in still compiles.
    registry.Add<PtdGravityable>();
    registry.Add<PtdGroundable>();
    registry.Add<PtdMovable>();
    registry.Add<PtdRespawnable>();
    registry.Add<PtdLayerable>();
    registry.Add<PtdDrawer>();
    registry.Add<PtdCanvas>();
    registry.Add<PtdRenderer>();
    registry.Add<PtdDestroyer>();
    // Touch and attachment.
    registry.Add<PtdDraggable>();
    // Types with similar names are entered one by one; the line for PtdDraggable does not stand in
    // for PtdDragDrop or PtdDragStay.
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
    // Logic: reactors, counters, sequences, selections, picture tables, records and trackers.
    registry.Add<PtdActivator>();
    registry.Add<PtdToggleActive>();
    registry.Add<PtdTextable>();
    registry.Add<PtdCounter>();
    registry.Add<PtdSequential>();
    registry.Add<PtdSelection>();
    // Has its own line beside PtdSelection, as the registry is given exact types.
    registry.Add<PtdSelectionWithContainer>();
    registry.Add<PtdRandomNumber>();
    registry.Add<PtdPuzzleable>();
    registry.Add<PtdArrayable>();
    registry.Add<PtdRecordNumber>();
    registry.Add<PtdRecordString>();
    registry.Add<PtdTrackNumber>();
    registry.Add<PtdTrackString>();
    // Spawning and stacking.
    registry.Add<PtdCloneable>();
    registry.Add<PtdTapCloneableCore>();
    // No include above carries this type's name; its declaration comes in through one of the other
    // headers, so removing an include that looks unrelated can break this line.
    registry.Add<PtdTapCloneable>();
    registry.Add<PtdStackCloner>();
    registry.Add<PtdPoolable>();
    registry.Add<PtdStackable>();
    // The double l is the spelling of the class and of its header, so a rename has to change all
    // of them together.
    registry.Add<PtdAllignable>();
    // Presentation and navigation: sounds, tweens, scene switches, screenshots, rate prompt, links.
    registry.Add<PtdAudio>();
    registry.Add<PtdVisual>();
    // Entered separately from PtdAudio and PtdVisual, whose names it joins.
    registry.Add<PtdAudioVisual>();
    registry.Add<PtdNavigatorScene>();
    registry.Add<PtdScreenCapture>();
    registry.Add<PtdShowRateGame>();
    registry.Add<PtdRateGameCounter>();
    // The one type here without the Ptd prefix, so a search for that prefix misses it.
    registry.Add<UrlButton>();
}

}  // namespace Quorvin::Pretend
