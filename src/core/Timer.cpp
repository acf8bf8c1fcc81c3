#include "core/Timer.h"

#include <algorithm>

#include "platform/Log.h"

namespace Quorvin::Chrono {

bool Timer::UpdateTimer(float dT) {
    m_data.Cur += m_data.Multiplier * dT;
    return m_data.Cur <= m_data.Max;
}

void Timer::AddTime(float time) {
    m_data.Cur -= time;
    // Lower bound first: with a negative Max the result is Max, as clamping does.
    m_data.Cur = std::min(std::max(m_data.Cur, 0.0f), m_data.Max);
}

float Timer::GetPercentage() const {
    if (m_data.Max == 0.0f) {
        platform::Log::Error("timer with a limit of 0 seconds: counted as elapsed");
        return 1.0f;
    }
    return m_data.Cur / m_data.Max;
}

}  // namespace Quorvin::Chrono
