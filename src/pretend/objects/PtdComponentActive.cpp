/*
 * Keeps one on/off state per component and mirrors it in the owner's saved record as "1" or "0".
 * Initialising and Reinit derive the state from m_isInactive, a load may override it, and matching
 * activator events change it afterwards. The record key ends in the component id, so that id must
 * be set before a load or an event.
 */
#include "pretend/objects/PtdComponentActive.h"

#include "pretend/objects/IGameController.h"
#include "pretend/objects/PtdObject.h"
#include "pretend/objects/SaveKeys.h"

namespace Quorvin::Pretend {

void PtdComponentActive::InitComponent(Core::ISceneStarter&, IGameController& gameController) {
    m_gameController = &gameController;
    m_isActive = !m_isInactive;
}

void PtdComponentActive::Reinit() {
    m_isActive = !m_isInactive;
    // A respawned object must not come back in its old state on the next
    // visit: a saved activity is rewritten to the start value.
    if (PtdObject* owner = Owner()) {
        SaveObjectData& data = owner->ObjectData();
        std::string key = OwnKey(SaveKeys::IsActive);
        KVData* pair = nullptr;
        // Rewrites an existing pair but adds none, so a record without this key stays without it.
        if (data.TryGetPair(key, pair)) pair->Add(m_isActive ? "1" : "0");
    }
}

void PtdComponentActive::OnLoaded() {
    PtdObject* owner = Owner();
    if (!owner) return;
    int value = 0;
    // An integer other than 1 means inactive; a missing or non-integer value keeps the start
    // state.
    if (owner->ObjectData().TryGetInt(OwnKey(SaveKeys::IsActive), value)) m_isActive = value == 1;
}

void PtdComponentActive::BroadcastEvent(const BaseSenderEv& ev) {
    if (!ev.IsSendable() || !m_gameController) return;
    m_gameController->BroadcastEvent(Owner(), ev);
}

bool PtdComponentActive::ApplyActivation(const BaseSenderEv& ev, EventScope scope) {
    for (const ActivatorEv& a : m_activateEvs) {
        if (!a.Matches(ev, scope, false)) continue;
        m_isActive = a.m_flag;
        if (PtdObject* owner = Owner())
            owner->ObjectData().InsertPair(KVData(OwnKey(SaveKeys::IsActive), m_isActive ? "1" : "0"));
        return true;
    }
    return false;
}

}  // namespace Quorvin::Pretend
