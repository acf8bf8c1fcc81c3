/*
 * Advances the pathway and copies its position onto the rectangle; a unit that does not loop stops
 * for good once the pathway reports its end.
 */
#include "pretend/mechanics/MovableUnit.h"

namespace Quorvin::Pretend {

MovableUnit::MovableUnit(platform::RectTransform* rt, std::span<const platform::Vector2> points, float speed,
                         bool shouldLoop)
    : m_rectTransform(rt), m_pathway(points, speed), m_shouldLoop(shouldLoop) {
    if (rt) m_pathway.SetProgress(rt->anchoredPosition());
}

void MovableUnit::Move(float dt) {
    platform::RectTransform* rt = m_rectTransform.get();
    if (!rt || m_ended) return;
    const bool moving = m_pathway.Moving(dt, false);
    rt->SetAnchoredPosition(m_pathway.Cur());  // on the last step too: the child rests at the end
    if (moving) return;
    // Reset follows the position write, so a looping child is first placed at the end and starts
    // over on the next Move.
    if (m_shouldLoop)
        m_pathway.Reset();
    else
        m_ended = true;
}

}  // namespace Quorvin::Pretend
