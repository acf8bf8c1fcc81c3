// A path of consecutive straight segments walked forwards or backwards, one
// segment at a time; it reports when either end of the path is reached.
#pragma once

#include <span>
#include <vector>

#include "core/Waypoint.h"

namespace Quorvin {

class CPathwayable {
public:
    CPathwayable() = default;
    // n points give n - 1 segments, segment i from point i to point i + 1.
    CPathwayable(std::span<const platform::Vector2> points, float speed);

    std::vector<Waypoint> m_wayPoints;
    int m_curIdx = 0;

    platform::Vector2 Cur() const { return m_cur; }

    // Moves the current segment and follows it. When a segment ends it steps
    // to the next (or previous) one and returns true; false once the path's
    // last segment (forwards) or first (backwards) has ended. A path without
    // segments never moves.
    bool Moving(float dt, bool isBackwards);
    // Back to the first segment, every segment at its start.
    void Reset();
    // Restarts at the segment whose midpoint is nearest to curPos, placed at
    // the fraction of it that curPos has covered. Cur follows on the next Moving.
    void SetProgress(platform::Vector2 curPos);

private:
    platform::Vector2 m_cur;
};

}  // namespace Quorvin
