// Turns a windowing system's raw input into our fingers, with no windowing
// library in sight: the mouse as finger 0, touch-screen fingers under ids of
// their own from 10 up, the mouse wheel and a touchpad pinch as a short
// synthetic two-finger pinch (fingers 1 and 2), window coordinates from the
// top-left flipped to screen pixels from the bottom-left, and every finger
// cancelled when the window loses focus. The SDL backend feeds it; tests
// feed it tables.
#pragma once

#include <cstdint>
#include <map>
#include <vector>

#include "platform/Input.h"
#include "platform/Math.h"

namespace platform {

// Plays a wheel step or a touchpad pinch as a touch screen would give it:
// both fingers down, a few frames of moves towards the new distance, both
// up. More steps while it plays extend it.
class SyntheticPinch {
public:
    static constexpr int kFingerA = 1, kFingerB = 2;
    static constexpr int kFramesPerStep = 6;

    void Zoom(float factor, Vector2 at, float startDistance);
    // This frame's fingers, appended to `out`.
    void Step(std::vector<PointerInput>& out);
    // Lifts both fingers as cancelled when a pinch is under way.
    void Cancel(std::vector<PointerInput>& out);
    bool Active() const { return m_active; }

private:
    void Push(std::vector<PointerInput>& out, PointerAction action) const;

    bool m_active = false, m_begun = false;
    Vector2 m_centre;
    float m_distance = 0, m_target = 0;
    int m_framesLeft = 0;
};

class InputTranslator {
public:
    static constexpr int kMouseFinger = 0;
    static constexpr int kFirstTouchFinger = 10;  // below: the mouse (0) and the synthetic pinch (1, 2)

    enum class FingerPhase { Down, Move, Up };

    // The window's size in its own units and the drawing surface's in pixels
    // (they differ on high-density screens). Set before the frame's events.
    void SetView(float windowWidth, float windowHeight, float pixelWidth, float pixelHeight);

    // ---- events, in the order the window system delivers them
    // Positions are window units from the top-left.
    void MouseButton(bool down, float x, float y);
    void MouseMove(float x, float y);
    // `steps` up (positive) zoom in; `flipped` when the system reports natural scrolling.
    void Wheel(float steps, bool flipped, float cursorX, float cursorY);
    // A touchpad's two-finger pinch: the change of the fingers' distance, relative to the pad.
    void TouchpadPinch(float distanceChange, float cursorX, float cursorY);
    // A touch-screen finger, at fractions of the window from the top-left.
    void Touch(FingerPhase phase, std::int64_t touchFinger, float fx, float fy);
    void FocusLost();
    // After the last event of a frame: the waiting mouse move and the pinch's next step.
    void EndOfEvents();

    // The fingers translated since the last call, in order.
    std::vector<PointerInput> Take();

    Vector2 ToScreen(float x, float y) const;
    float PinchStartDistance() const;
    bool MouseDown() const { return m_mouseDown; }
    std::size_t TouchCount() const { return m_fingers.size(); }

private:
    void Push(int finger, PointerAction action, Vector2 at) { m_out.push_back({finger, action, at}); }
    void FlushMove();
    int FingerId(std::int64_t touchFinger, bool create);

    float m_windowW = 1, m_windowH = 1, m_pixelW = 1, m_pixelH = 1;
    bool m_mouseDown = false;
    bool m_moved = false;  // a mouse move is waiting to be pushed
    Vector2 m_mouse;       // screen pixels, origin bottom-left
    struct Finger {
        int id = 0;
        Vector2 at;  // last position, where a cancel lifts it
    };
    std::map<std::int64_t, Finger> m_fingers;  // by the touch screen's finger id
    SyntheticPinch m_pinch;
    std::vector<PointerInput> m_out;
};

}  // namespace platform
