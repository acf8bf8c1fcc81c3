/*
 * Holds the saved state in memory and exchanges it with one file through the serializer. Init
 * comes first, then SetSceneData selects the scene whose object list the other methods read and
 * change. The selected entry is shared with m_data, so changes made through it are part of the
 * next Save without being copied back.
 */
#include "pretend/PtdPersister.h"

#include "core/IDataSerializer.h"
#include "platform/Files.h"
#include "platform/Log.h"

namespace Quorvin::Pretend {

std::string PtdPersister::GetPath() { return platform::Files::Combine(platform::Files::PersistentDataPath(), kFileName); }

void PtdPersister::Init(Serialization::IDataSerializer& serializer) {
    if (auto loaded = serializer.Load<PtdPersisterData>(GetPath())) {
        m_data = std::move(*loaded);
        // A store missing from the file reads as an empty one.
        if (!m_data.m_records) m_data.m_records = std::make_shared<SaveObjectData>(std::string(SaveKeys::Record));
        if (!m_data.m_processedRecords)
            m_data.m_processedRecords = std::make_shared<SaveObjectData>(std::string(SaveKeys::ProcessedRecord));
        // SetSceneData uses each entry without a null check, so empty ones must be gone before a
        // scene is selected.
        std::erase(m_data.m_sceneData, nullptr);
    } else {
        platform::Log::Info("ptd data doesnt exist, create new");
        m_data = PtdPersisterData();
        serializer.Save(m_data, GetPath());
    }
    // An earlier selection would still point at an entry of the replaced data, so a scene has to
    // be selected again after Init.
    m_curSceneData = nullptr;
    m_temp = std::make_shared<SaveObjectData>(std::string(SaveKeys::Temp));
}

bool PtdPersister::Save(Serialization::IDataSerializer& serializer) { return serializer.Save(m_data, GetPath()); }

void PtdPersister::SetSceneData(const std::string& id) {
    m_curSceneData = nullptr;
    for (const auto& entry : m_data.m_sceneData)
        if (entry->m_sceneId == id) m_curSceneData = entry;
    if (m_curSceneData) return;
    m_curSceneData = std::make_shared<SceneData>(id);
    m_data.m_sceneData.push_back(m_curSceneData);
}

std::shared_ptr<SaveObjectData> PtdPersister::GetObjectData(const std::string& id) const {
    if (!m_curSceneData) return nullptr;
    // SetObjectData appends, so if an id was added twice, the older record is the one found until
    // ClearSaveables empties the list.
    for (const auto& rec : m_curSceneData->m_saveables)
        if (rec && rec->id == id) return rec;
    return nullptr;
}

bool PtdPersister::HasScene(const char* operation) const {
    if (m_curSceneData) return true;
    platform::Log::Error(std::string("pretend persister: ") + operation + " before a scene was selected: ignored");
    return false;
}

void PtdPersister::ClearSaveables() {
    if (HasScene("clearing saved objects")) m_curSceneData->m_saveables.clear();
}

void PtdPersister::SetObjectData(std::shared_ptr<SaveObjectData> data) {
    // Null data is dropped silently; the missing scene is logged only for a real record.
    if (!data || !HasScene("saving an object")) return;
    m_curSceneData->m_saveables.push_back(std::move(data));
}

}  // namespace Quorvin::Pretend
