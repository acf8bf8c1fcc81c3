/*
 * Keeps a saturating count and answers changes with broadcasts. An event first passes through
 * activation, then the delta list, then the maximum list. The first match ends the search, so an
 * event that matches a delta entry leaves the maximum alone.
 */
#include "pretend/logic/PtdCounter.h"

#include <limits>

#include "platform/FieldTypes.h"

namespace Quorvin::Pretend {

PF_FIELDS(PtdCounter)

namespace {

// Saturating, so a long run of authored deltas never overflows.
int AddClamped(int a, int b) {
    // Widened before adding, because the int sum could overflow before it is compared with the
    // limits.
    const long long sum = static_cast<long long>(a) + b;
    if (sum > std::numeric_limits<int>::max()) return std::numeric_limits<int>::max();
    if (sum < std::numeric_limits<int>::min()) return std::numeric_limits<int>::min();
    return static_cast<int>(sum);
}

}  // namespace

bool PtdCounter::OnReceiveEvent(const BaseSenderEv& ev, EventScope scope) {
    ApplyActivation(ev, scope);
    if (!IsActive()) return false;
    for (const CounterDeltaEv& d : m_deltaEvs) {
        if (!d.Matches(ev, scope, false)) continue;
        if (d.m_resetFirst) m_cur = 0;
        m_cur = AddClamped(m_cur, d.m_delta);
        // Copies: a nested event may reach this counter again.
        const int cur = m_cur;
        // One change can send up to three events, in this order: maximum, zero, count.
        if (m_hasMaxEv && cur >= m_maxCounter) BroadcastEvent(BaseSenderEv(m_onExceedMaxEv));
        if (m_hasReachZeroEv && cur == 0) BroadcastEvent(BaseSenderEv(m_onReachZeroEv));
        if (m_hasCountEv)
            BroadcastEvent(BaseSenderEv(m_onCountedEv.m_senderId, m_onCountedEv.m_eventId + std::to_string(cur)));
        return true;
    }
    for (const CounterMaxEv& m : m_maxEvs)
        if (m.Matches(ev, scope, false)) {
            // Only the limit changes here; the count is compared with it at the next matching
            // delta.
            m_maxCounter = m.m_max;
            return true;
        }
    return false;
}

}  // namespace Quorvin::Pretend
