// A component whose object is drawn in depth order: the lower the bottom of
// its layer area (its pivot), the further in front.
#pragma once

#include "pretend/objects/IComponent.h"

namespace platform {
class RectTransform;
}

namespace Quorvin::Pretend {

class ILayerable : public virtual IComponent {
public:
    virtual platform::RectTransform* LayerArea() const = 0;
    // The height that decides the depth.
    virtual float Pivot() const = 0;
    // Draws the object on top of its siblings.
    virtual void SortLayer() = 0;
};

}  // namespace Quorvin::Pretend
