/*
 * Draws integers and sends them as the tail of an event id. The start draw uses the component's
 * own range, while a draw on an event uses the range in the matching entry's template.
 */
#include "pretend/logic/PtdRandomNumber.h"

#include <string>
#include <utility>

#include "core/MathExtensions.h"
#include "platform/FieldTypes.h"
#include "platform/GameObject.h"
#include "platform/Random.h"

namespace Quorvin::Pretend {

PF_FIELDS(PtdRandomNumber)

int PtdRandomNumber::GetRandom(int min, int max) {
    if (min > max) std::swap(min, max);
    // Widened before subtracting, since the distance between two ints may not fit an int. For 3 to
    // 7 the span is 5.
    const std::int64_t span = static_cast<std::int64_t>(max) - min + 1;  // at most 2^32
    platform::Random rnd = MathExtensions::GetRandom();
    // 53 random bits scaled onto the span; the last value guards rounding at 1.
    std::int64_t offset = static_cast<std::int64_t>(rnd.NextDouble() * static_cast<double>(span));
    if (offset >= span) offset = span - 1;
    // For 3 to 7, a draw of 0.5 gives 2.5, cut to offset 2, and so 5.
    return static_cast<int>(min + offset);
}

void PtdRandomNumber::GenerateRandomEvent(const RandomNumberSenderEv& ev, int number) {
    BroadcastEvent(BaseSenderEv(ev.m_senderId, ev.m_eventId + std::to_string(number)));
}

void PtdRandomNumber::OnStartGame() {
    PtdComponentActive::OnStartGame();
    if (!m_randomOnStart || !IsActive()) return;
    const int n = GetRandom(m_minNumber, m_maxNumber);
    BroadcastEvent(BaseSenderEv(gameObject()->name(), "ev_startrandom" + std::to_string(n)));
}

bool PtdRandomNumber::OnReceiveEvent(const BaseSenderEv& ev, EventScope scope) {
    return Receive(ev, scope, m_randomNumberEvs, [&](const RandomNumberEvent& e) {
        // A copy, so it stays valid if a handler of the broadcast changes the entry list.
        const RandomNumberSenderEv tmpl = e.m_onRandomNumberEv;
        GenerateRandomEvent(tmpl, GetRandom(tmpl.m_minNumber, tmpl.m_maxNumber));
    });
}

}  // namespace Quorvin::Pretend
