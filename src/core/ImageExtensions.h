// Image widget helpers: placing an image from an ImageData record, reading
// one back, fitting it to a maximum size and changing its colour channels.
#pragma once

#include <memory>
#include <span>
#include <string>

#include "core/ImageData.h"
#include "platform/Math.h"

namespace platform {
class Image;
class RectTransform;
class Sprite;
}  // namespace platform

namespace Quorvin::ImageExtensions {

// The sprite, then the rectangle's rotation, size and position from imgData.
void SetImageData(platform::Image* img, std::shared_ptr<platform::Sprite> sprite, const Quorvin::ImageData& imgData);
// The sprite's name, or "" without a sprite.
std::string SpriteName(const platform::Image* img);
// SpriteName, position, size (rounded) and rotation of the image.
Quorvin::ImageData ImageData(const platform::Image* img);
// Native size of the sprite, then the rectangle's SetMaxSize.
void SetMaxSize(platform::Image* img, float maxSize);
// Replaces the first n channels (r, g, b, a; n at most 4) of the colour.
void SetColor(platform::Image* img, std::span<const float> rgba);
void SetColor(platform::Image* img, const platform::Color& color);
void SetAlpha(platform::Image* img, float alpha);
float Alpha(const platform::Image* img);
void SetPos(platform::Image* img, platform::Vector2 pos);
// Moves the image under parent, keeping its world placement.
void SetParent(platform::Image* img, platform::RectTransform* parent);

}  // namespace Quorvin::ImageExtensions
