/*
 * Holds the rate record in memory between one load at Init and later saves. The setters do not
 * touch the file, so a changed count or answer is lost unless a save follows.
 */
#include "prompts/RatePersister.h"

#include "core/IDataSerializer.h"
#include "platform/Files.h"
#include "platform/Log.h"

namespace RateGameSystem {

std::string RatePersister::GetPath() { return platform::Files::Combine(platform::Files::PersistentDataPath(), kFileName); }

void RatePersister::Init(Quorvin::Serialization::IDataSerializer& serializer) {
    // When nothing loads, the defaults are written at once.
    if (auto loaded = serializer.Load<RatePersisterData>(GetPath())) {
        m_data = *loaded;
        return;
    }
    platform::Log::Info("rate data doesnt exist, create new");
    m_data = RatePersisterData();
    serializer.Save(m_data, GetPath());
}

bool RatePersister::Save(Quorvin::Serialization::IDataSerializer& serializer) { return serializer.Save(m_data, GetPath()); }

}  // namespace RateGameSystem
