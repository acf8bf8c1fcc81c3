// A component that gives its object collider areas and decides, through its
// triggers, whether a touching pair of areas fires an event.
#pragma once

#include <vector>

#include "pretend/mechanics/ColliderData.h"
#include "pretend/objects/IActiveComponent.h"

namespace Quorvin::Pretend {

struct OnCollideData;

class ICollider : public virtual IActiveComponent {
public:
    virtual const std::vector<ColliderData>& Colliders() const = 0;
    // Consults the triggers for this pair and, when one matches, sends its event.
    virtual bool ShouldCollide(const OnCollideData& collideData) = 0;
};

}  // namespace Quorvin::Pretend
