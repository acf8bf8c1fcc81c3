// The value records of the tweens, filled in scene data or by code: a
// target value (or offset) and its TweenData. Constructors that take a
// duration and a delay build a new TimeData of those single values.
#pragma once

#include <memory>

#include "core/RangeData.h"
#include "core/TimeData.h"
#include "platform/Math.h"
#include "tween/TweenData.h"

namespace Quorvin::Tween {

// Anchored position.
struct MoveData {
    MoveData() = default;
    MoveData(platform::Vector2 pos, TweenData tween) : m_pos(pos), m_tween(std::move(tween)) {}
    MoveData(platform::Vector2 pos, float duration, TweenType tweenType, Easing ease, float delay)
        : m_pos(pos), m_tween(tweenType, ease, MakeTimeData(duration, delay)) {}
    // The duration is drawn from `range`; no delay.
    MoveData(platform::Vector2 pos, const Quorvin::RangeData& range, TweenType tweenType, Easing ease)
        : m_pos(pos), m_tween(tweenType, ease, std::make_shared<Quorvin::TimeData>(range)) {}

    template <class V>
    void Fields(V& v) {
        v("m_pos", m_pos);
        v("m_tween", m_tween);
    }

    platform::Vector2 m_pos;
    TweenData m_tween;
};

struct FadeData {
    FadeData() = default;
    FadeData(float alpha, TweenData tween) : m_alpha(alpha), m_tween(std::move(tween)) {}
    FadeData(float alpha, float duration, Easing ease, float delay)
        : m_alpha(alpha), m_tween(TweenType::To, ease, MakeTimeData(duration, delay)) {}

    template <class V>
    void Fields(V& v) {
        v("m_alpha", m_alpha);
        v("m_tween", m_tween);
    }

    float m_alpha = 0;
    TweenData m_tween;
};

struct ScaleData {
    ScaleData() = default;
    ScaleData(platform::Vector2 scale, TweenData tween) : m_scale(scale), m_tween(std::move(tween)) {}
    ScaleData(platform::Vector2 scale, float duration, Easing ease, float delay)
        : m_scale(scale), m_tween(TweenType::To, ease, MakeTimeData(duration, delay)) {}

    template <class V>
    void Fields(V& v) {
        v("m_scale", m_scale);
        v("m_tween", m_tween);
    }

    platform::Vector2 m_scale;
    TweenData m_tween;
};

// Degrees.
struct RotationData {
    RotationData() = default;
    RotationData(float rot, TweenData tween) : m_rotation(rot), m_tween(std::move(tween)) {}
    RotationData(float rot, float duration, Easing ease, float delay)
        : m_rotation(rot), m_tween(TweenType::To, ease, MakeTimeData(duration, delay)) {}

    template <class V>
    void Fields(V& v) {
        v("m_rotation", m_rotation);
        v("m_tween", m_tween);
    }

    float m_rotation = 0;
    TweenData m_tween;
};

// RGBA, four floats.
struct ColorData {
    ColorData() = default;
    ColorData(platform::Color color, TweenData tween) : m_color(color), m_tween(std::move(tween)) {}

    template <class V>
    void Fields(V& v) {
        v("m_color", m_color);
        v("m_tween", m_tween);
    }

    platform::Color m_color;
    TweenData m_tween;
};

// A plain number counted from m_from to m_to; its start is never read from
// the target.
struct NumberData {
    NumberData() = default;
    NumberData(float fr, float to, Easing easeType, std::shared_ptr<Quorvin::TimeData> time)
        : m_from(fr), m_to(to), m_easeType(easeType), m_timeData(std::move(time)) {}

    template <class V>
    void Fields(V& v) {
        v("m_from", m_from);
        v("m_to", m_to);
        v("m_easeType", m_easeType);
        v("m_timeData", m_timeData);
    }

    float m_from = 0;
    float m_to = 0;
    Easing m_easeType = Easing::Linear;
    std::shared_ptr<Quorvin::TimeData> m_timeData = std::make_shared<Quorvin::TimeData>();
};

}  // namespace Quorvin::Tween
