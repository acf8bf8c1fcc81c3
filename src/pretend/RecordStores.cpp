/*
 * Looks up the persister that holds the records and picks one of its two stores. Find can return
 * null, so its result needs a check before it is dereferenced for Of.
 */
#include "pretend/RecordStores.h"

#include "core/GamePersisters.h"
#include "core/ISceneController.h"
#include "core/QuorEngine.h"
#include "platform/Log.h"
#include "pretend/PtdPersister.h"

namespace Quorvin::Pretend::RecordStores {

PtdPersister* Find(Core::ISceneStarter& sceneStarter, const std::string& holder) {
    PtdPersister* persister = nullptr;
    // A missing engine, system or persister ends in the same null result, logged on every such
    // call.
    if (Core::QuorEngine* engine = sceneStarter.Engine())
        if (auto* persisters = engine->GetSystem<Serialization::GamePersisters>())
            persister = persisters->GetPersister<PtdPersister>();
    if (!persister) platform::Log::Error(holder + ": no ptd persister; records are neither written nor read");
    return persister;
}

SaveObjectData& Of(PtdPersister& persister, bool isTemporary) {
    return isTemporary ? persister.GetTemp() : persister.GetRecord();
}

}  // namespace Quorvin::Pretend::RecordStores
