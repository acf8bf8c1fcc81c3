// One step of a swipe as the gesture handler reports it: the pointer's
// movement since its previous event, its current position and where it went
// down, all in screen pixels, plus the dominant axis and direction of that
// movement.
#pragma once

#include <cmath>

#include "platform/Math.h"
#include "ui/SwipeAxis.h"

namespace Quorvin::UI {

struct SwipeEventData {
    platform::Vector2 Delta;
    platform::Vector2 Pos;
    platform::Vector2 Press;  // where the finger went down: a swipe begins only past the drag threshold
    int PointerId = 0;        // which finger

    SwipeEventData() = default;
    SwipeEventData(platform::Vector2 delta, platform::Vector2 pos) : Delta(delta), Pos(pos), Press(pos) {}
    SwipeEventData(platform::Vector2 delta, platform::Vector2 pos, platform::Vector2 press, int pointerId)
        : Delta(delta), Pos(pos), Press(press), PointerId(pointerId) {}

    // Horizontal only when |x| beats |y| strictly; a tie (also no movement) is vertical.
    int Axis() const {
        return std::fabs(Delta.x) > std::fabs(Delta.y) ? static_cast<int>(SwipeAxis::Horizontal)
                                                       : static_cast<int>(SwipeAxis::Vertical);
    }
    // Horizontal: the sign of x. Vertical: the sign of -y, so a downward
    // movement (y below zero) is +1.
    int Direction() const {
        if (Axis() == static_cast<int>(SwipeAxis::Horizontal)) return Sign(Delta.x);
        return -Sign(Delta.y);
    }

private:
    static int Sign(float v) { return v > 0 ? 1 : (v < 0 ? -1 : 0); }
};

}  // namespace Quorvin::UI
