// What the selection strips share: loading a folder's pictures once per
// name, fitting an item image to its picture, wiring the strip's gestures
// and finding the item nearest to a tap.
#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/Math.h"

namespace platform {
class Image;
class RectTransform;
class Sprite;
}  // namespace platform

namespace Quorvin::Pretend::SelectionStrip {

// The folder's pictures in resource order; a later picture with a name
// already taken is logged (naming `holder`) and left out.
std::vector<std::shared_ptr<platform::Sprite>> LoadUniqueSprites(std::string_view folder, const std::string& holder);
// Shows the picture on an image that ignores touches, fitted to maxSize when positive.
void ShowItem(platform::Image* img, std::shared_ptr<platform::Sprite> sprite, float maxSize);
// The screen point in area's local space (no camera); false when it cannot be converted.
bool ToLocal(const platform::RectTransform* area, platform::Vector2 screen, platform::Vector2& local);
// Index of the candidate nearest to `local` whose distance is below radius;
// -1 when none is. Equal distances keep the first.
int Nearest(const std::vector<platform::Vector2>& positions, platform::Vector2 local, float radius);

}  // namespace Quorvin::Pretend::SelectionStrip
