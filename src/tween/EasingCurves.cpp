/*
 * Computes each curve from progress k alone, with no state, so calls are independent of each
 * other. Out mirrors In as 1 - In(1 - k), mostly written as a formula of its own. InOut plays In
 * at half size up to k = 0.5 and Out at half size after it; Back follows this shape with a larger
 * overshoot constant.
 */
#include "tween/EasingCurves.h"

#include <cmath>

#include "platform/NumberUtil.h"

namespace Quorvin::Tween {

namespace {
// Transcendental steps are taken in double and rounded back to float, as the
// host engine's float math library does; everything else stays float.
float Pow(float x, float y) { return static_cast<float>(std::pow(static_cast<double>(x), static_cast<double>(y))); }
float Sin(float x) { return static_cast<float>(std::sin(static_cast<double>(x))); }
float Cos(float x) { return static_cast<float>(std::cos(static_cast<double>(x))); }
float Sqrt(float x) { return static_cast<float>(std::sqrt(static_cast<double>(x))); }

constexpr float kPi = 3.14159274f;     // pi as a float
constexpr float kTwoPi = 6.28318548f;  // 2 pi as a float
constexpr float kElasticPhase = 0.1f;
constexpr float kElasticPeriod = 0.4f;

bool IsZero(float k) { return platform::Approximately(k, 0.0f); }
bool IsOne(float k) { return platform::Approximately(k, 1.0f); }
}  // namespace

// ---------------------------------------------------------------- polynomials

float Quadratic::In(float k) { return k * k; }
float Quadratic::Out(float k) { return k * (2.0f - k); }
float Quadratic::InOut(float k) {
    float k2 = 2.0f * k;
    if (k2 < 1.0f) return 0.5f * k2 * k2;
    // At k = 0.5, k2 is 1 and this gives -0.5 * (0 - 1) = 0.5, where the first half also ends.
    return -0.5f * ((k2 - 1.0f) * (k2 - 3.0f) - 1.0f);
}

float Cubic::In(float k) { return k * k * k; }
float Cubic::Out(float k) {
    // x runs from -1 to 0, so the odd power is negative and adding 1 lifts it: k = 0.5 gives
    // -0.125 + 1 = 0.875.
    float x = k - 1.0f;
    return x * x * x + 1.0f;
}
float Cubic::InOut(float k) {
    float k2 = 2.0f * k;
    if (k2 < 1.0f) return 0.5f * k2 * k2 * k2;
    float x = k2 - 2.0f;
    return 0.5f * (x * x * x + 2.0f);
}

float Quartic::In(float k) { return k * k * k * k; }
float Quartic::Out(float k) {
    float x = k - 1.0f;
    // An even power is positive for negative x, so it is subtracted, where the cubic and quintic
    // add theirs.
    return 1.0f - x * x * x * x;
}
float Quartic::InOut(float k) {
    float k2 = 2.0f * k;
    if (k2 < 1.0f) return 0.5f * k2 * k2 * k2 * k2;
    float x = k2 - 2.0f;
    // The sign is flipped for the same reason: k = 0.75 gives x = -0.5 and -0.5 * (0.0625 - 2) =
    // 0.96875.
    return -0.5f * (x * x * x * x - 2.0f);
}

float Quintic::In(float k) { return k * k * k * k * k; }
float Quintic::Out(float k) {
    float x = k - 1.0f;
    return x * x * x * x * x + 1.0f;
}
float Quintic::InOut(float k) {
    float k2 = 2.0f * k;
    if (k2 < 1.0f) return 0.5f * k2 * k2 * k2 * k2 * k2;
    float x = k2 - 2.0f;
    return 0.5f * (x * x * x * x * x + 2.0f);
}

// ---------------------------------------------------------------- sinusoidal

float Sinusoidal::In(float k) { return 1.0f - Cos(k * kPi * 0.5f); }
float Sinusoidal::Out(float k) { return Sin(k * kPi * 0.5f); }
float Sinusoidal::InOut(float k) { return 0.5f * (1.0f - Cos(kPi * k)); }

// ---------------------------------------------------------------- exponential

float Exponential::In(float k) { return IsZero(k) ? 0.0f : Pow(1024.0f, k - 1.0f); }
// Without the test, k = 1 would stop at 1 - 1/1024.
float Exponential::Out(float k) { return IsOne(k) ? 1.0f : 1.0f - Pow(2.0f, -10.0f * k); }
float Exponential::InOut(float k) {
    if (IsZero(k)) return 0.0f;
    if (IsOne(k)) return 1.0f;
    float k2 = 2.0f * k;
    // 1024 is 2 to the 10th, so this rises at the rate the other half settles: k = 0.25 gives 0.5
    // / 32 = 0.015625.
    if (k2 < 1.0f) return 0.5f * Pow(1024.0f, k2 - 1.0f);
    return 0.5f * (2.0f - Pow(2.0f, -10.0f * (k2 - 1.0f)));
}

// ---------------------------------------------------------------- circular

float Circular::In(float k) { return 1.0f - Sqrt(1.0f - k * k); }
float Circular::Out(float k) {
    float x = k - 1.0f;
    // The root needs x within -1..1; a k below 0 or above 2 would give NaN.
    return Sqrt(1.0f - x * x);
}
float Circular::InOut(float k) {
    float k2 = 2.0f * k;
    if (k2 < 1.0f) return -0.5f * (Sqrt(1.0f - k2 * k2) - 1.0f);
    float x = k2 - 2.0f;
    return 0.5f * (Sqrt(1.0f - x * x) + 1.0f);
}

// ---------------------------------------------------------------- elastic

namespace {
// A sine that repeats every 0.4 and equals -1 at x = 0, which is what makes the elastic halves
// meet their end values there.
float ElasticWave(float x) { return Sin((x - kElasticPhase) * kTwoPi / kElasticPeriod); }
}  // namespace

float Elastic::In(float k) {
    // The formula alone would give about -1/1024 at k = 0.
    if (IsZero(k)) return 0.0f;
    if (IsOne(k)) return 1.0f;
    float x = k - 1.0f;
    return -(Pow(2.0f, 10.0f * x) * ElasticWave(x));
}
float Elastic::Out(float k) {
    if (IsZero(k)) return 0.0f;
    if (IsOne(k)) return 1.0f;
    return Pow(2.0f, -10.0f * k) * ElasticWave(k) + 1.0f;
}
float Elastic::InOut(float k) {
    float x = 2.0f * k - 1.0f;
    // At x = 0 both branches come to 0.5, so the halves join without a jump.
    if (2.0f * k < 1.0f) return -0.5f * Pow(2.0f, 10.0f * x) * ElasticWave(x);
    return Pow(2.0f, -10.0f * x) * ElasticWave(x) * 0.5f + 1.0f;
}

// ---------------------------------------------------------------- back

const float Back::s = 1.70158f;
const float Back::s2 = 1.70158f * 1.525f;

// Negative while k is below s / (s + 1), about 0.63: k = 0.5 gives about -0.088.
float Back::In(float k) { return k * k * ((s + 1.0f) * k - s); }
float Back::Out(float k) {
    float x = k - 1.0f;
    return x * x * ((s + 1.0f) * x + s) + 1.0f;
}
float Back::InOut(float k) {
    float k2 = 2.0f * k;
    if (k2 < 1.0f) return 0.5f * (k2 * k2 * ((s2 + 1.0f) * k2 - s2));
    float x = k2 - 2.0f;
    return 0.5f * (x * x * ((s2 + 1.0f) * x + s2) + 2.0f);
}

// ---------------------------------------------------------------- bounce

float Bounce::Out(float k) {
    // The tests must stay in ascending order, since each relies on the earlier ones having failed.
    // Neighbouring parabolas meet at height 1: at k = 1/2.75 the first gives 7.5625 / 7.5625 = 1,
    // and the second gives 0.25 + 0.75.
    if (k < 1.0f / 2.75f) return 7.5625f * k * k;
    if (k < 2.0f / 2.75f) {
        float x = k - 1.5f / 2.75f;
        return 7.5625f * x * x + 0.75f;
    }
    if (k < 2.5f / 2.75f) {
        float x = k - 2.25f / 2.75f;
        return 7.5625f * x * x + 0.9375f;
    }
    float x = k - 2.625f / 2.75f;
    // At k = 1, x is 0.125/2.75, giving 0.015625 + 0.984375 = 1.
    return 7.5625f * x * x + 0.984375f;
}
float Bounce::In(float k) { return 1.0f - Out(1.0f - k); }
float Bounce::InOut(float k) {
    // For k = 0.25, Out(0.5) is 0.765625, so the result is 0.234375 * 0.5, about 0.117.
    if (k < 0.5f) return (1.0f - Out(1.0f - 2.0f * k)) * 0.5f;
    return Out(2.0f * k - 1.0f) * 0.5f + 0.5f;
}

}  // namespace Quorvin::Tween
