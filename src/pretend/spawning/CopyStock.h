// What the cloning components share: the picture map of their folders, the
// fixed stock of hidden image copies made at start, and sizing a shown copy.
#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "platform/Image.h"
#include "platform/Object.h"

namespace platform {
class RectTransform;
class Sprite;
}  // namespace platform

namespace Quorvin::Pretend::CopyStock {

using SpriteMap = std::map<std::string, std::shared_ptr<platform::Sprite>>;

// Every picture of the folders, folder by folder; a name met again is
// logged (naming holder) and the first picture kept.
SpriteMap LoadSprites(const std::vector<std::string>& folders, const std::string& holder);
// count copies, the template first, then copies named the template's name
// followed by their index under area, all hidden; in the order made.
std::vector<platform::Ref<platform::Image>> MakeCopies(platform::Image* tmpl, platform::RectTransform* area, int count);
// With neither maxSize nor ratio positive the copy keeps its size; else it
// takes its picture's native size times ratio (when positive), then its
// larger side becomes maxSize (when positive) unless a ratio is set and it
// is already smaller.
void SizeCopy(platform::Image* img, float maxSize, float ratio);

}  // namespace Quorvin::Pretend::CopyStock
