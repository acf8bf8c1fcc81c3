// A pretend component that receives events: its activity flag, the receive
// hook every routed event reaches, and the send operation it uses.
#pragma once

#include "pretend/events/BaseSenderEv.h"
#include "pretend/events/EventScope.h"
#include "pretend/objects/IComponent.h"

namespace Quorvin::Pretend {

class IActiveComponent : public virtual IComponent {
public:
    virtual bool IsActive() const = 0;
    virtual void SetIsActive(bool active) = 0;
    // Handles an event; true when the component reacted (for logging only).
    virtual bool OnReceiveEvent(const BaseSenderEv& ev, EventScope scope) = 0;
    // Sends an event on behalf of the component's owner.
    virtual void BroadcastEvent(const BaseSenderEv& ev) = 0;
};

}  // namespace Quorvin::Pretend
