// The ten families of normalised easing curves: progress k runs 0..1 and so
// does the result, except that Back and Elastic overshoot in between. Every
// curve is 32-bit float arithmetic; nothing is clamped here (the tween node
// clamps the blend). Splits on the doubled input send k = 0.5 to the second
// half.
#pragma once

namespace Quorvin::Tween {

struct Quadratic {
    static float In(float k);
    static float Out(float k);
    static float InOut(float k);
};

struct Cubic {
    static float In(float k);
    static float Out(float k);
    static float InOut(float k);
};

struct Quartic {
    static float In(float k);
    static float Out(float k);
    static float InOut(float k);
};

struct Quintic {
    static float In(float k);
    static float Out(float k);
    static float InOut(float k);
};

struct Sinusoidal {
    static float In(float k);
    static float Out(float k);
    static float InOut(float k);
};

// In is exactly 0 at k = 0 and Out exactly 1 at k = 1 (approximately equal
// inputs count), instead of 1/1024 away from the ends.
struct Exponential {
    static float In(float k);
    static float Out(float k);
    static float InOut(float k);
};

struct Circular {
    static float In(float k);
    static float Out(float k);
    static float InOut(float k);
};

// Amplitude 1, period 0.4, phase 0.1. InOut has no end-point test, so it is
// slightly off 0 and 1 at the ends.
struct Elastic {
    static float In(float k);
    static float Out(float k);
    static float InOut(float k);
};

struct Back {
    static const float s;   // 1.70158, the overshoot of In and Out
    static const float s2;  // s * 1.525, the overshoot of InOut
    static float In(float k);
    static float Out(float k);
    static float InOut(float k);
};

// Four parabolas 7.5625 x^2 on floors 0, 0.75, 0.9375 and 0.984375; the
// piece thresholds are strict "less than" tests.
struct Bounce {
    static float In(float k);
    static float Out(float k);
    static float InOut(float k);
};

}  // namespace Quorvin::Tween
