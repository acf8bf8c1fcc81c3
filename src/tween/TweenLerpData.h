// One node of a tween: after a random delay it blends start values to end
// values over a random duration, through its easing curve, with the blend
// clamped into 0..1 so overshooting curves stop at the ends.
//
// Timing: the update in which the delay runs out only arms the blend (the
// time past the delay is not carried over); a blend progress above 1, or
// not a number, finishes the node.
#pragma once

#include <optional>
#include <vector>

#include "core/Timer.h"
#include "platform/Math.h"
#include "tween/TweenData.h"

namespace Quorvin::Tween {

class TweenLerpData {
public:
    TweenLerpData(std::vector<float> start, std::vector<float> end, TweenData tweenData);
    // To, Linear, a new TimeData.
    TweenLerpData(std::vector<float> start, std::vector<float> end, float duration, float delay);
    TweenLerpData(platform::Vector2 start, platform::Vector2 end, float duration, float delay);
    TweenLerpData(float start, float end, TweenData tweenData);
    TweenLerpData(float start, float end, std::shared_ptr<Quorvin::TimeData> timeData);
    TweenLerpData(float start, float end, float duration, float delay);

    // Advances the node by dt; false once it has finished.
    bool Lerping(float dt);
    // Exchanges start and end, element by element.
    void Swap();
    // Finishes at the end values.
    void Done();
    // Back to waiting out a fresh delay, at the start values.
    void Replay();

    const std::vector<float>& Values() const { return m_values; }

    std::vector<float> m_start;
    std::vector<float> m_end;
    TweenData m_tweenData;
    std::optional<Quorvin::Chrono::Timer> m_lerpTimer;   // present only while blending
    std::optional<Quorvin::Chrono::Timer> m_delayTimer;  // present only while waiting

private:
    void Lerp(float p);
    Quorvin::TimeData& Time();

    std::vector<float> m_values;
};

}  // namespace Quorvin::Tween
