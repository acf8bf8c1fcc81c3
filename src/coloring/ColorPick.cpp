/*
 * Sets up a swatch and turns its taps into calls to the palette's controller. InitColorPick has to
 * run first: until then there is no tap handler and isActive is false. After that a tap travels
 * from the gesture handler through OnTap to the controller, while the Set methods just switch
 * child objects on or off and skip those that are not set.
 */
#include "coloring/ColorPick.h"

#include "coloring/ColoringPickerController.h"
#include "platform/FieldTypes.h"

namespace Puddlefern::Coloring {

PF_FIELDS(ColorPick)

ColorPick::~ColorPick() = default;

void ColorPick::InitColorPick(ColoringPickerController* controller, platform::Color color) {
    m_controller = controller;
    gameObject()->SetActive(true);
    // Only red, green and blue are taken; alpha is forced to 1, so a palette entry with a lower
    // alpha still shows opaque.
    if (auto* img = ColorImage.get()) img->color = {color.r, color.g, color.b, 1};
    m_tapHandler = std::make_unique<Quorvin::UI::CGestureHandler>(gameObject());
    m_tapHandler->SetTappable();
    m_tapHandler->OnTapListeners += Quorvin::UI::OnTap::Bind<&ColorPick::OnTap>(this);
    isActive = true;
    if (auto* g = m_canvasGroup.get()) {
        g->alpha = 1;
        g->blocksRaycasts = true;
        g->interactable = true;
    }
}

void ColorPick::OnTap(platform::Vector2) {
    if (!isActive) return;
    if (auto* c = m_controller.get()) c->OnPickedColor(gameObject()->name());
}

void ColorPick::SetSelected(bool selected) {
    if (auto* m = m_selectedMark.get()) m->SetActive(selected);
}

void ColorPick::SetTextureGlitter(bool show) {
    if (auto* g = m_glitterTexture.get()) g->SetActive(show);
}

void ColorPick::SetTexturePencil(bool show) {
    if (auto* p = m_pencilTexture.get()) p->SetActive(show);
}

}  // namespace Puddlefern::Coloring
