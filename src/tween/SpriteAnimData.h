// One frame of a sprite animation: the sprite, how long it stays, and an
// optional largest side the image is fitted to after the sprite is set.
#pragma once

#include <memory>

#include "platform/Sprite.h"

namespace Quorvin::Tween {

struct SpriteAnimData {
    template <class V>
    void Fields(V& v) {
        v("m_sprite", m_sprite);
        v("m_duration", m_duration);
        v("m_maxSize", m_maxSize);
    }

    std::shared_ptr<platform::Sprite> m_sprite;
    float m_duration = 0;  // seconds
    float m_maxSize = 0;   // above 0: native size, then shrunk to fit
};

}  // namespace Quorvin::Tween
