// Lays rectangles in a row centred on x = 0 with their bottoms on y = 0,
// ordered by their current x, and glides them there.
#pragma once

#include <vector>

#include "pretend/spawning/CAllignable.h"

namespace Quorvin::Pretend {

class CAlligner {
public:
    CAlligner(std::vector<platform::RectTransform*> rTransforms, float time, float spacing);
    void Arrange(float dt);
    // Half the rectangle's height: its centre when its bottom is on y = 0.
    static float GetY(const platform::RectTransform* rt);
    const std::vector<CAllignable>& Units() const { return m_units; }

private:
    std::vector<CAllignable> m_units;
};

}  // namespace Quorvin::Pretend
