#include "core/GamePersisters.h"

#include "platform/GameObject.h"

namespace Quorvin::Serialization {

void GamePersisters::InitSystem() {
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

void GamePersisters::ResetPersisters() {
    auto persisters = m_persisters;
    for (const auto& p : persisters)
        if (IPersister<>* per = p.get()) per->Reset(m_serializer);
}

}  // namespace Quorvin::Serialization
