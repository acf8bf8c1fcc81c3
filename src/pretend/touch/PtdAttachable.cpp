/*
 * Turns an attach event into a change of parent plus a saved key, and later answers from that key.
 * OnReceiveEvent stores the matched entry's event id in the owner's record, and ProvideData
 * searches m_attachEvs for the same id, so a saved object finds its area only while an entry still
 * carries that id.
 */
#include "pretend/touch/PtdAttachable.h"

#include "platform/FieldTypes.h"
#include "platform/GameObject.h"
#include "pretend/objects/PtdObject.h"
#include "pretend/objects/SaveKeys.h"

namespace Quorvin::Pretend {

PF_FIELDS(PtdAttachable)

bool PtdAttachable::OnReceiveEvent(const BaseSenderEv& ev, EventScope scope) {
    return Receive(ev, scope, m_attachEvs, [&](const AttachEv& attach) {
        PtdObject* owner = Owner();
        if (!owner) return;
        // A copy: the send below may reach this component again.
        const BaseSenderEv onAttached = attach.m_onAttachedEv;
        owner->SetParent(attach.m_parent.get());
        platform::RectTransform* rt = owner->RootTransform();
        if (platform::RectTransform* area = attach.m_parentArea.get(); rt && area)
            rt->gameObject()->SetParent(area->gameObject(), true);
        SaveObjectData& record = owner->ObjectData();
        // The old entry is removed as the attach id goes in, so this handler does not leave both
        // in the record.
        record.RemovePair(SaveKeys::ColliderArea);
        record.InsertPair(KVData(std::string(SaveKeys::StickToOther), attach.m_eventId));
        BroadcastEvent(onAttached);
    });
}

std::optional<ParentAreaData> PtdAttachable::ProvideData(const SaveObjectData& data) {
    const PtdObject* owner = Owner();
    if (!owner || data.id != owner->ObjectId()) return std::nullopt;
    std::string eventId;
    if (!data.TryGetString(SaveKeys::StickToOther, eventId)) return std::nullopt;
    for (const AttachEv& attach : m_attachEvs)
        if (attach.m_eventId == eventId) return ParentAreaData(attach.m_parentArea.get());
    return std::nullopt;
}

}  // namespace Quorvin::Pretend
