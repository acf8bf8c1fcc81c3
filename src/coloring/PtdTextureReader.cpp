/*
 * On start, finds which picture is chosen in the colouring data and puts one sprite for it into
 * the image. InitComponent fetches the line art first and then, when set to show coloured work,
 * asks LoadColoured for the saved texture. Each reason for refusing that texture is logged and
 * ends in null, which falls through to the line art. m_persister and m_textureSaver must be set
 * before LoadColoured runs.
 */
#include "coloring/PtdTextureReader.h"

#include "coloring/ColoringPersister.h"
#include "core/ISceneController.h"
#include "core/PersisterLookup.h"
#include "platform/FieldTypes.h"
#include "platform/Log.h"

namespace Puddlefern::Coloring {

PF_FIELDS(PtdTextureReader)

std::shared_ptr<platform::Texture2D> PtdTextureReader::LoadColoured(const platform::Sprite* lineArt) const {
    ColoringPersister* p = m_persister.get();
    if (!p || !m_textureSaver) return nullptr;
    const std::string game = std::to_string(p->CurrentGameIndex), level = std::to_string(p->CurrentLevelIndex);
    if (!m_textureSaver->IsExist(game, level, "texture")) {
        // A picture is written only once it changed: one never coloured has no file.
        platform::Log::Info("no saved picture texture" + game + "_" + level + ".png; showing the line art");
        return nullptr;
    }
    std::shared_ptr<platform::Texture2D> loaded = m_textureSaver->LoadTexture(game, level, "texture");
    if (!loaded) {
        platform::Log::Error("saved picture texture" + game + "_" + level + ".png unreadable; showing the line art");
        return nullptr;
    }
    // The size test needs line art to compare with: when there is none, a saved picture of any
    // size is accepted.
    const platform::Texture2D* art = lineArt ? lineArt->texture().get() : nullptr;
    if (art && (loaded->width() != art->width() || loaded->height() != art->height())) {
        platform::Log::Error("saved picture texture" + game + "_" + level + ".png is " + std::to_string(loaded->width()) +
                             "x" + std::to_string(loaded->height()) + ", not the line art's size; showing the line art");
        return nullptr;
    }
    return loaded;
}

void PtdTextureReader::InitComponent(Quorvin::Core::ISceneStarter& sceneStarter,
                                     Quorvin::Pretend::IGameController& gameController) {
    PtdComponentActive::InitComponent(sceneStarter, gameController);
    m_persister = Quorvin::Serialization::FindPersister<ColoringPersister>(sceneStarter.Engine());
    m_textureSaver = std::make_unique<ColoringSaveTexture>();
    platform::Image* image = m_image.get();
    ColoringPersister* p = m_persister.get();
    if (!image || !p) {
        platform::Log::Error("ptd texture reader " + platform::ToString(this) + ": no image or no colouring data");
        return;
    }
    if (p->CurrentLevelIndex < 0) {
        // Opened without a chosen picture: the image keeps what it shows.
        platform::Log::Info("ptd texture reader: no picture chosen; the image keeps its own sprite");
        return;
    }
    // Fetched even when the coloured picture is wanted, since LoadColoured measures the saved
    // texture against it and it is the fallback.
    std::shared_ptr<platform::Sprite> lineArt = p->GetGameLevelSprite(std::to_string(p->CurrentLevelIndex));
    if (isLoadFromTexture) {
        if (std::shared_ptr<platform::Texture2D> texture = LoadColoured(lineArt.get())) {
            texture->Apply();
            // The whole loaded picture: the sprite shown before may not fit it.
            const platform::Rect r{0, 0, static_cast<float>(texture->width()), static_cast<float>(texture->height())};
            // The rectangle is worked out before this call because std::move empties texture; its
            // width and height could not be read afterwards.
            image->sprite = platform::Sprite::Create(std::move(texture), r, {0, 0});
            return;
        }
    }
    // Without line art either, the image keeps the sprite it already had.
    if (lineArt) image->sprite = std::move(lineArt);
}

}  // namespace Puddlefern::Coloring
