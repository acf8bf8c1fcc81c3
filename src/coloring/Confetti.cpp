/*
 * Moves one confetti piece by hand, frame by frame. InitConfetti must come first, as it sets the
 * rectangle that Reset and UpdateConfetti need; both return at once without it. Reset then places
 * the piece and picks its speeds, and UpdateConfetti moves it until it leaves the bottom and is
 * reset.
 */
#include "coloring/Confetti.h"

#include <utility>

#include "core/MathExtensions.h"
#include "core/RectTransformExtensions.h"
#include "platform/GameObject.h"
#include "platform/Log.h"
#include "platform/NumberUtil.h"

namespace Puddlefern::Coloring {

namespace RTE = Quorvin::RectTransformExtensions;

namespace {
int RoundEven(float v) { return static_cast<int>(platform::RoundHalfToEven(v)); }
}  // namespace

float Confetti::AreaWidth() const {
    const platform::RectTransform* area = m_area ? m_area.get() : m_rectTransform.get();
    return area ? RTE::Size(area).x : 0.0f;
}

float Confetti::AreaHeight() const {
    const platform::RectTransform* area = m_area ? m_area.get() : m_rectTransform.get();
    return area ? RTE::Size(area).y : 0.0f;
}

int Confetti::Draw(int lo, int hi) {
    // A height of 20 turns the range [30, 20) into [20, 30), so the draw still has a valid range.
    if (hi < lo) {
        if (!m_reportedSmallArea) {
            m_reportedSmallArea = true;
            platform::Log::Error("confetti " + platform::ToString(this) + ": its area is too small for the range [" +
                                 std::to_string(lo) + ", " + std::to_string(hi) + "); the ends are swapped");
        }
        std::swap(lo, hi);
    }
    return m_rand.Next(lo, hi);
}

void Confetti::InitConfetti(platform::RectTransform* area) {
    m_rectTransform = transform();
    m_rand = Quorvin::MathExtensions::GetRandom();
    m_area = area;
    gameObject()->SetActive(false);
    Reset();
}

void Confetti::Reset() {
    platform::RectTransform* rt = m_rectTransform.get();
    if (!rt) return;
    const float w = AreaWidth(), h = AreaHeight();
    const int a = Draw(0, RoundEven(w / 2));
    const float x = static_cast<float>(Heads() ? -a : a);
    // For a height of 600 the top edge is at 300 and y falls between 330 and 899, which spreads
    // the pieces' arrival over time.
    const int c = Draw(30, RoundEven(h));
    const float y = static_cast<float>(c + RoundEven(h / 2));
    RTE::SetPos(rt, {x, y});
    m_speed = static_cast<float>(Draw(70, 400));
    m_speedR = static_cast<float>(Draw(100, 200));
    if (Heads()) m_speedR = -m_speedR;
    RTE::SetRotation(rt, 0.0f);
    SetXTargetAndSpeed();
}

void Confetti::SetXTargetAndSpeed() {
    platform::RectTransform* rt = m_rectTransform.get();
    float offset = static_cast<float>(Draw(300, 600));
    m_speedX = static_cast<float>(Draw(20, 50));
    // Offset and speed change sign together; otherwise the piece would drift away from its target.
    if (Heads()) {
        offset = -offset;
        m_speedX = -m_speedX;
    }
    // Measured from the current x, so Reset has to set the position before it asks for a target.
    m_targetX = (rt ? RTE::X(rt) : 0.0f) + offset;
}

void Confetti::UpdateConfetti(float dt) {
    platform::RectTransform* rt = m_rectTransform.get();
    if (!rt) return;
    RTE::AddPosY(rt, -m_speed * dt);
    RTE::SetRotation(rt, RTE::Rotation(rt) + m_speedR * dt);
    const float step = m_speedX * dt;
    const float x = RTE::X(rt) + step;
    // A step past the target lands exactly on it: from 99 with a step of 2 and a target of 100, x
    // becomes 100 and a new drift is drawn.
    if ((step > 0 && x > m_targetX) || (step <= 0 && x < m_targetX)) {
        RTE::SetX(rt, m_targetX);
        SetXTargetAndSpeed();
    } else {
        RTE::SetX(rt, x);
    }
    if (RTE::Y(rt) < -AreaHeight() / 2 - 30) Reset();
}

}  // namespace Puddlefern::Coloring
