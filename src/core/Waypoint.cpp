#include "core/Waypoint.h"

#include <algorithm>

namespace Quorvin {

bool Waypoint::Moving(float dt, bool isBackwards) {
    const float f = isBackwards ? -2.0f : 1.0f;
    const float p = Progress + f * m_speed * dt;
    const float t = std::clamp(p, 0.0f, 1.0f);
    // The ends are exact so that a finished segment rests on its end point.
    Cur = t >= 1.0f ? Max : (t <= 0.0f ? Min : Min + (Max - Min) * t);
    Progress = t;
    return 0.0f < p && p <= 1.0f;
}

}  // namespace Quorvin
