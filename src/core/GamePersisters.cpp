#include "core/GamePersisters.h"

#include "platform/Files.h"
#include "platform/GameObject.h"
#include "platform/Input.h"

namespace Quorvin::Serialization {

namespace {
// A temporary file this old cannot belong to a write still under way.
constexpr int kStaleTempSeconds = 10;
}  // namespace

void GamePersisters::InitSystem() {
    // Writes killed halfway leave their temporary files; clear them before reading.
    platform::Files::RemoveStaleTempFilesBelow(platform::Files::PersistentDataPath(), kStaleTempSeconds);
    m_persisters.clear();
    for (IPersister<>* p : gameObject()->GetComponentsInChildren<IPersister<>>(true)) m_persisters.emplace_back(p);
    auto persisters = m_persisters;
    for (const auto& p : persisters)
        if (IPersister<>* per = p.get()) per->Init(m_serializer);
    for (const auto& p : persisters)
        if (IPersister<>* per = p.get()) per->StartPersister(*this);
}

bool GamePersisters::SaveAll() {
    bool all = true;
    auto persisters = m_persisters;
    for (const auto& p : persisters)
        if (IPersister<>* per = p.get()) all = per->Save(m_serializer) && all;
    return all;
}

void GamePersisters::SaveAllInBackground() {
    m_autosave.Clear();
    m_serializer.SetWriteInBackground(true);
    SaveAll();
    m_serializer.SetWriteInBackground(false);
}

void GamePersisters::UpdateSystem(float dt) {
    // A finger on the screen may be changing any record; the save waits until it has been still.
    if (platform::Input::touchCount() > 0) m_autosave.MarkChanged();
    m_autosave.Update(dt);
    if (m_autosave.Due()) SaveAllInBackground();
}

void GamePersisters::ResetPersisters() {
    auto persisters = m_persisters;
    for (const auto& p : persisters)
        if (IPersister<>* per = p.get()) per->Reset(m_serializer);
}

}  // namespace Quorvin::Serialization
