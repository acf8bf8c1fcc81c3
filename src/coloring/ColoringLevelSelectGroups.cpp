/*
 * Keeps track of the shown group and passes calls between the title bar, the thumbnail grid, the
 * pop-up and the scene controller. InitPages must run first: it sets the controller that the other
 * calls go through and prepares the groups that both parts work from. After that SelectGroup
 * switches the grid, and ToGame hands on the picture together with the current group, which
 * InitPages reads back on a later visit.
 */
#include "coloring/ColoringLevelSelectGroups.h"

#include "coloring/ColoringLevelGroupData.h"
#include "coloring/ColoringLevelSelectController.h"
#include "coloring/GroupConfPopUp.h"
#include "coloring/GroupThumbController.h"
#include "coloring/GroupTitleController.h"
#include "platform/FieldTypes.h"
#include "platform/GameObject.h"
#include "platform/Log.h"

namespace Puddlefern::Coloring {

PF_FIELDS(ColoringLevelSelectGroups)

void ColoringLevelSelectGroups::InitPages(ColoringLevelSelectController& controller) {
    m_controller = &controller;
    m_totalLevel = controller.GetTotalLevel();
    m_currentGroup = controller.GetCurrentGroup();
    ColoringLevelGroupData* data = m_groupData.get();
    if (!data || !m_groupTitleController || !m_groupThumbController) {
        platform::Log::Error("grouped level select " + gameObject()->ToString() +
                             ": groups, titles or thumbnails are not set");
        return;
    }
    // Must come before the two Init calls below: it reorders the picture lists in place and builds
    // the display order, and both parts are handed this same data.
    data->InitGroupData();
    // With 3 groups the valid values are 0 to 3, as 0 is "All"; a stored 4 or -1 falls back to 0.
    if (m_currentGroup < 0 || m_currentGroup > static_cast<int>(data->m_groupData.size())) m_currentGroup = 0;
    m_groupTitleController->InitGroupTitleController(*this, *data, m_currentGroup);
    m_groupThumbController->InitGroupThumbController(*this, *data, m_totalLevel, m_currentGroup,
                                                     controller.GetCurrentLevel());
    if (m_confPopup) m_confPopup->InitGroupConfPopUp(*this);
}

void ColoringLevelSelectGroups::UpdatePages(float dt) {
    if (m_groupTitleController) m_groupTitleController->UpdateGroupTitleController(dt);
    if (m_groupThumbController) m_groupThumbController->UpdateGroupThumbController(dt);
}

void ColoringLevelSelectGroups::SelectGroup(int indexGroup) {
    m_currentGroup = indexGroup;
    if (m_groupThumbController) m_groupThumbController->OnChangeSelectedTitle(indexGroup, -1);
}

int ColoringLevelSelectGroups::GetCurrentGameIndex() const { return m_controller ? m_controller->GetCurrentGameIndex() : 0; }

std::shared_ptr<platform::Sprite> ColoringLevelSelectGroups::GetLevelThumb(const std::string& level) const {
    return m_controller ? m_controller->GetLevelThumb(level) : nullptr;
}

void ColoringLevelSelectGroups::ToGame(const std::string& level) {
    if (!m_controller) return;
    m_controller->OnPlaySound("levelselect");
    m_controller->ToGame(level, m_currentGroup);
}

// The argument is unused, and the scene is not left here; that takes a call of ToMenu.
void ColoringLevelSelectGroups::ToOpenConfPopup(const std::string&) {
    if (m_confPopup) m_confPopup->SetActive(true);
}

void ColoringLevelSelectGroups::ToMenu() {
    if (m_controller) m_controller->ToMenu();
}

void ColoringLevelSelectGroups::PlaySound(const std::string& sfx) {
    if (m_controller) m_controller->OnPlaySound(sfx);
}

}  // namespace Puddlefern::Coloring
