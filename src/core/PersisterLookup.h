// The one way to reach a persister from anything that holds the engine: the
// engine's persisters system, then its persister of the asked type. Either
// missing gives nullptr.
#pragma once

#include "core/GamePersisters.h"
#include "core/QuorEngine.h"

namespace Quorvin::Serialization {

template <class T>
T* FindPersister(Core::QuorEngine* engine) {
    auto* persisters = engine ? engine->GetSystem<GamePersisters>() : nullptr;
    return persisters ? persisters->GetPersister<T>() : nullptr;
}

}  // namespace Quorvin::Serialization
