// Lays rectangles in a line from a start position along one axis, each
// next to the one before it with a spacing (negative: they overlap), and
// glides them there.
#pragma once

#include <vector>

#include "platform/Math.h"
#include "pretend/spawning/CAllignable.h"

namespace Quorvin::Pretend {

class CStacker {
public:
    // axis 0 horizontal, 1 vertical; direction +1 or -1 along it.
    CStacker(const std::vector<platform::RectTransform*>& rTransforms, platform::Vector2 startPos, int axis, int direction,
             float spacing, float time);
    void Arrange(float dt);
    const std::vector<CAllignable>& Units() const { return m_units; }

private:
    std::vector<CAllignable> m_units;
};

}  // namespace Quorvin::Pretend
