// Where recorders and trackers find the record stores: the scene's pretend
// persister, and the store an entry names (temporary or saved).
#pragma once

#include <string>

namespace Quorvin::Core {
class ISceneStarter;
}

namespace Quorvin::Pretend {

class PtdPersister;
class SaveObjectData;

namespace RecordStores {

// The engine's pretend persister; null (and a log line naming holder) when there is none.
PtdPersister* Find(Core::ISceneStarter& sceneStarter, const std::string& holder);
// The temporary store when isTemporary, the saved record store otherwise.
SaveObjectData& Of(PtdPersister& persister, bool isTemporary);

}  // namespace RecordStores
}  // namespace Quorvin::Pretend
