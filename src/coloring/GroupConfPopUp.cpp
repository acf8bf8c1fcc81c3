/*
 * Passes the pop-up's sounds and the way to the menu on to the level select given at init; before
 * that, SetActive works silently and ToMenu does nothing.
 */
#include "coloring/GroupConfPopUp.h"

#include "coloring/ColoringLevelSelectGroups.h"
#include "platform/GameObject.h"
#include "platform/Runtime.h"

namespace Puddlefern::Coloring {

void GroupConfPopUp::InitGroupConfPopUp(ColoringLevelSelectGroups& controller) { m_controller = &controller; }

void GroupConfPopUp::SetActive(bool isActive) {
    if (m_controller) m_controller->PlaySound("pop");
    gameObject()->SetActive(isActive);
    platform::NotePopUpChanged();
}

void GroupConfPopUp::ToMenu(bool) {
    if (!m_controller) return;
    m_controller->PlaySound("pop");
    m_controller->ToMenu();
}

}  // namespace Puddlefern::Coloring
