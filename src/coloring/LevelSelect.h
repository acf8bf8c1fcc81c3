// The abstract level-select view that the level-select controller owns and
// drives: the paged view and the grouped view derive from it.
#pragma once

#include "platform/Component.h"

namespace Puddlefern::Coloring {

class ColoringLevelSelectController;

class LevelSelect : public platform::Component {
public:
    virtual void InitPages(ColoringLevelSelectController& controller) = 0;
    virtual void UpdatePages(float dt) = 0;
};

}  // namespace Puddlefern::Coloring
