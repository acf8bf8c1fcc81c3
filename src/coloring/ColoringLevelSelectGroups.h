// The grouped level select: a sideways-scrolling bar of group titles
// ("All" first) above a two-column grid of the pictures that scrolls up and
// down; choosing a title shows only that group's pictures.
#pragma once

#include <memory>
#include <string>

#include "coloring/LevelSelect.h"
#include "platform/Object.h"
#include "platform/Sprite.h"

namespace Puddlefern::Coloring {

class ColoringLevelGroupData;
class ColoringLevelSelectController;
class GroupConfPopUp;
class GroupThumbController;
class MyPictures;
class MyPicturesPanel;
class GroupTitleController;

class ColoringLevelSelectGroups : public LevelSelect {
    PF_COMPONENT(ColoringLevelSelectGroups)
public:
    template <class V>
    void Fields(V& v) {
        v("m_groupData", m_groupData);
        v("m_groupTitleController", m_groupTitleController);
        v("m_groupThumbController", m_groupThumbController);
        v("m_confPopup", m_confPopup);
        v("m_myPicturesPanel", m_myPicturesPanel);
    }

    platform::Ref<ColoringLevelGroupData> m_groupData;
    platform::Ref<GroupTitleController> m_groupTitleController;
    platform::Ref<GroupThumbController> m_groupThumbController;
    platform::Ref<GroupConfPopUp> m_confPopup;
    platform::Ref<MyPicturesPanel> m_myPicturesPanel;  // optional: adding and removing added pictures

    // LevelSelect
    void InitPages(ColoringLevelSelectController& controller) override;
    void UpdatePages(float dt) override;

    // Shows another group (0 is "All"; then "My pictures" when there are
    // added pictures; then the authored groups in order).
    void SelectGroup(int indexGroup);
    int GetCurrentGameIndex() const;
    // The added pictures, or null without a persister.
    MyPictures* GetMyPictures() const;
    std::shared_ptr<platform::Sprite> GetLevelThumb(const std::string& level) const;
    // Plays "levelselect" and opens the picture, recording the shown group.
    void ToGame(const std::string& level);
    // Bound to the home button: opens the confirmation pop-up.
    void ToOpenConfPopup(const std::string& level);
    void ToMenu();
    void PlaySound(const std::string& sfx);

    int CurrentGroup() const { return m_currentGroup; }

private:
    platform::Ref<ColoringLevelSelectController> m_controller;
    int m_currentGroup = 0;
    int m_totalLevel = 0;
    bool m_withMyPictures = false;
};

}  // namespace Puddlefern::Coloring
