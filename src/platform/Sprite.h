// A sprite: a rectangle of pixels cut from a shared texture, with a pivot.
// Images draw sprites; several sprites may share one texture (an atlas).
#pragma once

#include "platform/Math.h"
#include "platform/Texture2D.h"

#include <memory>
#include <string>

namespace platform {

class Sprite {
public:
    // `rect` is in texture pixels (origin bottom-left), `pivot` normalised to the
    // rect (0.5, 0.5 = centre). A rect reaching outside the texture is clipped
    // to it and logged; without a texture the result is empty and logged.
    static std::shared_ptr<Sprite> Create(std::shared_ptr<Texture2D> texture, Rect rect, Vector2 pivot);

    // Stands in for a sprite that could not be loaded: it has no texture and
    // draws nothing (an image without any sprite draws its flat colour).
    static std::shared_ptr<Sprite> Missing(std::string name);

    const std::shared_ptr<Texture2D>& texture() const { return m_texture; }
    Rect rect() const { return m_rect; }
    Vector2 pivot() const { return m_pivot; }
    // The pivot in pixels from the rect's lower-left corner.
    Vector2 PivotPixels() const { return Vector2::Scale(m_pivot, m_rect.size()); }
    // The rect in normalised texture coordinates, for drawing.
    Rect UvRect() const;

    std::string name;

private:
    Sprite(std::shared_ptr<Texture2D> texture, Rect rect, Vector2 pivot)
        : m_texture(std::move(texture)), m_rect(rect), m_pivot(pivot) {}

    std::shared_ptr<Texture2D> m_texture;
    Rect m_rect;
    Vector2 m_pivot;
};

}  // namespace platform
