// Turns a tween's linear progress into eased progress for a chosen curve.
#pragma once

#include "tween/Easing.h"

namespace Quorvin::Tween {

struct CEasings {
    // The eased value of t; values outside the enumeration act as Linear.
    // Overshooting curves are returned unclamped.
    static float GetEasing(float t, Easing easeType);
};

}  // namespace Quorvin::Tween
