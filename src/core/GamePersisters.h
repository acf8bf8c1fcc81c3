// The persisters system: finds every persister on its object and below,
// loads them all while the engine initialises its systems (so every record is
// in memory before any system starts) and saves them all on request, and as
// the child plays. At start it clears the data folder and the folders below
// it of temporary files left by interrupted writes.
#pragma once

#include <vector>

#include "core/AutosaveTimer.h"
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
    // True when every save succeeded. Files whose record did not change are
    // not written again.
    bool SaveAll();
    // The same in the background: the records' texts are made now, the files
    // written off the frame loop.
    void SaveAllInBackground();
    // A record changed: every persister is saved in the background once
    // about a second has passed with no further change (AutosaveTimer).
    // Touches count as changes, so whatever a tap changed is saved this way.
    void MarkChanged() { m_autosave.MarkChanged(); }
    // Resets every persister in order.
    void ResetPersisters();

    IDataSerializer& Serializer() { return m_serializer; }
    std::size_t PersisterCount() const { return m_persisters.size(); }

    // ISystem
    void InitSystem() override;
    void StartSystem(Core::QuorEngine&) override {}
    void UpdateSystem(float dt) override;
    void OnChangeScene(int) override {}

private:
    JsonDataSerializer m_serializer;
    AutosaveTimer m_autosave;
    std::vector<platform::Ref<IPersister<>>> m_persisters;
};

}  // namespace Quorvin::Serialization
