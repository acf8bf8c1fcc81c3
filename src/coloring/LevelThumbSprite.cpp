#include "coloring/LevelThumbSprite.h"

#include "coloring/ColoringSaveTexture.h"
#include "platform/Files.h"

namespace Puddlefern::Coloring {

std::shared_ptr<platform::Sprite> LevelThumbSprite(ColoringSaveTexture& textureSave, int gameIndex, const std::string& level,
                                                   std::shared_ptr<platform::Sprite> builtIn) {
    const std::string game = std::to_string(gameIndex);
    const auto pictureTime = platform::Files::ModifiedTime(ColoringSaveTexture::FilePath("texture", game, level));
    const bool hasThumb = textureSave.IsExist(game, level, "thumb");
    // Picture and thumbnail are written one after the other: a run ended
    // between the two leaves a thumbnail older than its picture.
    const auto thumbTime =
        hasThumb ? platform::Files::ModifiedTime(ColoringSaveTexture::FilePath("thumb", game, level)) : std::nullopt;
    const bool stale = pictureTime && (!thumbTime || *thumbTime < *pictureTime);
    // A file that cannot be read was logged by the loader; the line art stands in.
    std::shared_ptr<platform::Texture2D> texture = hasThumb && !stale ? textureSave.LoadThumbnail(game, level) : nullptr;
    if (!texture && pictureTime) texture = textureSave.RebuildThumbnail(game, level);
    if (!texture) return builtIn;
    texture->wrapMode = platform::TextureWrapMode::Clamp;
    // The whole saved texture: the sprite shown before may be of another size.
    auto sprite = platform::Sprite::Create(
        texture, platform::Rect{0, 0, static_cast<float>(texture->width()), static_cast<float>(texture->height())}, {0, 0});
    return sprite ? sprite : builtIn;
}

}  // namespace Puddlefern::Coloring
