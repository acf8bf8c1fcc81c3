// A component that brings its destroyed object back: re-initialised in
// place, then growing back until Respawn reports that it is done.
#pragma once

#include "pretend/objects/IComponent.h"

namespace Quorvin::Pretend {

class IRespawnable : public virtual IComponent {
public:
    virtual bool HasRespawned() const = 0;
    virtual void SetHasRespawned(bool v) = 0;
    // Advances the return; true while it goes on.
    virtual bool Respawn(float dt) = 0;
};

}  // namespace Quorvin::Pretend
