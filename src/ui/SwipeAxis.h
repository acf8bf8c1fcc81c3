// The axis of a swipe, and the axis setting of the scrolling widgets.
#pragma once

#include <cstdint>

namespace Quorvin::UI {

enum class SwipeAxis : std::int32_t {
    Horizontal = 0,
    Vertical = 1,
};

}  // namespace Quorvin::UI
