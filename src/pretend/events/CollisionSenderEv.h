// The event a collision trigger sends: the trigger's ids and the touching
// pair. Destroyers and stickables react only to events of this kind.
#pragma once

#include "pretend/events/BaseSenderEv.h"
#include "pretend/mechanics/OnCollideData.h"

namespace Quorvin::Pretend {

class CollisionSenderEv : public BaseSenderEv {
public:
    using BaseSenderEv::BaseSenderEv;
    CollisionSenderEv() = default;
    CollisionSenderEv(const BaseSenderEv& ev, const OnCollideData& data) : BaseSenderEv(ev), m_data(data) {}
    OnCollideData m_data;  // built at run time, not editor data
    PTD_SENDER_KIND(CollisionSenderEv)
};

}  // namespace Quorvin::Pretend
