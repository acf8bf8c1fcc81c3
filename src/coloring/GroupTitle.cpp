/*
 * Shows one group's name with an optional icon, and tells a tap on it from a drag along the title
 * bar. InitTitle places the title and binds the gesture listeners, which share
 * m_startPressPosition and m_activeScroll. A swipe's beginning clears the active scroll, and
 * enough sideways movement sets it. Press end then either leaves the drag alone or marks the title
 * selected and notifies the controller.
 */
#include "coloring/GroupTitle.h"

#include <cmath>

#include "coloring/GroupTitleController.h"
#include "coloring/ScrollController.h"
#include "core/RectTransformExtensions.h"
#include "platform/FieldTypes.h"

namespace Puddlefern::Coloring {

PF_FIELDS(GroupTitle)

namespace RTE = Quorvin::RectTransformExtensions;
using Quorvin::UI::SwipeEventData;

void GroupTitle::InitTitle(GroupTitleController& controller, const std::string& name, float posX,
                           ScrollController* horinzontalScroll) {
    m_controller = &controller;
    m_horizotalScroll = horinzontalScroll;
    m_rect = transform();
    RTE::SetPos(m_rect.get(), {posX, 0});
    RTE::SetScale(m_rect.get(), {1, 1});
    if (m_text) m_text->SetText(name);
    m_gestureHandler = std::make_unique<Quorvin::UI::CGestureHandler>(gameObject());
    m_gestureHandler->SetPressable();
    m_gestureHandler->SetDraggable();
    m_gestureHandler->OnStartSwipeListeners += Quorvin::UI::OnStartSwipe::Bind<&GroupTitle::OnBeginScroll>(this);
    m_gestureHandler->OnSwipingListeners += Quorvin::UI::OnSwiping::Bind<&GroupTitle::OnScroll>(this);
    m_gestureHandler->OnEndSwipeListeners += Quorvin::UI::OnEndSwipe::Bind<&GroupTitle::OnEndScroll>(this);
    m_gestureHandler->OnStartPressListeners += Quorvin::UI::OnStartPress::Bind<&GroupTitle::StartPress>(this);
    m_gestureHandler->OnEndPressListeners += Quorvin::UI::OnEndPress::Bind<&GroupTitle::EndPress>(this);
}

float GroupTitle::GetTextWidth() const {
    if (!m_text) return 0.0f;
    // A word in a child rectangle starts that far from the title's left edge.
    float before = 0.0f;
    if (m_text->gameObject() != gameObject()) {
        platform::Vector2 title[4], word[4];
        transform()->GetWorldCorners(title);
        m_text->transform()->GetWorldCorners(word);
        // Corners are in world units, so the offset is divided by the title's scale to match
        // preferredWidth. A word 30 world units in at scale 0.5 starts 60 in; with a preferred
        // width of 80 the result is 140. A zero scale leaves the offset at 0.
        const float scale = transform()->lossyScale().x;
        if (scale != 0.0f) before = (word[0].x - title[0].x) / scale;
    }
    return before + m_text->preferredWidth();
}

void GroupTitle::SetIcon(const std::shared_ptr<platform::Sprite>& sprite) {
    if (!m_icon) return;
    // A null sprite hides the icon but leaves its previous sprite in place.
    if (sprite) m_icon->sprite = sprite;
    m_icon->gameObject()->SetActive(sprite != nullptr);
}

platform::Vector2 GroupTitle::GetPosition() const { return RTE::Pos(transform()); }

void GroupTitle::SetSelected(bool isSelected) {
    if (!m_text) return;
    m_text->color = isSelected ? m_selectedColor : m_unselectedColor;
}

void GroupTitle::OnBeginScroll(SwipeEventData ev) {
    m_startPressPosition = ev.Pos;
    m_activeScroll = nullptr;
}

void GroupTitle::OnScroll(SwipeEventData ev) {
    if (ScrollController* active = m_activeScroll.get()) {
        active->OnScroll(ev);
        return;
    }
    // Only x counts here, measured from the swipe's start: a move of exactly 5 is still a tap.
    if (std::fabs(ev.Pos.x - m_startPressPosition.x) > m_pressTreshold && m_horizotalScroll) {
        m_activeScroll = m_horizotalScroll;
        // This event only begins the scroll; the following ones take the branch above.
        m_activeScroll->OnBeginScroll(ev);
    }
}

void GroupTitle::OnEndScroll(SwipeEventData ev) {
    if (ScrollController* active = m_activeScroll.get()) active->OnEndScroll(ev);
    m_activeScroll = nullptr;
}

void GroupTitle::EndPress(float) {
    // The release's press end comes before its drag end, so a drag that
    // scrolled the bar still has its scroll here.
    if (m_activeScroll) return;
    // Recolours this title before the controller hears of the choice; other titles are not touched
    // here.
    SetSelected(true);
    if (GroupTitleController* c = m_controller.get()) c->OnTitleSelect(this);
}

}  // namespace Puddlefern::Coloring
