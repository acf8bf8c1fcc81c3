#include "pretend/objects/PtdPersister.h"

#include "core/IDataSerializer.h"
#include "core/StringExt.h"
#include "platform/Files.h"
#include "platform/Log.h"
#include "pretend/objects/SaveKeys.h"

#include <algorithm>
#include <map>
#include <set>
#include <vector>

namespace Quorvin::Pretend {

namespace {

// Scene entries that hold nothing (no id, no records: "{}") and all but the
// last of entries with the same id (the one SetSceneData selects) are
// dropped: a damaged file with many of them would otherwise be written back
// at every save, until it grew past what the reader accepts.
void DropHollowScenes(PtdPersisterData& data) {
    std::size_t empty = 0, repeated = 0;
    std::set<std::string> later;  // ids of the entries kept, walking from the end
    std::vector<std::shared_ptr<SceneData>> kept;
    for (auto it = data.m_sceneData.rbegin(); it != data.m_sceneData.rend(); ++it) {
        const auto& scene = *it;
        if (!scene) continue;
        if (scene->m_sceneId.empty() && scene->m_saveables.empty()) {
            ++empty;
        } else if (!later.insert(scene->m_sceneId).second) {
            ++repeated;
        } else {
            kept.push_back(scene);
        }
    }
    if (empty + repeated == 0) return;
    data.m_sceneData.assign(kept.rbegin(), kept.rend());
    platform::Log::Error("ptd data: " + std::to_string(empty) + " empty and " + std::to_string(repeated) +
                         " repeated scene entries dropped");
}

// Saved parents that name each other round in a circle (A in B, B in A)
// could never be put back: those objects stay under their scene parents.
void BreakParentCycles(SceneData& scene) {
    std::map<std::string, std::shared_ptr<SaveObjectData>> byId;  // the first record of an id, as GetObjectData finds
    for (const auto& rec : scene.m_saveables)
        if (rec) byId.emplace(rec->id, rec);
    auto parentOf = [&](const std::string& id) -> std::string {
        auto it = byId.find(id);
        std::string parent;
        if (it == byId.end() || !it->second->TryGetString(SaveKeys::Parent, parent) || parent == id) return {};
        return parent;  // an object naming itself is refused when it loads
    };
    std::set<std::string> done, inCycle;
    for (const auto& [start, rec] : byId) {
        std::vector<std::string> path;
        std::string at = start;
        while (!at.empty() && !done.count(at) && byId.count(at)) {
            if (auto seen = std::find(path.begin(), path.end(), at); seen != path.end()) {
                inCycle.insert(seen, path.end());
                break;
            }
            path.push_back(at);
            at = parentOf(at);
        }
        done.insert(path.begin(), path.end());
    }
    if (inCycle.empty()) return;
    std::string names;
    for (const std::string& id : inCycle) {
        byId[id]->InsertPair(KVData(std::string(SaveKeys::Parent), std::string()));
        names += (names.empty() ? "\"" : ", \"") + id + "\"";
    }
    platform::Log::Error("ptd scene " + scene.m_sceneId + ": the saved parents of " + names +
                         " name each other in a circle; they stay under their scene parents");
}

}  // namespace

std::string PtdPersister::GetPath() { return platform::Files::Combine(platform::Files::PersistentDataPath(), kFileName); }

void PtdPersister::Init(Serialization::IDataSerializer& serializer) {
    if (auto loaded = serializer.Load<PtdPersisterData>(GetPath())) {
        m_data = std::move(*loaded);
        // A store missing from the file reads as an empty one.
        if (!m_data.m_records) m_data.m_records = std::make_shared<SaveObjectData>(std::string(SaveKeys::Record));
        if (!m_data.m_processedRecords)
            m_data.m_processedRecords = std::make_shared<SaveObjectData>(std::string(SaveKeys::ProcessedRecord));
        std::erase(m_data.m_sceneData, nullptr);
        DropHollowScenes(m_data);
        for (const auto& scene : m_data.m_sceneData) BreakParentCycles(*scene);
    } else {
        platform::Log::Info("ptd data doesnt exist, create new");
        m_data = PtdPersisterData();
        serializer.Save(m_data, GetPath());
    }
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
    for (const auto& rec : m_curSceneData->m_saveables)
        if (rec && rec->id == id) return rec;
    return nullptr;
}

bool PtdPersister::HasScene(const char* operation) const {
    if (m_curSceneData) return true;
    platform::Log::Error(std::string("pretend persister: ") + operation + " before a scene was selected: ignored");
    return false;
}

int PtdPersister::ForgetPairs(std::string_view key) {
    int removed = 0;
    auto forget = [&](SaveObjectData* obj) {
        if (obj)
            removed +=
                static_cast<int>(std::erase_if(obj->kv, [&](const KVData& p) { return StringExt::IsEqual(p.k, key); }));
    };
    for (const auto& scene : m_data.m_sceneData)
        if (scene)
            for (const auto& obj : scene->m_saveables) forget(obj.get());
    forget(m_data.m_records.get());
    forget(m_data.m_processedRecords.get());
    return removed;
}

void PtdPersister::ClearSaveables() {
    if (HasScene("clearing saved objects")) m_curSceneData->m_saveables.clear();
}

void PtdPersister::SetObjectData(std::shared_ptr<SaveObjectData> data) {
    if (!data || !HasScene("saving an object")) return;
    m_curSceneData->m_saveables.push_back(std::move(data));
}

}  // namespace Quorvin::Pretend
