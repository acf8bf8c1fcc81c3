// The sprite a level-select slot shows for a picture: the thumbnail saved
// when the child last coloured it, drawn over the whole loaded texture
// (made again from the saved picture when it is missing, older than the
// picture or unusable), or the picture's built-in thumbnail when nothing
// was saved or nothing can be read.
#pragma once

#include <memory>
#include <string>

#include "platform/Sprite.h"

namespace Puddlefern::Coloring {

class ColoringSaveTexture;

// `builtIn` is the picture's own thumbnail, used when nothing was saved.
std::shared_ptr<platform::Sprite> LevelThumbSprite(ColoringSaveTexture& textureSave, int gameIndex, const std::string& level,
                                                   std::shared_ptr<platform::Sprite> builtIn);

}  // namespace Puddlefern::Coloring
