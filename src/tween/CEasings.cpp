/*
 * Maps linear progress to eased progress by passing t to the curve that matches the chosen value.
 * It keeps no state and does not clamp t, so the caller is responsible for its range.
 */
#include "tween/CEasings.h"

#include "tween/EasingCurves.h"

namespace Quorvin::Tween {

float CEasings::GetEasing(float t, Easing easeType) {
    switch (easeType) {
        case Easing::Linear: return t;
        case Easing::InQuad: return Quadratic::In(t);
        case Easing::OutQuad: return Quadratic::Out(t);
        case Easing::InOutQuad: return Quadratic::InOut(t);
        case Easing::InCubic: return Cubic::In(t);
        case Easing::OutCubic: return Cubic::Out(t);
        case Easing::InOutCubic: return Cubic::InOut(t);
        case Easing::InQuart: return Quartic::In(t);
        case Easing::OutQuart: return Quartic::Out(t);
        case Easing::InOutQuart: return Quartic::InOut(t);
        case Easing::InExpo: return Exponential::In(t);
        case Easing::OutExpo: return Exponential::Out(t);
        case Easing::InOutExpo: return Exponential::InOut(t);
        case Easing::InCirc: return Circular::In(t);
        case Easing::OutCirc: return Circular::Out(t);
        case Easing::InOutCirc: return Circular::InOut(t);
        case Easing::InQuint: return Quintic::In(t);
        case Easing::OutQuint: return Quintic::Out(t);
        case Easing::InOutQuint: return Quintic::InOut(t);
        // The ease-in bounce is the ease-out one mirrored in time and value: t = 0.25 gives 1 -
        // Out(0.75).
        case Easing::InBounce: return 1.0f - Bounce::Out(1.0f - t);
        case Easing::OutBounce: return Bounce::Out(t);
        case Easing::InOutBounce: return Bounce::InOut(t);
        case Easing::InBack: return Back::In(t);
        case Easing::OutBack: return Back::Out(t);
        case Easing::InOutBack: return Back::InOut(t);
    }
    // The switch has no default, so a compiler can warn about an enumerator left out; at run time
    // such a curve would end here and play as linear.
    return t;  // a number outside the enumeration
}

}  // namespace Quorvin::Tween
