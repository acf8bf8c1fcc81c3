/*
 * Creates sprites over a shared texture, correcting a bad rect or pivot instead of refusing it,
 * and converts the pixel rect to texture coordinates for drawing.
 */
#include "platform/Sprite.h"

#include "platform/Log.h"

#include <algorithm>
#include <cmath>

namespace platform {

namespace {
std::string Describe(Rect r) {
    return "(" + std::to_string(r.x) + ", " + std::to_string(r.y) + ", " + std::to_string(r.width) + ", " +
           std::to_string(r.height) + ")";
}

// std::clamp cannot repair NaN, so it is replaced beforehand. Infinities become 0 as well, not the
// nearest edge.
float Finite(float v) { return std::isfinite(v) ? v : 0.0f; }
}  // namespace

std::shared_ptr<Sprite> Sprite::Missing(std::string name) {
    auto s = std::shared_ptr<Sprite>(new Sprite(nullptr, Rect{}, Vector2{0.5f, 0.5f}));
    s->name = std::move(name);
    return s;
}

std::shared_ptr<Sprite> Sprite::Create(std::shared_ptr<Texture2D> texture, Rect rect, Vector2 pivot) {
    if (!texture) {
        Log::Error("cannot create a sprite without a texture");
        return nullptr;
    }
    const float w = static_cast<float>(texture->width());
    const float h = static_cast<float>(texture->height());
    float x0 = std::clamp(Finite(rect.xMin()), 0.0f, w);
    float y0 = std::clamp(Finite(rect.yMin()), 0.0f, h);
    // Using x0 and y0 as lower bounds keeps the size from going negative: on a texture 100 wide, a
    // rect from 120 to 150 becomes 100 to 100, width 0.
    float x1 = std::clamp(Finite(rect.xMax()), x0, w);
    float y1 = std::clamp(Finite(rect.yMax()), y0, h);
    Rect clipped(x0, y0, x1 - x0, y1 - y0);
    if (!(clipped == rect))
        Log::Error("sprite rect " + Describe(rect) + " does not fit texture '" + texture->name + "' (" +
                   std::to_string(texture->width()) + "x" + std::to_string(texture->height()) + "), using " +
                   Describe(clipped));
    // The pivot is only made finite, not limited to 0..1, so it may lie outside the rect.
    auto sprite = std::shared_ptr<Sprite>(new Sprite(texture, clipped, {Finite(pivot.x), Finite(pivot.y)}));
    sprite->name = texture->name;
    return sprite;
}

Rect Sprite::UvRect() const {
    const float w = static_cast<float>(m_texture->width());
    const float h = static_cast<float>(m_texture->height());
    return {m_rect.x / w, m_rect.y / h, m_rect.width / w, m_rect.height / h};
}

}  // namespace platform
