// Makes a dropped pretend object fall: faster every frame until its ground
// area touches a ground, then a bounce when it lands hard or partly below
// the canvas, and a push back inside when it rests partly beyond a side.
// "Down" is negative y; speeds are canvas units per second.
#pragma once

#include "platform/Math.h"
#include "platform/Object.h"
#include "platform/RectTransform.h"
#include "pretend/mechanics/IGravityable.h"
#include "pretend/mechanics/RuntimeColliderData.h"
#include "pretend/objects/PtdComponentBase.h"

namespace Quorvin::Pretend {

class PtdGravityable : public PtdComponentBase, public IGravityable {
    PF_COMPONENT(PtdGravityable)
public:
    template <class V>
    void Fields(V& v) {
        PtdComponentBase::Fields(v);
        v("m_useOtherArea", m_useOtherArea);
        v("m_otherArea", m_otherArea);
    }
    bool m_useOtherArea = false;  // the ground area is made at start from m_otherArea
    RuntimeColliderData m_otherArea;

    static constexpr float m_initialSpeed = 120;
    static constexpr float m_gravitySpeed = 60;  // added every frame, not every second
    static constexpr float m_minSpeedToBounce = 900;
    static constexpr float m_minDistanceFromBottom = 10;
    static constexpr float m_minSpeedToPushUp = 500;
    static constexpr float m_backSpeed = 350;

    // The ground area (made once, or the object's own rectangle); speed 120.
    void InitComponent(Core::ISceneStarter& sceneStarter, IGameController& gameController) override;
    // Not falling, no bounce, speed 120.
    void Reinit() override;

    platform::RectTransform* GroundedArea() const override;
    platform::Rect GroundBound() const override;
    bool ShouldFall() const override { return m_shouldFall; }
    // False also resets the speed and the landing (not the bounce).
    void SetShouldFall(bool v) override;
    bool BeganLanded() const override { return m_beganLanded; }
    // Decides the bounce: pushed up when partly below the canvas, bounced
    // when landing at 900 or faster, otherwise stopped where it touched.
    void SetBeganLanded(bool v) override;
    void OnFalling(float dt) override;
    bool HasGrounded(float dt) override;

    float Speed() const { return m_speed; }
    bool IsBouncing() const { return m_shouldBounce; }
    float RestY() const { return m_posY; }
    platform::RectTransform* GroundArea() const { return m_groundArea.get(); }

private:
    platform::Ref<platform::RectTransform> m_groundArea;
    bool m_shouldFall = false;
    bool m_beganLanded = false;
    bool m_shouldBounce = false;
    float m_speed = m_initialSpeed;
    float m_posY = 0;
    bool m_generated = false;
};

}  // namespace Quorvin::Pretend
