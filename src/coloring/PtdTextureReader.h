// Shows the current picture in an image of the play scene: the child's saved
// coloured picture, or the line art when asked for it or when the saved
// picture is missing, unreadable or of another size than the line art.
#pragma once

#include <memory>

#include "coloring/ColoringSaveTexture.h"
#include "platform/Image.h"
#include "platform/Object.h"
#include "pretend/objects/PtdComponentActive.h"

namespace Puddlefern::Coloring {

class ColoringPersister;

class PtdTextureReader : public Quorvin::Pretend::PtdComponentActive {
    PF_COMPONENT(PtdTextureReader)
public:
    template <class V>
    void Fields(V& v) {
        PtdComponentActive::Fields(v);
        v("m_image", m_image);
        v("isLoadFromTexture", isLoadFromTexture);
    }
    platform::Ref<platform::Image> m_image;
    bool isLoadFromTexture = false;  // the coloured picture rather than the line art

    void InitComponent(Quorvin::Core::ISceneStarter& sceneStarter,
                       Quorvin::Pretend::IGameController& gameController) override;

private:
    // The saved coloured picture when it can be shown, else null (logged).
    std::shared_ptr<platform::Texture2D> LoadColoured(const platform::Sprite* lineArt) const;

    platform::Ref<ColoringPersister> m_persister;
    std::unique_ptr<ColoringSaveTexture> m_textureSaver;
};

}  // namespace Puddlefern::Coloring
