// One colour swatch of a palette page: a tinted image that reports a tap
// with its own name (its 1-based place on the page), a selection mark and
// the pencil and glitter overlays.
#pragma once

#include <memory>

#include "platform/CanvasGroup.h"
#include "platform/Component.h"
#include "platform/GameObject.h"
#include "platform/Image.h"
#include "platform/Object.h"
#include "ui/CGestureHandler.h"

namespace Puddlefern::Coloring {

class ColoringPickerController;

class ColorPick : public platform::Component {
    PF_COMPONENT(ColorPick)
public:
    template <class V>
    void Fields(V& v) {
        v("ColorImage", ColorImage);
        v("m_canvasGroup", m_canvasGroup);
        v("m_selectedMark", m_selectedMark);
        v("m_pencilTexture", m_pencilTexture);
        v("m_glitterTexture", m_glitterTexture);
    }
    platform::Ref<platform::Image> ColorImage;
    platform::Ref<platform::CanvasGroup> m_canvasGroup;
    platform::Ref<platform::GameObject> m_selectedMark;
    platform::Ref<platform::GameObject> m_pencilTexture;
    platform::Ref<platform::GameObject> m_glitterTexture;

    ~ColorPick() override;
    void InitColorPick(ColoringPickerController* controller, platform::Color color);
    void OnTap(platform::Vector2 pos);
    void SetSelected(bool selected);
    void SetTextureGlitter(bool show);
    void SetTexturePencil(bool show);

    bool isActive = false;

private:
    platform::Ref<ColoringPickerController> m_controller;
    std::unique_ptr<Quorvin::UI::CGestureHandler> m_tapHandler;
};

}  // namespace Puddlefern::Coloring
