/*
 * Bridges image widgets and ImageData records, leaving the geometry to the RectTransformExtensions
 * helpers and handling sprite and colour here. No state is kept, and the image pointer is used
 * unchecked, so callers must pass a live one.
 */
#include "core/ImageExtensions.h"

#include "core/RectTransformExtensions.h"
#include "platform/Image.h"
#include "platform/RectTransform.h"
#include "platform/Sprite.h"

namespace Quorvin::ImageExtensions {

namespace RTX = RectTransformExtensions;

namespace {
// Works on its own copy of the colour: channels past the end of rgba keep their value, and entries
// after the fourth are ignored.
platform::Color WithChannels(platform::Color c, std::span<const float> rgba) {
    float* channels[] = {&c.r, &c.g, &c.b, &c.a};
    for (std::size_t i = 0; i < rgba.size() && i < 4; ++i) *channels[i] = rgba[i];
    return c;
}
}  // namespace

void SetImageData(platform::Image* img, std::shared_ptr<platform::Sprite> sprite, const Quorvin::ImageData& imgData) {
    img->sprite = std::move(sprite);
    platform::RectTransform* rt = img->transform();
    RTX::SetRotation(rt, imgData.m_rotation);
    RTX::SetSize(rt, imgData.m_size);
    RTX::SetPos(rt, imgData.m_pos);
}

std::string SpriteName(const platform::Image* img) { return img->sprite ? img->sprite->name : std::string(); }

Quorvin::ImageData ImageData(const platform::Image* img) {
    const platform::RectTransform* rt = img->transform();
    // Size comes back rounded to two decimals and rotation to whole degrees, so a record read here
    // can differ slightly from the one applied.
    return Quorvin::ImageData(SpriteName(img), RTX::Pos(rt), RTX::Size(rt, true), RTX::Rotation(rt));
}

void SetMaxSize(platform::Image* img, float maxSize) {
    // The helper below only shrinks, so without this reset an image shrunk earlier could not grow
    // back.
    img->SetNativeSize();
    RTX::SetMaxSize(img->transform(), maxSize);
}

void SetColor(platform::Image* img, std::span<const float> rgba) { img->color = WithChannels(img->color, rgba); }
void SetColor(platform::Image* img, const platform::Color& color) { img->color = color; }
void SetAlpha(platform::Image* img, float alpha) { img->color.a = alpha; }
float Alpha(const platform::Image* img) { return img->color.a; }
void SetPos(platform::Image* img, platform::Vector2 pos) { RTX::SetPos(img->transform(), pos); }
void SetParent(platform::Image* img, platform::RectTransform* parent) { img->transform()->SetParent(parent, true); }

}  // namespace Quorvin::ImageExtensions
