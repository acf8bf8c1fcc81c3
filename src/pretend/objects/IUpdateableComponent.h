// A pretend component that its object updates once per frame.
#pragma once

#include "pretend/objects/IComponent.h"

namespace Quorvin::Pretend {

class IUpdateableComponent : public virtual IComponent {
public:
    virtual void UpdateComponent(float dt) = 0;
};

}  // namespace Quorvin::Pretend
