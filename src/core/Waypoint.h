// One straight segment walked from Min to Max at m_speed segment lengths per
// second; backwards it is walked at twice the speed.
#pragma once

#include "platform/Math.h"

namespace Quorvin {

class Waypoint {
public:
    Waypoint() = default;
    Waypoint(platform::Vector2 start, platform::Vector2 end, float speed)
        : m_speed(speed), Min(start), Max(end), Cur(start) {}

    float m_speed = 0;
    platform::Vector2 Min;
    platform::Vector2 Max;
    platform::Vector2 Cur;
    float Progress = 0;  // 0 at Min, 1 at Max

    platform::Vector2 Mid() const { return (Min + Max) / 2.0f; }

    // Moves along the segment; true while the step stays on it (0 < p <= 1),
    // false once it has left it at either end (Cur then rests at that end).
    bool Moving(float dt, bool isBackwards);
    void Reset() {
        Cur = Min;
        Progress = 0;
    }
};

}  // namespace Quorvin
