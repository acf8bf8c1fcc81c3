/*
 * Runs one node of a tween: it waits out a delay, then moves a list of floats from start to end
 * along an easing curve. Replay arms the delay timer, and Lerping swaps it for the duration timer
 * when the delay is over, so at most one of the two is set. With neither set, Lerping reports the
 * node as finished until the next Replay.
 */
#include "tween/TweenLerpData.h"

#include <algorithm>
#include <cmath>

#include "platform/Log.h"
#include "tween/CEasings.h"

namespace Quorvin::Tween {

TweenLerpData::TweenLerpData(std::vector<float> start, std::vector<float> end, TweenData tweenData)
    : m_start(std::move(start)), m_end(std::move(end)), m_tweenData(std::move(tweenData)) {
    if (m_end.size() != m_start.size()) {
        platform::Log::Error("tween node: " + std::to_string(m_start.size()) + " start values but " +
                             std::to_string(m_end.size()) + " end values; missing ends stay at their start");
        // Makes both lists equally long, since Lerp and Swap index them together. Starts 1, 2, 3
        // with the single end 5 give ends 5, 2, 3; surplus ends are cut by the resize.
        for (size_t i = m_end.size(); i < m_start.size(); ++i) m_end.push_back(m_start[i]);
        m_end.resize(m_start.size());
    }
    Replay();
}

TweenLerpData::TweenLerpData(std::vector<float> start, std::vector<float> end, float duration, float delay)
    : TweenLerpData(std::move(start), std::move(end), TweenData(MakeTimeData(duration, delay))) {}

TweenLerpData::TweenLerpData(platform::Vector2 start, platform::Vector2 end, float duration, float delay)
    : TweenLerpData(std::vector<float>{start.x, start.y}, std::vector<float>{end.x, end.y}, duration, delay) {}

TweenLerpData::TweenLerpData(float start, float end, TweenData tweenData)
    : TweenLerpData(std::vector<float>{start}, std::vector<float>{end}, std::move(tweenData)) {}

TweenLerpData::TweenLerpData(float start, float end, std::shared_ptr<Quorvin::TimeData> timeData)
    : TweenLerpData(start, end, TweenData(std::move(timeData))) {}

TweenLerpData::TweenLerpData(float start, float end, float duration, float delay)
    : TweenLerpData(start, end, MakeTimeData(duration, delay)) {}

Quorvin::TimeData& TweenLerpData::Time() {
    if (!m_tweenData.m_timeData) {
        platform::Log::Error("tween node without time data: it runs at once");
        // The substitute is stored in the node, so later calls find it and do not log again.
        m_tweenData.m_timeData = std::make_shared<Quorvin::TimeData>();
    }
    return *m_tweenData.m_timeData;
}

bool TweenLerpData::Lerping(float dt) {
    if (m_delayTimer) {
        if (m_delayTimer->UpdateTimer(dt)) return true;
        // The duration is drawn only now, when the delay is over. This update still counts as
        // running but moves no value; the first Lerp comes with the next one.
        m_lerpTimer.emplace(Time().m_duration.GetRand());
        m_delayTimer.reset();
        return true;
    }
    if (!m_lerpTimer) return false;
    m_lerpTimer->UpdateTimer(dt);
    // Elapsed over length straight from the timer's data: a zero length
    // gives infinity (or NaN with nothing elapsed) and ends the node.
    float p = m_lerpTimer->m_data.Cur / m_lerpTimer->m_data.Max;
    // At exactly 1 the node still writes its values and goes on. Past 1 it ends without writing,
    // so the values stay at the previous step until Done sets them to the end.
    if (p > 1.0f || std::isnan(p)) {
        m_lerpTimer.reset();
        return false;
    }
    Lerp(p);
    return true;
}

void TweenLerpData::Lerp(float p) {
    float e = CEasings::GetEasing(p, m_tweenData.m_easeType);
    // Cuts off curves that overshoot, so values stay between start and end. With start 10, end 20
    // and an eased 0.25 the result is 12.5.
    e = std::clamp(e, 0.0f, 1.0f);
    for (size_t i = 0; i < m_values.size(); ++i) m_values[i] = m_start[i] + (m_end[i] - m_start[i]) * e;
}

// Reverses the direction but leaves the current values and timers alone; a Replay afterwards
// begins from the new start.
void TweenLerpData::Swap() {
    for (size_t i = 0; i < m_start.size(); ++i) std::swap(m_start[i], m_end[i]);
}

void TweenLerpData::Done() {
    m_lerpTimer.reset();
    m_delayTimer.reset();
    m_values = m_end;
}

// Also sizes the values to match the start list, which is why the constructor ends with it. Each
// replay draws a new delay.
void TweenLerpData::Replay() {
    m_values = m_start;
    m_delayTimer.emplace(Time().m_delay.GetRand());
    m_lerpTimer.reset();
}

}  // namespace Quorvin::Tween
