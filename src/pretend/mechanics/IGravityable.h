// A component whose object falls after it is dropped, until its ground
// area touches a ground; it lands, possibly bouncing, and settles.
#pragma once

#include "platform/Math.h"
#include "pretend/objects/IComponent.h"

namespace platform {
class RectTransform;
}

namespace Quorvin::Pretend {

class IGravityable : public virtual IComponent {
public:
    // The rectangle that moves.
    virtual platform::RectTransform* GroundedArea() const = 0;
    // The area that must touch a ground, relative to the root canvas.
    virtual platform::Rect GroundBound() const = 0;
    virtual bool ShouldFall() const = 0;
    virtual void SetShouldFall(bool v) = 0;
    virtual bool BeganLanded() const = 0;
    virtual void SetBeganLanded(bool v) = 0;
    // One frame of the fall.
    virtual void OnFalling(float dt) = 0;
    // One frame after landing began; true once settled.
    virtual bool HasGrounded(float dt) = 0;
};

}  // namespace Quorvin::Pretend
