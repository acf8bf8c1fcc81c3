#include "pretend/mechanics/PtdGravityable.h"

#include <algorithm>
#include <cmath>

#include "core/RectTransformExtensions.h"
#include "pretend/mechanics/PtdRects.h"
#include "platform/FieldTypes.h"
#include "pretend/objects/PtdObject.h"

namespace Quorvin::Pretend {

PF_FIELDS(PtdGravityable)

namespace RTE = Quorvin::RectTransformExtensions;

void PtdGravityable::InitComponent(Core::ISceneStarter& sceneStarter, IGameController& gameController) {
    PtdComponentBase::InitComponent(sceneStarter, gameController);
    if (m_useOtherArea && !m_generated) {
        m_generated = true;
        m_groundArea = m_otherArea.Generate().m_area;  // an empty area falls back to the object's own
    }
    if (!m_groundArea) m_groundArea = GroundedArea();
    m_speed = m_initialSpeed;
}

void PtdGravityable::Reinit() {
    PtdComponentBase::Reinit();
    SetShouldFall(false);
    m_shouldBounce = false;
}

platform::RectTransform* PtdGravityable::GroundedArea() const {
    PtdObject* owner = Owner();
    return owner ? owner->RootTransform() : nullptr;
}

platform::Rect PtdGravityable::GroundBound() const {
    const platform::RectTransform* area = m_groundArea ? m_groundArea.get() : GroundedArea();
    return area ? PtdRects::AgainstRoot(area) : platform::Rect{};
}

void PtdGravityable::SetShouldFall(bool v) {
    m_shouldFall = v;
    if (v) return;
    m_speed = m_initialSpeed;
    m_beganLanded = false;
}

void PtdGravityable::SetBeganLanded(bool v) {
    m_beganLanded = v;
    platform::RectTransform* rt = GroundedArea();
    if (!rt) return;
    const float y = RTE::Y(rt);
    // Judged by the root-relative y, as the side push is; the rest height is
    // then turned back into the object's own anchored y.
    const float offsetY = RTE::OffsetToRoot(rt).y;
    if (RTE::IsOutOfHeight(rt, {0, offsetY - m_minDistanceFromBottom})) {
        // Partly below the canvas: rise until the lower edge is 10 above the bottom.
        m_posY = RTE::AnchoredPosFromRoot(rt, {0, -1}, {0, m_minDistanceFromBottom}).y - offsetY;
        m_speed = std::min((y - m_posY) * 7, -m_minSpeedToPushUp);
        m_shouldBounce = true;
    } else if (v && m_speed >= m_minSpeedToBounce) {
        m_posY = y;
        m_speed = m_speed / -3;
        m_shouldBounce = true;
    } else {
        m_shouldBounce = false;  // stops where it touched
    }
}

void PtdGravityable::OnFalling(float dt) {
    platform::RectTransform* rt = GroundedArea();
    if (!rt) return;
    m_speed += m_gravitySpeed;
    RTE::AddPosY(rt, -m_speed * dt);
}

bool PtdGravityable::HasGrounded(float dt) {
    platform::RectTransform* rt = GroundedArea();
    if (!rt) return true;
    const bool wasBouncing = m_shouldBounce;
    if (m_shouldBounce) {
        m_speed += m_gravitySpeed;
        float newY = RTE::Y(rt) - m_speed * dt;
        if (m_speed > 0 && newY <= m_posY) {
            newY = m_posY;
            m_speed = 0;
            m_shouldBounce = false;
        }
        RTE::SetY(rt, newY);
    }
    if (RTE::IsOutOfWidth(rt)) {
        // Towards the centre, judged by the same root-relative x as the test;
        // an object too wide to fit stops at the centre.
        const float rootX = RTE::OffsetToRoot(rt).x + RTE::X(rt);
        if (rootX != 0.0f) {
            const float step = std::min(m_backSpeed * dt, std::fabs(rootX));
            RTE::AddPosX(rt, rootX > 0 ? -step : step);
            return false;
        }
    }
    return !wasBouncing;
}

}  // namespace Quorvin::Pretend
