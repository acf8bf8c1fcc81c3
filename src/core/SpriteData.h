// A sprite with an id to find it by.
#pragma once

#include <memory>
#include <string>

#include "platform/Sprite.h"

namespace Quorvin {

struct SpriteData {
    SpriteData() = default;
    SpriteData(std::string id, std::shared_ptr<platform::Sprite> sprite)
        : m_id(std::move(id)), m_sprite(std::move(sprite)) {}

    template <class V>
    void Fields(V& v) {
        v("m_id", m_id);
        v("m_sprite", m_sprite);
    }

    std::string m_id;
    std::shared_ptr<platform::Sprite> m_sprite;
};

}  // namespace Quorvin
