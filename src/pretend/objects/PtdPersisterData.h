// The root of "ptddata.txt": three settings, one entry per pretend scene ever
// opened (in first-opened order) and the persistent and processed record stores.
#pragma once

#include <memory>
#include <vector>

#include "platform/SharedRecordField.h"
#include "pretend/objects/SaveKeys.h"
#include "pretend/objects/SaveObjectData.h"
#include "pretend/objects/SceneData.h"

namespace Quorvin::Pretend {

struct PtdPersisterData {
    // Both flags false, both volumes 1, no scenes and empty stores.
    PtdPersisterData() { ResetData(); }

    template <class V>
    void Fields(V& v) {
        v("m_stopRateGame", m_stopRateGame);
        v("m_soundVolume", m_soundVolume);
        v("m_bgmVolume", m_bgmVolume);
        v("m_sceneData", m_sceneData);
        v("m_records", m_records);
        v("m_processedRecords", m_processedRecords);
    }

    bool m_stopRateGame = false;
    float m_soundVolume = 1;
    float m_bgmVolume = 1;
    std::vector<std::shared_ptr<SceneData>> m_sceneData;
    std::shared_ptr<SaveObjectData> m_records;
    std::shared_ptr<SaveObjectData> m_processedRecords;

    // Forgets every scene and both stores; the settings stay.
    void ResetData() {
        m_sceneData.clear();
        m_records = std::make_shared<SaveObjectData>(std::string(SaveKeys::Record));
        m_processedRecords = std::make_shared<SaveObjectData>(std::string(SaveKeys::ProcessedRecord));
    }
};

}  // namespace Quorvin::Pretend
