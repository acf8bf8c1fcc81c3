// The persisters system: finds every persister on its object and below,
// loads them all while the engine initialises its systems (so every record is
// in memory before any system starts) and saves them all on request. At start
// it clears the data folder of temporary files left by interrupted writes.
#pragma once

#include <vector>

#include "core/IPersister.h"
#include "core/ISystem.h"
#include "core/JsonDataSerializer.h"
#include "platform/Component.h"
#include "platform/Object.h"

namespace Quorvin::Serialization {

class GamePersisters : public platform::Component, public Core::ISystem {
    PF_COMPONENT_NOFIELDS(GamePersisters)
public:
    // The first persister, in hierarchy order, that is a T; nullptr when none is.
    template <class T>
    T* GetPersister() const {
        for (const auto& p : m_persisters)
            if (auto* t = dynamic_cast<T*>(p.get())) return t;
        return nullptr;
    }

    // Saves every persister in order; one that fails does not stop the rest.
    // True when every save succeeded.
    bool SaveAll();
    // Resets every persister in order.
    void ResetPersisters();

    IDataSerializer& Serializer() { return m_serializer; }
    std::size_t PersisterCount() const { return m_persisters.size(); }

    // ISystem
    void InitSystem() override;
    void StartSystem(Core::QuorEngine&) override {}
    void UpdateSystem(float) override {}
    void OnChangeScene(int) override {}

private:
    JsonDataSerializer m_serializer;
    std::vector<platform::Ref<IPersister<>>> m_persisters;
};

}  // namespace Quorvin::Serialization
