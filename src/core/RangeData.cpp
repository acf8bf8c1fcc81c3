/*
 * Draws a random amount from a range that is clamped on the first draw only.
 */
#include "core/RangeData.h"

#include "core/MathExtensions.h"
#include "platform/NumberUtil.h"
#include "platform/Random.h"

namespace Quorvin {

namespace {
constexpr float kLimit = 1000.0f;
}

float RangeData::GetRand() {
    if (!m_hasClamped) {
        m_min = MathExtensions::Clamp(m_min, 0.0f, kLimit);
        // Uses the already clamped minimum, so a reversed range such as (5, 2) collapses to 5.
        m_max = MathExtensions::Clamp(m_max, m_min, kLimit);
        m_hasClamped = true;
    }
    if (platform::Approximately(m_min, m_max)) return m_max;
    platform::Random rnd = MathExtensions::GetRandom();
    float r = static_cast<float>(rnd.NextDouble());
    return m_min + r * (m_max - m_min);
}

}  // namespace Quorvin
