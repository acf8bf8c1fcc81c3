// One child moved along a path by a PtdMovable: its rectangle and its own
// walk along the path's points, started from where the child stands.
#pragma once

#include <span>

#include "core/CPathwayable.h"
#include "platform/Math.h"
#include "platform/Object.h"
#include "platform/RectTransform.h"

namespace Quorvin::Pretend {

class MovableUnit {
public:
    // The path over `points` (two at least) at `speed`, its progress set from
    // the child's current anchored position.
    MovableUnit(platform::RectTransform* rt, std::span<const platform::Vector2> points, float speed, bool shouldLoop);

    // Forwards along the path; at its end, over again from the first segment
    // when looping, otherwise the child stays at the end.
    void Move(float dt);

    platform::RectTransform* Rect() const { return m_rectTransform.get(); }
    const CPathwayable& Pathway() const { return m_pathway; }

private:
    platform::Ref<platform::RectTransform> m_rectTransform;
    CPathwayable m_pathway;
    bool m_shouldLoop = false;
    bool m_ended = false;
};

}  // namespace Quorvin::Pretend
