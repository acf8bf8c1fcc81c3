/*
 * Walks a chain of segments by handing each time step to the current one and copying its position
 * into m_cur. When that segment reports its end, Moving shifts m_curIdx by one in the direction of
 * travel. Reset and SetProgress change only the index and the segments' progress.
 */
#include "core/CPathwayable.h"

#include <algorithm>

#include "platform/Log.h"

namespace Quorvin {

CPathwayable::CPathwayable(std::span<const platform::Vector2> points, float speed) {
    // Comparing i + 1 avoids the unsigned wrap that size() - 1 would give for an empty span.
    for (std::size_t i = 0; i + 1 < points.size(); ++i) m_wayPoints.emplace_back(points[i], points[i + 1], speed);
    if (!points.empty()) m_cur = points[0];
    if (m_wayPoints.empty()) platform::Log::Error("path with fewer than two points: it has no segment to move along");
}

bool CPathwayable::Moving(float dt, bool isBackwards) {
    const int count = static_cast<int>(m_wayPoints.size());
    if (m_curIdx < 0 || m_curIdx >= count) return false;
    Waypoint& seg = m_wayPoints[static_cast<std::size_t>(m_curIdx)];
    const bool moving = seg.Moving(dt, isBackwards);
    m_cur = seg.Cur;
    if (moving) return true;
    // With three segments the walk ends at index 2 forwards and at 0 backwards, and the index
    // stays there.
    if (isBackwards ? m_curIdx == 0 : m_curIdx == count - 1) return false;
    m_curIdx += isBackwards ? -1 : 1;
    return true;
}

void CPathwayable::Reset() {
    m_curIdx = 0;
    for (auto& w : m_wayPoints) w.Reset();
}

void CPathwayable::SetProgress(platform::Vector2 curPos) {
    Reset();
    if (m_wayPoints.empty()) return;
    std::size_t best = 0;
    float bestDist = platform::Vector2::Distance(curPos, m_wayPoints[0].Mid());
    for (std::size_t i = 1; i < m_wayPoints.size(); ++i) {
        float d = platform::Vector2::Distance(curPos, m_wayPoints[i].Mid());
        if (d < bestDist) {
            bestDist = d;
            best = i;
        }
    }
    m_curIdx = static_cast<int>(best);
    Waypoint& seg = m_wayPoints[best];
    const float length = platform::Vector2::Distance(seg.Max, seg.Min);
    // Guards the division below; the negated test also catches a NaN length.
    if (!(length > 0.0f)) {
        platform::Log::Error("path segment " + std::to_string(best) + " has no length: placed at its start");
        seg.Progress = 0.0f;
        return;
    }
    // Straight distance from Min, not a projection: 30 away on a segment of length 120 gives 0.25,
    // and anything beyond 120 gives 1.
    seg.Progress = std::clamp(platform::Vector2::Distance(curPos, seg.Min) / length, 0.0f, 1.0f);
}

}  // namespace Quorvin
