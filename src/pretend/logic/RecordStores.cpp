/*
 * Looks up the persister through the scene starter's engine and chooses between its two stores by
 * a flag.
 */
#include "pretend/logic/RecordStores.h"

#include "core/ISceneController.h"
#include "core/PersisterLookup.h"
#include "platform/Log.h"
#include "pretend/objects/PtdPersister.h"

namespace Quorvin::Pretend::RecordStores {

PtdPersister* Find(Core::ISceneStarter& sceneStarter, const std::string& holder) {
    PtdPersister* persister = Serialization::FindPersister<PtdPersister>(sceneStarter.Engine());
    // Logging does not stop the lookup: the null is still returned, and callers must test it
    // before Of, which takes a reference.
    if (!persister) platform::Log::Error(holder + ": no ptd persister; records are neither written nor read");
    return persister;
}

SaveObjectData& Of(PtdPersister& persister, bool isTemporary) {
    return isTemporary ? persister.GetTemp() : persister.GetRecord();
}

}  // namespace Quorvin::Pretend::RecordStores
