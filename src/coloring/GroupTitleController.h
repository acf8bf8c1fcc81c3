// The grouped level select's title bar: "All" and one title per group, laid
// out left to right 30 units apart in a strip that scrolls sideways. The
// selected title is underlined and the strip glides to centre it, within
// the strip's limits.
#pragma once

#include <memory>
#include <vector>

#include "platform/Component.h"
#include "platform/GameObject.h"
#include "platform/Object.h"
#include "platform/RectTransform.h"
#include "platform/Sprite.h"
#include "tween/CTweenChainer.h"

namespace Puddlefern::Coloring {

class ColoringLevelGroupData;
class ColoringLevelSelectGroups;
class GroupTitle;
class ScrollController;

class GroupTitleController : public platform::Component {
    PF_COMPONENT(GroupTitleController)
public:
    template <class V>
    void Fields(V& v) {
        v("m_groupTitleTemplate", m_groupTitleTemplate);
        v("m_lineIndicator", m_lineIndicator);
        v("m_horizontalScroll", m_horizontalScroll);
        v("m_myPicturesIcon", m_myPicturesIcon);
    }

    // Carries a GroupTitle; it becomes the "All" title, the others are copies.
    platform::Ref<platform::GameObject> m_groupTitleTemplate;
    platform::Ref<platform::RectTransform> m_lineIndicator;  // the underline
    platform::Ref<ScrollController> m_horizontalScroll;
    std::shared_ptr<platform::Sprite> m_myPicturesIcon;  // beside the "My pictures" title

    static constexpr float m_spaceX = 30.0f;  // gap between titles

    // With `withMyPictures` the title after "All" is "My pictures" and the
    // authored groups follow it.
    void InitGroupTitleController(ColoringLevelSelectGroups& controller, ColoringLevelGroupData& data, int selectedTitle,
                                  bool withMyPictures = false);
    void UpdateGroupTitleController(float dt);
    void OnTitleSelect(GroupTitle* selected);
    void SetSelected(int index, bool useAnimation);
    // Moves the strip to x (clamped into its limits), gliding when animated.
    void AutoScroll(float posX, bool useAnimation);

    int SelectedTitle() const { return m_selectedTitle; }
    const std::vector<platform::Ref<GroupTitle>>& Titles() const { return m_titles; }
    platform::RectTransform* TitleArea() const { return m_titleArea.get(); }

private:
    platform::Ref<platform::RectTransform> m_titleArea;  // the template's parent: what scrolls
    platform::Ref<platform::RectTransform> m_rect;
    std::unique_ptr<Quorvin::Tween::CTweenChainer> m_chainer;
    platform::Ref<ColoringLevelSelectGroups> m_controller;
    std::vector<platform::Ref<GroupTitle>> m_titles;
    float m_lineHalfWidth = 0;
    float m_screenHalfWidth = 0;
    int m_selectedTitle = 0;
};

}  // namespace Puddlefern::Coloring
