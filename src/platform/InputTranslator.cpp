/*
 * Collects translated finger events in m_out until Take empties it. A frame runs SetView, then the
 * events, then EndOfEvents, which sends the waiting mouse move and advances the pinch by one step.
 * Wheel and touchpad input only adjust the pinch's target, so its fingers come out of EndOfEvents.
 */
#include "platform/InputTranslator.h"

#include <algorithm>
#include <cmath>

namespace platform {

void SyntheticPinch::Zoom(float factor, Vector2 at, float startDistance) {
    // The negated test also rejects NaN.
    if (!(factor > 0) || !std::isfinite(factor)) return;
    if (!m_active) {
        m_active = true;
        m_begun = false;
        m_centre = at;
        m_distance = m_target = startDistance;
    }
    // Factors multiply the target, not the current distance, so steps add up during play: from
    // 200, one factor of 1.15 aims at 230, within limits of 20 and 4000.
    m_target = std::clamp(m_target * factor, startDistance * 0.1f, startDistance * 20.0f);
    m_framesLeft = kFramesPerStep;
}

void SyntheticPinch::Step(std::vector<PointerInput>& out) {
    if (!m_active) return;
    if (!m_begun) {
        Push(out, PointerAction::Down);
        m_begun = true;
    } else if (m_framesLeft > 0) {
        // Dividing by the frames left gives even moves: 200 to 230 over six goes by 5, and the
        // last division, by 1, lands on the target.
        m_distance += (m_target - m_distance) / static_cast<float>(m_framesLeft);
        --m_framesLeft;
        Push(out, PointerAction::Move);
    } else {
        Push(out, PointerAction::Up);
        m_active = false;
    }
}

void SyntheticPinch::Cancel(std::vector<PointerInput>& out) {
    // Until a Down has been sent there is nothing to cancel.
    if (m_active && m_begun) Push(out, PointerAction::Cancel);
    m_active = false;
}

void SyntheticPinch::Push(std::vector<PointerInput>& out, PointerAction action) const {
    out.push_back({kFingerA, action, m_centre - Vector2{m_distance / 2, 0}});
    out.push_back({kFingerB, action, m_centre + Vector2{m_distance / 2, 0}});
}

void InputTranslator::SetView(float windowWidth, float windowHeight, float pixelWidth, float pixelHeight) {
    // Sizes of zero or less become 1, since ToScreen divides by the window size.
    m_windowW = windowWidth > 0 ? windowWidth : 1;
    m_windowH = windowHeight > 0 ? windowHeight : 1;
    m_pixelW = pixelWidth > 0 ? pixelWidth : 1;
    m_pixelH = pixelHeight > 0 ? pixelHeight : 1;
}

Vector2 InputTranslator::ToScreen(float x, float y) const {
    // Window units name pixel cells; their centres are what a finger touches.
    const float sx = m_pixelW / m_windowW, sy = m_pixelH / m_windowH;
    // For a 100x100 window on 200x200 pixels, (0, 0) becomes (1, 199).
    return {(x + 0.5f) * sx, m_pixelH - (y + 0.5f) * sy};
}

float InputTranslator::PinchStartDistance() const { return 200.0f * m_pixelW / m_windowW; }

void InputTranslator::FlushMove() {
    if (!m_moved) return;
    // Moves with the button up are harmless to the event system; they keep mousePosition current.
    Push(kMouseFinger, PointerAction::Move, m_mouse);
    m_moved = false;
}

void InputTranslator::MouseButton(bool down, float x, float y) {
    // Sends the waiting move at its old position before m_mouse is overwritten, which keeps the
    // events in order.
    FlushMove();
    m_mouse = ToScreen(x, y);
    // Repeated presses or releases push nothing, nor does a release that arrives after FocusLost
    // cancelled the button.
    if (down && !m_mouseDown) {
        Push(kMouseFinger, PointerAction::Down, m_mouse);
        m_mouseDown = true;
    } else if (!down && m_mouseDown) {
        Push(kMouseFinger, PointerAction::Up, m_mouse);
        m_mouseDown = false;
    }
}

void InputTranslator::MouseMove(float x, float y) {
    // Only the last move of a frame matters; it is pushed before the next button or at the frame's end.
    m_mouse = ToScreen(x, y);
    m_moved = true;
}

void InputTranslator::Wheel(float steps, bool flipped, float cursorX, float cursorY) {
    if (flipped) steps = -steps;
    if (steps == 0 || !std::isfinite(steps)) return;
    m_pinch.Zoom(std::pow(1.15f, steps), ToScreen(cursorX, cursorY), PinchStartDistance());
}

void InputTranslator::TouchpadPinch(float distanceChange, float cursorX, float cursorY) {
    if (distanceChange == 0 || !std::isfinite(distanceChange)) return;
    // A change of 0.1 gives 1.3; the lower bound keeps the factor positive, which Zoom requires.
    m_pinch.Zoom(std::clamp(1.0f + 3.0f * distanceChange, 0.5f, 2.0f), ToScreen(cursorX, cursorY), PinchStartDistance());
}

int InputTranslator::FingerId(std::int64_t touchFinger, bool create) {
    if (auto it = m_fingers.find(touchFinger); it != m_fingers.end()) return it->second.id;
    if (!create) return -1;
    // Takes the lowest free id: with 10 and 11 held, lifting 10 lets the next finger have 10.
    int next = kFirstTouchFinger;
    while (std::any_of(m_fingers.begin(), m_fingers.end(), [&](const auto& f) { return f.second.id == next; })) ++next;
    m_fingers[touchFinger].id = next;
    return next;
}

void InputTranslator::Touch(FingerPhase phase, std::int64_t touchFinger, float fx, float fy) {
    const Vector2 p{fx * m_pixelW, (1.0f - fy) * m_pixelH};
    const int id = FingerId(touchFinger, phase == FingerPhase::Down);
    if (id < 0) return;  // a finger that came down before we looked
    if (phase == FingerPhase::Up) {
        Push(id, PointerAction::Up, p);
        m_fingers.erase(touchFinger);
        return;
    }
    Push(id, phase == FingerPhase::Down ? PointerAction::Down : PointerAction::Move, p);
    // FocusLost cancels the finger at this place, having no position of its own.
    m_fingers[touchFinger].at = p;
}

void InputTranslator::FocusLost() {
    // Releases may never come: whatever is held is let go as cancelled.
    if (m_mouseDown) {
        FlushMove();
        Push(kMouseFinger, PointerAction::Cancel, m_mouse);
        m_mouseDown = false;
    }
    for (const auto& [touchFinger, finger] : m_fingers) Push(finger.id, PointerAction::Cancel, finger.at);
    m_fingers.clear();
    m_pinch.Cancel(m_out);
}

void InputTranslator::EndOfEvents() {
    FlushMove();
    m_pinch.Step(m_out);
}

std::vector<PointerInput> InputTranslator::Take() {
    std::vector<PointerInput> out;
    // Swapping leaves m_out empty for the next frame.
    out.swap(m_out);
    return out;
}

}  // namespace platform
