// The grouped level select's confirmation pop-up ("back to the menu?"),
// opened by the home button; its buttons close it or leave for the menu.
#pragma once

#include "platform/Component.h"
#include "platform/Object.h"

namespace Puddlefern::Coloring {

class ColoringLevelSelectGroups;

class GroupConfPopUp : public platform::Component {
    PF_COMPONENT_NOFIELDS(GroupConfPopUp)
public:
    void InitGroupConfPopUp(ColoringLevelSelectGroups& controller);
    // Plays "pop" and shows or hides the pop-up.
    void SetActive(bool isActive);
    // Plays "pop" and goes to the menu (the argument is not used).
    void ToMenu(bool isActive);

private:
    platform::Ref<ColoringLevelSelectGroups> m_controller;
};

}  // namespace Puddlefern::Coloring
