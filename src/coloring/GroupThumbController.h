// The grouped level select's grid: one thumbnail per picture, copies of one
// template, laid out as many to a row as fit (two to five) in the display
// order and filtered by the selected group, in a strip that scrolls up and
// down. A change of the grid's width lays it out again.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "coloring/ColoringSaveTexture.h"
#include "platform/Component.h"
#include "platform/GameObject.h"
#include "platform/Object.h"
#include "platform/RectTransform.h"

namespace Puddlefern::Coloring {

class ColoringLevelGroupData;
class ColoringLevelSelectGroups;
class GroupThumb;
class ScrollController;

class GroupThumbController : public platform::Component {
    PF_COMPONENT(GroupThumbController)
public:
    template <class V>
    void Fields(V& v) {
        v("m_groupThumbTemplate", m_groupThumbTemplate);
        v("m_verticalScroll", m_verticalScroll);
    }

    // Carries a GroupThumb; it becomes the first picture, the others are copies.
    platform::Ref<platform::GameObject> m_groupThumbTemplate;
    platform::Ref<ScrollController> m_verticalScroll;

    static constexpr float m_spaceY = 30.0f;  // gap between rows
    static constexpr int m_minColumns = 2;
    static constexpr int m_maxColumns = 5;

    // Columns for a grid `width` wide of thumbnails `thumbWidth` wide, and the
    // thumbnails' scale: as many as fit at their own size with the row gap
    // between them, kept within two to five; the thumbnails grow or shrink
    // to fill their columns only when that bound applies.
    struct Columns {
        int count = 2;
        float scale = 1;
    };
    static Columns ColumnsFor(float width, float thumbWidth);

    // `myPictures`: the added pictures in the order added (ids), shown under
    // title 1 after the book's; with none given there is no such title.
    void InitGroupThumbController(ColoringLevelSelectGroups& controller, ColoringLevelGroupData& data, int totalLevel,
                                  int selectedTitle, int selectedLevel, const std::vector<int>* myPictures = nullptr);
    void UpdateGroupThumbController(float dt);
    // Shows another group from the top, with a "pop".
    void OnChangeSelectedTitle(int selectedGroup, int selectedLevel);
    void RefreshThumbs(int selectedTitle, int selectedLevel);
    // Whether group indexGroup holds picture number indexLevel (1-based).
    bool IsLevelInGroup(int indexLevel, int indexGroup) const;
    void ToGame(const std::string& level);

    const std::vector<platform::Ref<GroupThumb>>& Thumbs() const { return m_thumbs; }
    const std::vector<platform::Ref<GroupThumb>>& MyThumbs() const { return m_myThumbs; }
    platform::RectTransform* ThumbArea() const { return m_thumbArea.get(); }

private:
    platform::Ref<ColoringLevelSelectGroups> m_controller;
    platform::Ref<ColoringLevelGroupData> m_data;
    std::unique_ptr<ColoringSaveTexture> m_textureSave;
    platform::Ref<platform::RectTransform> m_thumbArea;  // the template's parent: what scrolls
    platform::Ref<platform::RectTransform> m_rect;
    std::vector<platform::Ref<GroupThumb>> m_thumbs;    // by 0-based picture index
    std::vector<int> m_order;                           // the display order, restricted to the book's pictures
    std::vector<platform::Ref<GroupThumb>> m_myThumbs;  // the added pictures, in the order added
    bool m_withMyPictures = false;                      // title 1 is "My pictures"
    int m_shownTitle = 0;                               // the title of the last layout
    float m_laidWidth = -1;                             // the grid width of the last layout
};

}  // namespace Puddlefern::Coloring
