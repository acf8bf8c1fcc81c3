/*
 * Keeps the title bar, the picture grid and the added-pictures panel of the grouped view on the
 * same group. InitPages builds the group lists and sets up the parts with the group of the last
 * visit. From then on SelectGroup switches the grid and the remove button, and a tapped picture
 * goes through ToGame, where the panel may claim the tap first. Thumbnails, sounds and scene
 * changes are asked of the controller.
 */
#include "coloring/ColoringLevelSelectGroups.h"

#include "coloring/ColoringLevelGroupData.h"
#include "coloring/ColoringLevelSelectController.h"
#include "coloring/GroupConfPopUp.h"
#include "coloring/GroupThumbController.h"
#include "coloring/GroupTitleController.h"
#include "coloring/ColoringPersister.h"
#include "coloring/MyPictures.h"
#include "coloring/MyPicturesPanel.h"
#include "platform/FieldTypes.h"
#include "platform/FileDrop.h"
#include "platform/GameObject.h"
#include "platform/Log.h"

namespace Puddlefern::Coloring {

PF_FIELDS(ColoringLevelSelectGroups)

void ColoringLevelSelectGroups::InitPages(ColoringLevelSelectController& controller) {
    // Set before anything else because GetMyPictures below goes through it, and so that ToMenu
    // works even after the early return.
    m_controller = &controller;
    m_totalLevel = controller.GetTotalLevel();
    m_currentGroup = controller.GetCurrentGroup();
    ColoringLevelGroupData* data = m_groupData.get();
    if (!data || !m_groupTitleController || !m_groupThumbController) {
        platform::Log::Error("grouped level select " + gameObject()->ToString() +
                             ": groups, titles or thumbnails are not set");
        return;
    }
    // Reorders the groups' lists and fills the display order, so it has to run before the titles
    // and the grid are given the data.
    data->InitGroupData();
    // "My pictures" is a group once a grown-up has added a picture, or from
    // the start where a file picker can add one.
    std::vector<int> mine;
    if (MyPictures* my = GetMyPictures())
        for (const MyPicture& p : my->Pictures()) mine.push_back(p.Id);
    m_withMyPictures = !mine.empty() || platform::FileDrop::HasPicker();
    // "All" is always counted, "My pictures" only when present. Five authored groups give 6 titles
    // without it and 7 with it, and the first authored group then moves from index 1 to index 2.
    const int titles = static_cast<int>(data->m_groupData.size()) + (m_withMyPictures ? 2 : 1);
    // The remembered group may be gone: with 6 titles the valid indexes are 0 to 5, so a
    // remembered 6 falls back to "All".
    if (m_currentGroup < 0 || m_currentGroup >= titles) m_currentGroup = 0;
    m_groupTitleController->InitGroupTitleController(*this, *data, m_currentGroup, m_withMyPictures);
    // Null means that there is no "My pictures" group, an empty list that the group exists but
    // holds nothing yet. The list is a local variable, so the pointer is good only during this
    // call.
    m_groupThumbController->InitGroupThumbController(*this, *data, m_totalLevel, m_currentGroup,
                                                     controller.GetCurrentLevel(), m_withMyPictures ? &mine : nullptr);
    if (m_myPicturesPanel) {
        m_myPicturesPanel->InitPanel(controller);
        m_myPicturesPanel->ShowRemoveButton(m_withMyPictures && m_currentGroup == 1);
    }
    if (m_confPopup) m_confPopup->InitGroupConfPopUp(*this);
}

// The parts are tested again because InitPages merely logs and returns when one is not set, and
// the ticks still come.
void ColoringLevelSelectGroups::UpdatePages(float dt) {
    if (m_groupTitleController) m_groupTitleController->UpdateGroupTitleController(dt);
    if (m_groupThumbController) m_groupThumbController->UpdateGroupThumbController(dt);
    if (m_myPicturesPanel) m_myPicturesPanel->UpdatePanel(dt);
}

void ColoringLevelSelectGroups::SelectGroup(int indexGroup) {
    m_currentGroup = indexGroup;
    if (m_groupThumbController) m_groupThumbController->OnChangeSelectedTitle(indexGroup, -1);
    // Index 1 is "My pictures" only while that group exists; otherwise it is the first authored
    // group, which must not get a remove button.
    if (m_myPicturesPanel) m_myPicturesPanel->ShowRemoveButton(m_withMyPictures && indexGroup == 1);
}

MyPictures* ColoringLevelSelectGroups::GetMyPictures() const {
    ColoringPersister* p = m_controller ? m_controller->Persister() : nullptr;
    return p ? &p->GetMyPictures() : nullptr;
}

int ColoringLevelSelectGroups::GetCurrentGameIndex() const { return m_controller ? m_controller->GetCurrentGameIndex() : 0; }

std::shared_ptr<platform::Sprite> ColoringLevelSelectGroups::GetLevelThumb(const std::string& level) const {
    return m_controller ? m_controller->GetLevelThumb(level) : nullptr;
}

void ColoringLevelSelectGroups::ToGame(const std::string& level) {
    if (!m_controller) return;
    // TakeTap is asked first and so sees the tap even while the card is shown. If it uses the tap,
    // or the card is up, no sound plays and no picture opens.
    if (m_myPicturesPanel && (m_myPicturesPanel->TakeTap(level) || m_myPicturesPanel->IsCardShown())) return;
    m_controller->OnPlaySound("levelselect");
    // The shown group goes along to be recorded, and InitPages reads it back through
    // GetCurrentGroup on the next visit.
    m_controller->ToGame(level, m_currentGroup);
}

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
