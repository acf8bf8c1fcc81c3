// One sticker on a picture as its decoration record keeps it: which sticker,
// where its centre is (in the picture's own units, from the picture's
// centre), how big (a factor of its usual size) and how far it is turned.
// Written as one record value, "star 120 -40 1.5 30".
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "platform/Math.h"

namespace Puddlefern::Coloring {

struct StickerPlacement {
    static constexpr float kMinScale = 0.5f;
    static constexpr float kMaxScale = 3.0f;

    std::string m_name;
    platform::Vector2 m_pos;
    float m_scale = 1;
    float m_turn = 0;  // degrees, counter-clockwise

    std::string ToValue() const;
    // Empty unless the value is a name and four finite numbers with a
    // positive size; the size is brought into [kMinScale, kMaxScale] and the
    // turn into (-180, 180].
    static std::optional<StickerPlacement> Parse(std::string_view value);
};

}  // namespace Puddlefern::Coloring
