/*
 * Hands the pretend-play classes to the type registry in one pass. RegisterPretendTypes makes one
 * Add call per class, with the class as template argument, so a new class needs its header among
 * the includes and a line in the matching group. The calls run straight through with no condition
 * or early return between them. The groups only help the reader, since no call uses the result of
 * another.
 */
#include "pretend/PretendTypes.h"

#include "platform/TypeRegistry.h"
#include "pretend/PtdAttachable.h"
#include "pretend/PtdAudio.h"
#include "pretend/PtdAudioVisual.h"
#include "pretend/PtdNavigatorScene.h"
#include "pretend/PtdRateGameCounter.h"
#include "pretend/PtdScreenCapture.h"
#include "pretend/PtdShowRateGame.h"
#include "pretend/PtdVisual.h"
#include "pretend/UrlButton.h"
#include "pretend/PtdCanvas.h"
#include "pretend/PtdCollider.h"
#include "pretend/PtdConfetti.h"
#include "pretend/PtdDestroyer.h"
#include "pretend/PtdDragDrop.h"
#include "pretend/PtdDragStay.h"
#include "pretend/PtdDraggable.h"
#include "pretend/PtdDrawer.h"
#include "pretend/PtdDust.h"
#include "pretend/PtdGravityable.h"
#include "pretend/PtdGroundable.h"
#include "pretend/PtdLayerable.h"
#include "pretend/PtdMovable.h"
#include "pretend/PtdRenderer.h"
#include "pretend/PtdRespawnable.h"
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
// logic
#include "pretend/PtdActivator.h"
#include "pretend/PtdAllignable.h"
#include "pretend/PtdCloneable.h"
#include "pretend/PtdPoolable.h"
#include "pretend/PtdStackCloner.h"
#include "pretend/PtdStackable.h"
#include "pretend/PtdTapCloneableCore.h"
#include "pretend/PtdArrayable.h"
#include "pretend/PtdCounter.h"
#include "pretend/PtdPuzzleable.h"
#include "pretend/PtdRandomNumber.h"
#include "pretend/PtdSequential.h"
#include "pretend/PtdSelectionWithContainer.h"
#include "pretend/PtdTextable.h"
#include "pretend/PtdToggleActive.h"
#include "pretend/PtdRecordNumber.h"
#include "pretend/PtdRecordString.h"
#include "pretend/PtdSelection.h"
#include "pretend/PtdTrackNumber.h"
#include "pretend/PtdTrackString.h"

namespace Quorvin::Pretend {

// Each class is listed once; look through the groups before adding a line, so that one call does
// not hand in the same class twice. Nothing here compares the list with the includes: a class
// whose header is included but whose line is forgotten still compiles and is simply not
// registered.
void RegisterPretendTypes(platform::TypeRegistry& registry) {
    // The first five stand apart from the component groups below. PtdObject, for one, is what
    // IComponent::Owner returns: the object that gathers components rather than a component
    // itself.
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
    // The walk of a single child is a MovableUnit, a plain class that has no line of its own in
    // this list.
    registry.Add<PtdMovable>();
    registry.Add<PtdRespawnable>();
    registry.Add<PtdLayerable>();
    registry.Add<PtdDrawer>();
    registry.Add<PtdCanvas>();
    registry.Add<PtdRenderer>();
    registry.Add<PtdDestroyer>();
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
    // Logic: reactors, counters, sequences, selections, picture tables, records and trackers.
    registry.Add<PtdActivator>();
    registry.Add<PtdToggleActive>();
    registry.Add<PtdTextable>();
    registry.Add<PtdCounter>();
    registry.Add<PtdSequential>();
    registry.Add<PtdSelection>();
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
    // The one class here without an include of its own name: its declaration arrives through
    // another of the headers above, so removing an include that looks unneeded can break this
    // line.
    registry.Add<PtdTapCloneable>();
    registry.Add<PtdStackCloner>();
    registry.Add<PtdPoolable>();
    registry.Add<PtdStackable>();
    registry.Add<PtdAllignable>();
    // Presentation and navigation: sounds, tweens, scene switches, screenshots, rate prompt, links.
    registry.Add<PtdAudio>();
    registry.Add<PtdVisual>();
    registry.Add<PtdAudioVisual>();
    registry.Add<PtdNavigatorScene>();
    registry.Add<PtdScreenCapture>();
    registry.Add<PtdShowRateGame>();
    registry.Add<PtdRateGameCounter>();
    // Lacks the Ptd prefix that the other registered classes share, so a search by that prefix
    // misses it.
    registry.Add<UrlButton>();
}

}  // namespace Quorvin::Pretend
