// Fixed values of the pretend-play framework.
#pragma once

#include "platform/Math.h"

namespace Quorvin::Pretend::Constants {

// The smallest size, in UI units, of a touch component's tap area.
inline constexpr platform::Vector2 TapAreaThreshold{50, 50};

}  // namespace Quorvin::Pretend::Constants
