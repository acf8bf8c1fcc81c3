#include "coloring/LevelThumbSprite.h"

#include "coloring/ColoringSaveTexture.h"

namespace Puddlefern::Coloring {

std::shared_ptr<platform::Sprite> LevelThumbSprite(ColoringSaveTexture& textureSave, int gameIndex, const std::string& level,
                                                   std::shared_ptr<platform::Sprite> builtIn) {
    const std::string game = std::to_string(gameIndex);
    if (!textureSave.IsExist(game, level, "thumb")) return builtIn;
    // A file that cannot be read was logged by the loader; the line art stands in.
    std::shared_ptr<platform::Texture2D> texture = textureSave.LoadTexture(game, level, "thumb");
    if (!texture) return builtIn;
    texture->wrapMode = platform::TextureWrapMode::Clamp;
    // The whole saved texture: the sprite shown before may be of another size.
    auto sprite = platform::Sprite::Create(
        texture, platform::Rect{0, 0, static_cast<float>(texture->width()), static_cast<float>(texture->height())}, {0, 0});
    return sprite ? sprite : builtIn;
}

}  // namespace Puddlefern::Coloring
