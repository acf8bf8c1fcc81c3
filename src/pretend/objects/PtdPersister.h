// The pretend-play persister: loads "ptddata.txt" at start-up, keeps the
// scenes' saved objects and the record stores in memory, and writes the
// whole file on every save. Also owns the temporary store, which lives for
// the run and is never written.
#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "core/IPersister.h"
#include "platform/Component.h"
#include "pretend/objects/PtdPersisterData.h"

namespace Quorvin::Pretend {

class PtdPersister : public platform::Component, public Serialization::IPersister<PtdPersisterData> {
    PF_COMPONENT_NOFIELDS(PtdPersister)
public:
    static constexpr const char* kFileName = "ptddata.txt";
    static std::string GetPath();

    // IPersister
    bool Save(Serialization::IDataSerializer& serializer) override;
    void Reset(Serialization::IDataSerializer&) override {}
    void Init(Serialization::IDataSerializer& serializer) override;
    void StartPersister(Serialization::GamePersisters&) override {}

    // Selects the entry of scene `id` (the last one of that id), creating it
    // the first time the scene is opened.
    void SetSceneData(const std::string& id);
    // The current scene's first record of that id; null when there is none
    // or no scene is selected. The record is the one held in the data.
    std::shared_ptr<SaveObjectData> GetObjectData(const std::string& id) const;
    // Empties the current scene's object list.
    void ClearSaveables();
    // Appends to the current scene's object list (no check for an equal id).
    void SetObjectData(std::shared_ptr<SaveObjectData> data);

    // The stores. References stay valid until FlushSaveObjects.
    SaveObjectData& GetRecord() { return *m_data.m_records; }
    SaveObjectData& GetProcessedRecord() { return *m_data.m_processedRecords; }
    SaveObjectData& GetTemp() { return *m_temp; }
    // Removes every pair under `key` from every scene's saved objects and
    // from both record stores; how many went.
    int ForgetPairs(std::string_view key);
    // Forgets every scene and every record (the settings stay).
    void FlushSaveObjects() { m_data.ResetData(); }

    bool StopRateGame() const { return m_data.m_stopRateGame; }
    void SetStopRateGame(bool v) { m_data.m_stopRateGame = v; }
    float SoundVolume() const { return m_data.m_soundVolume; }
    void SetSoundVolume(float v) { m_data.m_soundVolume = v; }
    float BGMVolume() const { return m_data.m_bgmVolume; }
    void SetBGMVolume(float v) { m_data.m_bgmVolume = v; }

    const PtdPersisterData& Data() const { return m_data; }
    const std::shared_ptr<SceneData>& CurrentSceneData() const { return m_curSceneData; }

private:
    bool HasScene(const char* operation) const;

    PtdPersisterData m_data;
    std::shared_ptr<SceneData> m_curSceneData;
    std::shared_ptr<SaveObjectData> m_temp = std::make_shared<SaveObjectData>(std::string(SaveKeys::Temp));
};

}  // namespace Quorvin::Pretend
