/*
 * Turns a tap on a slot into a call of the view's ToGame, using the level the slot holds at the
 * moment of the tap, so the view can reuse the slot for another page just by setting a new level.
 */
#include "coloring/ColoringLevelSelectThumbnail.h"

#include "coloring/ColoringLevelSelectPages.h"
#include "platform/FieldTypes.h"
#include "platform/GameObject.h"

namespace Puddlefern::Coloring {

PF_FIELDS(ColoringLevelSelectThumbnail)

void ColoringLevelSelectThumbnail::InitLevelSelectThumbnail(ColoringLevelSelectPages& controller) {
    m_controller = &controller;
    // Calling this again replaces the handler together with its listener, so one tap still opens
    // the picture once.
    m_tapHandler = std::make_unique<Quorvin::UI::CGestureHandler>(gameObject());
    m_tapHandler->SetTappable();
    m_tapHandler->OnTapListeners += Quorvin::UI::OnTap::Bind<&ColoringLevelSelectThumbnail::OnTap>(this);
}

void ColoringLevelSelectThumbnail::SetActive(bool isActive) { gameObject()->SetActive(isActive); }

void ColoringLevelSelectThumbnail::OnTap(platform::Vector2) {
    if (ColoringLevelSelectPages* view = m_controller.get()) view->ToGame(m_level);
}

}  // namespace Puddlefern::Coloring
