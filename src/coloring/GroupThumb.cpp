/*
 * Tells a tap on a thumbnail from a vertical drag that starts on it. InitThumb binds the gesture
 * listeners; after that, m_activeScroll carries the decision between them. It is cleared when a
 * swipe begins, set once the drag passes the threshold, and read at press end to choose between
 * opening the picture and doing nothing.
 */
#include "coloring/GroupThumb.h"

#include <cmath>

#include "coloring/GroupThumbController.h"
#include "coloring/ScrollController.h"
#include "core/RectTransformExtensions.h"
#include "platform/FieldTypes.h"

namespace Puddlefern::Coloring {

PF_FIELDS(GroupThumb)

namespace RTE = Quorvin::RectTransformExtensions;
using Quorvin::UI::SwipeEventData;

void GroupThumb::InitThumb(GroupThumbController& controller, const std::string&, float posX, float posY,
                           ScrollController* verticalScroll) {
    m_controller = &controller;
    m_verticalScroll = verticalScroll;
    m_rect = transform();
    SetPosition(posX, posY);
    RTE::SetScale(m_rect.get(), {1, 1});
    m_gestureHandler = std::make_unique<Quorvin::UI::CGestureHandler>(gameObject());
    m_gestureHandler->SetPressable();
    m_gestureHandler->SetDraggable();
    m_gestureHandler->OnStartSwipeListeners += Quorvin::UI::OnStartSwipe::Bind<&GroupThumb::OnBeginScroll>(this);
    m_gestureHandler->OnSwipingListeners += Quorvin::UI::OnSwiping::Bind<&GroupThumb::OnScroll>(this);
    m_gestureHandler->OnEndSwipeListeners += Quorvin::UI::OnEndSwipe::Bind<&GroupThumb::OnEndScroll>(this);
    m_gestureHandler->OnStartPressListeners += Quorvin::UI::OnStartPress::Bind<&GroupThumb::StartPress>(this);
    m_gestureHandler->OnEndPressListeners += Quorvin::UI::OnEndPress::Bind<&GroupThumb::EndPress>(this);
}

platform::Vector2 GroupThumb::GetPosition() const { return RTE::Pos(transform()); }

void GroupThumb::SetPosition(float x, float y) { RTE::SetPos(transform(), {x, y}); }

float GroupThumb::GetHeight() const { return RTE::Height(transform()); }

// Without an image component the sprite is dropped and nothing is shown.
void GroupThumb::SetSprite(std::shared_ptr<platform::Sprite> sprite) {
    if (m_image) m_image->sprite = std::move(sprite);
}

platform::Rect GroupThumb::GetImageRect() const {
    return m_image && m_image->sprite ? m_image->sprite->rect() : platform::Rect{};
}

void GroupThumb::OnBeginScroll(SwipeEventData ev) {
    m_startPressPosition = ev.Pos;
    m_activeScroll = nullptr;
}

void GroupThumb::OnScroll(SwipeEventData ev) {
    if (ScrollController* active = m_activeScroll.get()) {
        active->OnScroll(ev);
        return;
    }
    // Distance is measured from the swipe's start and on y only: from y = 100, 105 is still a tap
    // and 106 scrolls. Sideways movement does not count.
    if (std::fabs(ev.Pos.y - m_startPressPosition.y) > m_pressTreshold && m_verticalScroll) {
        m_activeScroll = m_verticalScroll;
        // The event that crosses the threshold only begins the scroll; later ones go to OnScroll
        // above.
        m_activeScroll->OnBeginScroll(ev);
    }
}

void GroupThumb::OnEndScroll(SwipeEventData ev) {
    if (ScrollController* active = m_activeScroll.get()) active->OnEndScroll(ev);
    // Cleared after the scroll has had its end event, so the next press starts undecided.
    m_activeScroll = nullptr;
}

void GroupThumb::EndPress(float) {
    // Press end comes before drag end: a drag that scrolled still has its scroll here.
    if (m_activeScroll) return;
    if (GroupThumbController* c = m_controller.get()) c->ToGame(m_level);
}

}  // namespace Puddlefern::Coloring
