/*
 * Pans the canvas area by turning the points of a drag into steps of its anchored position.
 * InitMoveController comes first: it hooks up the swipe listeners and stores the level through
 * which the size data is reached. A drag keeps its last point in m_movement and moves by the
 * difference to the next one. Each change of place ends in Move, which clamps the target against
 * the current drawn size and refreshes the shared edges.
 */
#include "coloring/ColoringCanvasMoveController.h"

#include "coloring/ColoringCanvasSizeData.h"
#include "coloring/ColoringLevel.h"
#include "platform/GameObject.h"
#include "platform/RectTransform.h"

namespace Puddlefern::Coloring {

using platform::Vector2;
using Quorvin::UI::SwipeEventData;

ColoringCanvasMoveController::~ColoringCanvasMoveController() = default;

void ColoringCanvasMoveController::InitMoveController(ColoringLevel* controller) {
    m_swipeHandler = std::make_unique<Quorvin::UI::CGestureHandler>(gameObject());
    m_swipeHandler->SetDraggable();
    m_swipeHandler->OnStartSwipeListeners +=
        Quorvin::UI::OnStartSwipe::Bind<&ColoringCanvasMoveController::OnStartSwipe>(this);
    m_swipeHandler->OnSwipingListeners += Quorvin::UI::OnSwiping::Bind<&ColoringCanvasMoveController::OnSwiping>(this);
    m_swipeHandler->OnEndSwipeListeners += Quorvin::UI::OnEndSwipe::Bind<&ColoringCanvasMoveController::OnEndSwipe>(this);
    m_controller = controller;
    m_movement = {0, 0};
}

Vector2 ColoringCanvasMoveController::ToLocal(Vector2 screen) const {
    Vector2 local;
    transform()->ScreenPointToLocal(screen, local);
    return local;
}

void ColoringCanvasMoveController::OnStartSwipe(SwipeEventData ev) { m_movement = ToLocal(ev.Pos); }

void ColoringCanvasMoveController::OnSwiping(SwipeEventData ev) {
    Vector2 p = ToLocal(ev.Pos);
    ColoringLevel* level = m_controller.get();
    if (level && !level->GetIsPinch()) {
        if (ColoringCanvasSizeData* size = level->GetMainCanvasSize(); size && size->m_mainCanvas) {
            Vector2 c = size->m_mainCanvas->anchoredPosition();
            Move(c.x - (m_movement.x - p.x), c.y - (m_movement.y - p.y));
        }
    }
    // Kept up to date even when a pinch blocks the move, so that a drag going on afterwards starts
    // from the finger's present place instead of jumping.
    m_movement = p;
}

void ColoringCanvasMoveController::OnEndSwipe(SwipeEventData) { m_movement = {0, 0}; }

void ColoringCanvasMoveController::Move(float x, float y) {
    ColoringLevel* level = m_controller.get();
    ColoringCanvasSizeData* s = level ? level->GetMainCanvasSize() : nullptr;
    if (!s || !s->m_mainCanvas) return;
    const float W = s->m_w, H = s->m_h, hw = s->screen_halfw, hh = s->screen_halfh;
    const float left = x - W / 2, right = x + W / 2, bottom = y - H / 2, top = y + H / 2;
    float nx = x;
    // With hw 500, W 1200 and x 150, left is -450, so nx becomes 100 and the edge lands on -500.
    // While W is at least 2 * hw, at most one of the two horizontal corrections applies.
    if (left > -hw) nx = x - (left + hw);
    if (right < hw) nx = nx + (hw - right);
    float ny = y;
    if (bottom > -hh) ny = y - (bottom + hh);
    if (top < hh) ny = ny + (hh - top);
    s->m_mainCanvas->SetAnchoredPosition({nx, ny});
    s->ResetBorder(nx, ny);
}

void ColoringCanvasMoveController::PanBy(Vector2 fromScreen, Vector2 toScreen) {
    ColoringLevel* level = m_controller.get();
    ColoringCanvasSizeData* s = level ? level->GetMainCanvasSize() : nullptr;
    if (!s || !s->m_mainCanvas) return;
    // Both points go through the same transform and only their difference counts; m_movement is
    // left alone.
    const Vector2 from = ToLocal(fromScreen), to = ToLocal(toScreen);
    const Vector2 c = s->m_mainCanvas->anchoredPosition();
    Move(c.x + (to.x - from.x), c.y + (to.y - from.y));
}

void ColoringCanvasMoveController::SetScale(Vector2) {
    ColoringLevel* level = m_controller.get();
    ColoringCanvasSizeData* s = level ? level->GetMainCanvasSize() : nullptr;
    if (!s || !s->m_mainCanvas) return;
    Vector2 p = s->m_mainCanvas->anchoredPosition();
    // Not idle: Move clamps with the present m_w and m_h, which may have shrunk since the last
    // move.
    Move(p.x, p.y);
}

void ColoringCanvasMoveController::UpdateGestureController(float) {}

}  // namespace Puddlefern::Coloring
