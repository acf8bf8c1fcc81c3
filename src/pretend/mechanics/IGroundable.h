// A ground (a floor, a table top) that a falling object lands on.
#pragma once

#include "pretend/objects/IComponent.h"

namespace Quorvin::Pretend {

class IGravityable;

class IGroundable : public virtual IComponent {
public:
    virtual bool IsGrounded(const IGravityable& gravityable) const = 0;
};

}  // namespace Quorvin::Pretend
