// Pointer and key input. Backends push raw finger events (the mouse is
// finger 0) between frames; at the start of a frame the queue becomes this
// frame's touches for polling (`touchCount`, `GetTouch`) and is handed, in
// order, to the event system. Positions are screen pixels, origin bottom-left.
#pragma once

#include <vector>

#include "platform/Math.h"

namespace platform {

enum class TouchPhase { Began = 0, Moved = 1, Stationary = 2, Ended = 3, Canceled = 4 };

struct Touch {
    int fingerId = 0;
    Vector2 position;
    Vector2 deltaPosition;  // since the previous frame
    TouchPhase phase = TouchPhase::Began;
};

enum class PointerAction { Down, Move, Up, Cancel };

struct PointerInput {
    int fingerId = 0;
    PointerAction action = PointerAction::Move;
    Vector2 position;
};

enum class KeyCode { Escape, Space, Return, S, B, E, F, Y, Z };

// Modifier keys held with a key, as bits (Ctrl stands for Command on a Mac).
enum KeyMods : int { kNoMods = 0, kCtrl = 1, kShift = 2 };

// A key pressed, with the modifiers held; reads as its key.
struct KeyPress {
    KeyCode key = KeyCode::Escape;
    int mods = kNoMods;
    KeyPress() = default;
    KeyPress(KeyCode k, int m = kNoMods) : key(k), mods(m) {}
    operator KeyCode() const { return key; }
};

class Input {
public:
    // ---- backends
    static void PushPointer(int fingerId, PointerAction action, Vector2 position);
    static void PushKey(KeyCode key, int mods = kNoMods);
    // Turns the queue into this frame's state; returns the pointer events in order.
    static std::vector<PointerInput> BeginFrame();
    static void Reset();
    // Hides a finger from polling until it is lifted (the event system's
    // fingers that belong to an earlier scene); a new press shows it again.
    static void IgnoreFinger(int fingerId);

    // ---- polling
    static int touchCount();                        // fingers down, ignored ones left out
    static Touch GetTouch(int index);               // index in [0, touchCount); a default touch otherwise
    static bool GetKeyDown(KeyCode key);            // pressed during this frame, with any modifiers
    static bool GetKeyDown(KeyCode key, int mods);  // pressed with exactly these modifiers
    static Vector2 mousePosition();                 // finger 0's last position
};

}  // namespace platform
