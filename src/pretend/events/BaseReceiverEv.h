// A receiver pattern: the one scope it listens to, an event-id pattern and a
// sender-id pattern, each with its comparison type. Matches() is the one
// matching rule of the framework; component families add the parameters of
// their reaction in derived kinds.
#pragma once

#include <string>

#include "core/StringExt.h"
#include "pretend/events/BaseSenderEv.h"
#include "pretend/events/EventScope.h"

namespace Quorvin::Pretend {

class BaseReceiverEv {
public:
    BaseReceiverEv() = default;
    BaseReceiverEv(EventScope type, std::string eventId, ComparisonType compareEv = ComparisonType::Match,
                   std::string senderId = "", ComparisonType compareSender = ComparisonType::Match)
        : m_type(type),
          m_eventId(std::move(eventId)),
          m_compareEvType(compareEv),
          m_senderId(std::move(senderId)),
          m_compareSenderType(compareSender) {}
    virtual ~BaseReceiverEv() = default;
    BaseReceiverEv(const BaseReceiverEv&) = default;
    BaseReceiverEv& operator=(const BaseReceiverEv&) = default;

    template <class V>
    void Fields(V& v) {
        v("m_type", m_type);
        v("m_eventId", m_eventId);
        v("m_compareEvType", m_compareEvType);
        v("m_senderId", m_senderId);
        v("m_compareSenderType", m_compareSenderType);
    }

    EventScope m_type = EventScope::Internal;  // the one scope this receiver hears
    std::string m_eventId;
    ComparisonType m_compareEvType = ComparisonType::Match;
    std::string m_senderId;
    ComparisonType m_compareSenderType = ComparisonType::Match;

    // The matching rule. Unless ignoreScope, the scope must be this
    // receiver's, and outside Internal the sender id must pass its pattern;
    // then the event id must pass. The sent value is the first operand of
    // each comparison, the pattern the second.
    bool Matches(const BaseSenderEv& sender, EventScope scope, bool ignoreScope) const {
        if (!ignoreScope) {
            if (scope != m_type) return false;
            if (scope != EventScope::Internal && !StringExt::Matches(sender.m_senderId, m_senderId, m_compareSenderType))
                return false;
        }
        return StringExt::Matches(sender.m_eventId, m_eventId, m_compareEvType);
    }
};

}  // namespace Quorvin::Pretend
