// One confetti piece of a ConfettiController's shower: starts above the top
// edge of its area, falls at its own speed while spinning and drifting from
// side to side, and starts again above the top once below the bottom edge.
#pragma once

#include "platform/Component.h"
#include "platform/Object.h"
#include "platform/Random.h"
#include "platform/RectTransform.h"

namespace Puddlefern::Coloring {

class Confetti : public platform::Component {
    PF_COMPONENT_NOFIELDS(Confetti)
public:
    // Own rectangle, a fresh generator, the area; hidden and placed above the top.
    void InitConfetti(platform::RectTransform* area);
    void UpdateConfetti(float dt);
    // Above the area's top edge with new speeds, no rotation.
    void Reset();
    // A new drift target 300 to 600 units to one side, with its speed.
    void SetXTargetAndSpeed();

    float Speed() const { return m_speed; }
    float SpeedX() const { return m_speedX; }
    float SpeedR() const { return m_speedR; }
    float TargetX() const { return m_targetX; }
    // For tests: a known drift to check the landing on the target.
    void SetDrift(float targetX, float speedX) {
        m_targetX = targetX;
        m_speedX = speedX;
    }

private:
    // Uniform in [lo, hi); a range inverted by a small area is swapped (logged once).
    int Draw(int lo, int hi);
    bool Heads() { return m_rand.Next(1, 3) == 1; }
    float AreaWidth() const;
    float AreaHeight() const;

    platform::Ref<platform::RectTransform> m_rectTransform;
    platform::Ref<platform::RectTransform> m_area;
    platform::Random m_rand{0};
    float m_speed = 0;
    float m_speedX = 0;
    float m_speedR = 0;
    float m_targetX = 0;
    bool m_reportedSmallArea = false;
};

}  // namespace Puddlefern::Coloring
