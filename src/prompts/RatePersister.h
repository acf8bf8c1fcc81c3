// The rate prompt's persister: loads "ratedata.txt" at start-up (creating it
// on the first run) and writes it whenever the persisters save.
#pragma once

#include <string>

#include "core/IPersister.h"
#include "platform/Component.h"
#include "prompts/RatePersisterData.h"

namespace RateGameSystem {

class RatePersister : public platform::Component, public Quorvin::Serialization::IPersister<RatePersisterData> {
    PF_COMPONENT_NOFIELDS(RatePersister)
public:
    static constexpr const char* kFileName = "ratedata.txt";
    static std::string GetPath();

    // IPersister. Reset and StartPersister do nothing.
    bool Save(Quorvin::Serialization::IDataSerializer& serializer) override;
    void Reset(Quorvin::Serialization::IDataSerializer&) override {}
    void Init(Quorvin::Serialization::IDataSerializer& serializer) override;
    void StartPersister(Quorvin::Serialization::GamePersisters&) override {}

    bool StopRateGame() const { return m_data.m_stopRateGame; }
    void SetStopRateGame(bool v) { m_data.m_stopRateGame = v; }
    int RateGameCount() const { return m_data.m_counter; }
    void SetRateGameCount(int v) { m_data.m_counter = v; }
    // Counter back to 0 and the stop flag cleared, in memory.
    void FlushSaveObjects() { m_data.ResetData(); }

    const RatePersisterData& Data() const { return m_data; }

private:
    RatePersisterData m_data;
};

}  // namespace RateGameSystem
