// How a sound player's volume is moving: rising to its level, falling to
// silence, or steady.
#pragma once

#include <cstdint>

namespace Quorvin::Audio {

enum class AudioFadeType : std::int32_t {
    IN = 0,
    OUT = 1,
    NONE = 2,
};

}  // namespace Quorvin::Audio
