/*
 * Keeps the privacy record in memory and moves it to and from its file through a serializer. Init
 * remembers that serializer for the Save that takes no arguments, so Init has to run first; before
 * it, that Save logs an error and returns false.
 */
#include "prompts/PrivacyPolicyPersister.h"

#include "core/IDataSerializer.h"
#include "platform/Files.h"
#include "platform/Log.h"

namespace PrivacyPolicy {

std::string PrivacyPolicyPersister::GetPath() {
    return platform::Files::Combine(platform::Files::PersistentDataPath(), filename);
}

void PrivacyPolicyPersister::Init(Quorvin::Serialization::IDataSerializer& serializer) {
    m_dataSerializer = &serializer;
    // An empty load result, whatever its cause, is answered with a default record written to the
    // same path.
    if (auto loaded = serializer.Load<PrivacyPolicyPersisterData>(GetPath())) {
        m_data = *loaded;
        return;
    }
    platform::Log::Info("privacy policy data doesnt exist, create new");
    m_data = PrivacyPolicyPersisterData();
    serializer.Save(m_data, GetPath());
}

bool PrivacyPolicyPersister::Save(Quorvin::Serialization::IDataSerializer& serializer) {
    return serializer.Save(m_data, GetPath());
}

bool PrivacyPolicyPersister::Save() {
    if (!m_dataSerializer) {
        platform::Log::Error("privacy policy persister: saved before it was initialised");
        return false;
    }
    return Save(*m_dataSerializer);
}

}  // namespace PrivacyPolicy
