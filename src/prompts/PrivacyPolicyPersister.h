// The privacy prompt's persister: loads "privacypolicy.txt" at start-up
// (creating it on the first run). Its file changes only at creation and when
// the user accepts; saving all persisters rewrites the same content.
#pragma once

#include <string>

#include "core/IPersister.h"
#include "platform/Component.h"
#include "prompts/PrivacyPolicyPersisterData.h"

namespace PrivacyPolicy {

class PrivacyPolicyPersister : public platform::Component,
                               public Quorvin::Serialization::IPersister<PrivacyPolicyPersisterData> {
    PF_COMPONENT_NOFIELDS(PrivacyPolicyPersister)
public:
    static constexpr const char* filename = "privacypolicy.txt";
    static std::string GetPath();

    // IPersister. Reset and StartPersister do nothing.
    bool Save(Quorvin::Serialization::IDataSerializer& serializer) override;
    void Reset(Quorvin::Serialization::IDataSerializer&) override {}
    void Init(Quorvin::Serialization::IDataSerializer& serializer) override;
    void StartPersister(Quorvin::Serialization::GamePersisters&) override {}

    // Writes the record with the serializer remembered at Init.
    bool Save();

    bool FirstStart() const { return m_data.m_firstStart; }
    void SetFirstStart(bool v) { m_data.m_firstStart = v; }

private:
    PrivacyPolicyPersisterData m_data;
    Quorvin::Serialization::IDataSerializer* m_dataSerializer = nullptr;
};

}  // namespace PrivacyPolicy
