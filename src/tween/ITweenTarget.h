// The adapter between a tween and one property of a widget, for one value
// kind: reading fills the buffer with the property's current value, writing
// puts the buffer into the property. TargetType names the kind of widget a
// tween drives; the factory turns it into a target.
#pragma once

#include <cstdint>

namespace Quorvin::Tween {

enum class TargetType : std::int32_t {
    Image = 0,
    CanvasGroup = 1,
    RectTransform = 2,
    Text = 3,
};

template <class T>
class ITweenTarget {
public:
    virtual ~ITweenTarget() = default;
    // Fills data.TargetData with the current value (or leaves it as it is
    // where the property cannot be read) and returns data.
    virtual T& GetTargetData(T& data) = 0;
    virtual void SetTargetData(const T& data) = 0;
};

}  // namespace Quorvin::Tween
