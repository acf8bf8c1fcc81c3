// The simple reactors: activator, toggle and text.
#include "platform/FieldTypes.h"
#include "platform/GameObject.h"
#include "pretend/logic/PtdActivator.h"
#include "pretend/logic/PtdTextable.h"
#include "pretend/logic/PtdToggleActive.h"
#include "pretend/objects/PtdObject.h"

namespace Quorvin::Pretend {
namespace {

// Prefers the owner's scene object and falls back to the component's own. The result can be null,
// so the callers check it before use.
platform::GameObject* OwnerObject(const PtdComponentBase& c) {
    PtdObject* owner = c.Owner();
    return owner ? owner->gameObject() : c.gameObject();
}

}  // namespace

PF_FIELDS(PtdActivator)
PF_FIELDS(PtdToggleActive)
PF_FIELDS(PtdTextable)

bool PtdActivator::OnReceiveEvent(const BaseSenderEv& ev, EventScope scope) {
    return Receive(ev, scope, m_visibilityEv, [&](const VisibilityEv& e) {
        // An entry that names another object acts on that one instead of the owner's.
        platform::GameObject* target = e.m_otherObject ? e.m_otherObject.get() : OwnerObject(*this);
        if (target) target->SetActive(e.m_flag);
    });
}

bool PtdToggleActive::OnReceiveEvent(const BaseSenderEv& ev, EventScope scope) {
    return Receive(ev, scope, m_toggleEvs, [&](const BaseReceiverEv&) {
        // Flips the object's present state rather than a remembered one, so a change made
        // elsewhere counts: if something else hid it, the next toggle shows it.
        if (platform::GameObject* self = OwnerObject(*this)) self->SetActive(!self->activeSelf());
    });
}

bool PtdTextable::OnReceiveEvent(const BaseSenderEv& ev, EventScope scope) {
    return Receive(ev, scope, m_textEvs, [&](const TextEv& e) { SetText(e.m_text); });
}

void PtdTextable::SetText(const std::string& txt) {
    if (platform::Text* text = m_text.get()) text->SetText(txt);
    // Depends only on the flag, so the event goes out even when no text widget is set.
    if (m_hasShowEv) BroadcastEvent(m_onShowEv);
}

}  // namespace Quorvin::Pretend
