/*
 * The constructor walks the rectangles in the order given and fixes a target for each, and Arrange
 * glides them there. Sizes are read just once, during construction.
 */
#include "pretend/spawning/CStacker.h"

namespace Quorvin::Pretend {

CStacker::CStacker(const std::vector<platform::RectTransform*>& rTransforms, platform::Vector2 startPos, int axis,
                   int direction, float spacing, float time) {
    const bool vertical = axis == 1;
    // Only the sign of direction counts, and zero is taken as positive.
    const float dir = direction < 0 ? -1.0f : 1.0f;
    platform::Vector2 end = startPos;
    const platform::RectTransform* prev = nullptr;
    m_units.reserve(rTransforms.size());
    for (platform::RectTransform* rt : rTransforms) {
        if (prev) {
            // The step is the previous size plus the spacing, so a negative
            // direction mirrors the same overlap.
            const platform::Vector2 size = prev->size();
            // Widths 100 and 60 with spacing -20 from x = 0 give places 0, 80 and 120; direction
            // -1 gives 0, -80 and -120.
            const float step = dir * ((vertical ? size.y : size.x) + spacing);
            if (vertical)
                end.y += step;
            else
                end.x += step;
        }
        m_units.emplace_back(rt, end, time);
        // A null entry still gets a unit, and the last real rectangle's size is used for the step
        // after it.
        if (rt) prev = rt;
    }
}

void CStacker::Arrange(float dt) {
    for (CAllignable& u : m_units) u.Arrange(dt);
}

}  // namespace Quorvin::Pretend
