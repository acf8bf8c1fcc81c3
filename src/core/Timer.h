// A count-up timer advanced by its owner: TimerData holds the limit, the time
// elapsed and the rate; Timer owns one and reports whether it is still running.
#pragma once

namespace Quorvin::Chrono {

class TimerData {
public:
    explicit TimerData(float max) : Max(max) {}
    TimerData(float max, float multiplier) : Max(max), Multiplier(multiplier) {}

    float Max = 0;         // seconds
    float Cur = 0;         // seconds elapsed
    float Multiplier = 1;  // rate
};

class Timer {
public:
    explicit Timer(int max) : m_data(static_cast<float>(max)) {}
    explicit Timer(float max) : m_data(max) {}
    explicit Timer(const TimerData& data) : m_data(data) {}

    // Adds Multiplier * dT; true while Cur <= Max, false once it has passed.
    // Never clamps, so later calls keep counting.
    bool UpdateTimer(float dT);
    void Reset() { m_data.Cur = 0; }
    // Gives time back: Cur -= time, then clamped into [0, Max].
    void AddTime(float time);
    float GetCurrentTime() const { return m_data.Cur; }
    // Time left: Max - Cur.
    float GetDeltaTime() const { return m_data.Max - m_data.Cur; }
    // Cur / Max, not clamped. A zero Max counts as elapsed (1) and is logged.
    float GetPercentage() const;

    TimerData m_data;
};

}  // namespace Quorvin::Chrono
