// One group title in the grouped level select's title bar. A press that
// ends without scrolling selects the group; a drag of more than 5 units
// along the bar scrolls the bar instead.
#pragma once

#include <memory>
#include <string>

#include "platform/Component.h"
#include "platform/Image.h"
#include "platform/Math.h"
#include "platform/Object.h"
#include "platform/RectTransform.h"
#include "platform/Text.h"
#include "ui/CGestureHandler.h"
#include "ui/SwipeEventData.h"

namespace Puddlefern::Coloring {

class GroupTitleController;
class ScrollController;

class GroupTitle : public platform::Component {
    PF_COMPONENT(GroupTitle)
public:
    template <class V>
    void Fields(V& v) {
        v("m_text", m_text);
        v("m_icon", m_icon);
    }

    platform::Ref<platform::Text> m_text;
    platform::Ref<platform::Image> m_icon;  // optional picture before the word, for children who cannot read yet

    static constexpr float m_pressTreshold = 5;  // units along the bar before a drag scrolls it

    void InitTitle(GroupTitleController& controller, const std::string& name, float posX,
                   ScrollController* horinzontalScroll);
    // The width the title takes along the bar: the word's preferred width,
    // plus the room before the word when it sits to the right of an icon.
    float GetTextWidth() const;
    // Shows the sprite in the icon; without one the icon is hidden.
    void SetIcon(const std::shared_ptr<platform::Sprite>& sprite);
    platform::Vector2 GetPosition() const;
    // The chosen title is a deep pink, the others a dark plum: both read
    // clearly on the pale title bar and tell apart at a glance.
    static constexpr platform::Color m_selectedColor{0.761f, 0.094f, 0.357f, 1};
    static constexpr platform::Color m_unselectedColor{0.353f, 0.290f, 0.431f, 1};
    void SetSelected(bool isSelected);

    // Gesture listeners.
    void OnBeginScroll(Quorvin::UI::SwipeEventData ev);
    void OnScroll(Quorvin::UI::SwipeEventData ev);
    void OnEndScroll(Quorvin::UI::SwipeEventData ev);
    void StartPress() {}
    void EndPress(float dt);

private:
    platform::Ref<GroupTitleController> m_controller;
    std::unique_ptr<Quorvin::UI::CGestureHandler> m_gestureHandler;
    platform::Ref<ScrollController> m_horizotalScroll;
    platform::Ref<ScrollController> m_activeScroll;  // set while a drag on this title scrolls the bar
    platform::Ref<platform::RectTransform> m_rect;
    platform::Vector2 m_startPressPosition;
};

}  // namespace Puddlefern::Coloring
