// One picture of the grouped level select's grid. A press that ends
// without scrolling opens the picture; a drag of more than 5 units up or
// down scrolls the grid instead.
#pragma once

#include <memory>
#include <string>

#include "platform/Component.h"
#include "platform/Image.h"
#include "platform/Math.h"
#include "platform/Object.h"
#include "platform/RectTransform.h"
#include "platform/Sprite.h"
#include "ui/CGestureHandler.h"
#include "ui/SwipeEventData.h"

namespace Puddlefern::Coloring {

class GroupThumbController;
class ScrollController;

class GroupThumb : public platform::Component {
    PF_COMPONENT(GroupThumb)
public:
    template <class V>
    void Fields(V& v) {
        v("m_image", m_image);
    }

    platform::Ref<platform::Image> m_image;

    static constexpr float m_pressTreshold = 5;  // units up or down before a drag scrolls the grid

    void InitThumb(GroupThumbController& controller, const std::string& name, float posX, float posY,
                   ScrollController* verticalScroll);
    platform::Vector2 GetPosition() const;
    void SetPosition(float x, float y);
    float GetHeight() const;
    void SetSprite(std::shared_ptr<platform::Sprite> sprite);
    // The rectangle of the sprite shown (empty without one).
    platform::Rect GetImageRect() const;
    void SetLevel(const std::string& level) { m_level = level; }
    const std::string& Level() const { return m_level; }

    // Gesture listeners.
    void OnBeginScroll(Quorvin::UI::SwipeEventData ev);
    void OnScroll(Quorvin::UI::SwipeEventData ev);
    void OnEndScroll(Quorvin::UI::SwipeEventData ev);
    void StartPress() {}
    void EndPress(float dt);

private:
    platform::Ref<GroupThumbController> m_controller;
    std::unique_ptr<Quorvin::UI::CGestureHandler> m_gestureHandler;
    platform::Ref<ScrollController> m_verticalScroll;
    platform::Ref<ScrollController> m_activeScroll;  // set while a drag on this picture scrolls the grid
    platform::Ref<platform::RectTransform> m_rect;
    platform::Vector2 m_startPressPosition;
    std::string m_level;  // the 0-based picture index, in decimal
};

}  // namespace Puddlefern::Coloring
