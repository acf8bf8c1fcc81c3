/*
 * One call adds four component types to the registry the caller supplies; nothing is remembered
 * here, so each registry needs its own call.
 */
#include "core/CoreTypes.h"

#include "core/GamePersisters.h"
#include "core/QuorEngine.h"
#include "core/SceneStarter.h"
#include "platform/Animator.h"
#include "platform/TypeRegistry.h"

namespace Quorvin::Core {

void RegisterCoreTypes(platform::TypeRegistry& registry) {
    registry.Add<QuorEngine>();
    registry.Add<SceneStarter>();
    registry.Add<Serialization::GamePersisters>();
    registry.Add<platform::Animator>();
}

}  // namespace Quorvin::Core
