// UIMask: puts the platform's UI mask on its own object when it starts, so
// its children are clipped to its rectangle.
#pragma once

#include "platform/Component.h"

namespace Quorvin::UI {

class UIMask : public platform::Component {
    PF_COMPONENT_NOFIELDS(UIMask)
public:
    void Start() override;
};

}  // namespace Quorvin::UI
