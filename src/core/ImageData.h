// The placement of an image by sprite name: position, size and rotation
// (degrees) of its rectangle.
#pragma once

#include <string>

#include "platform/Math.h"

namespace Quorvin {

struct ImageData {
    ImageData() = default;
    ImageData(std::string spriteName, platform::Vector2 pos, platform::Vector2 size, float rotation)
        : m_spriteName(std::move(spriteName)), m_pos(pos), m_size(size), m_rotation(rotation) {}
    // Another image's placement with a different sprite.
    ImageData(std::string spriteName, const ImageData& other)
        : m_spriteName(std::move(spriteName)), m_pos(other.m_pos), m_size(other.m_size), m_rotation(other.m_rotation) {}

    template <class V>
    void Fields(V& v) {
        v("m_spriteName", m_spriteName);
        v("m_pos", m_pos);
        v("m_size", m_size);
        v("m_rotation", m_rotation);
    }

    std::string m_spriteName;
    platform::Vector2 m_pos;
    platform::Vector2 m_size;
    float m_rotation = 0;
};

}  // namespace Quorvin
