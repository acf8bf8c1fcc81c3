// The UI event system: turns each finger's presses, moves and releases into
// pointer events on scene objects. A press hits the topmost raycast target
// under the finger (canvas sort order, then drawing order; canvas groups and
// masks respected) and goes to the nearest object, the hit or an ancestor,
// that handles PointerDown. Moving past the scene's drag threshold begins a
// drag (BeginDrag, then Drag on every move) on the nearest drag handler. A
// release sends PointerUp, then Click when released over the pressed
// object (also after a drag), then EndDrag.
#pragma once

#include <map>

#include "platform/Input.h"
#include "platform/PointerEventData.h"
#include "platform/Runtime.h"

namespace platform {

class EventSystem final : public FrameStage {
public:
    explicit EventSystem(Runtime& runtime) : m_runtime(runtime) {}
    // Takes this frame's input (Input::BeginFrame) and dispatches it.
    void Run(float dt) override;
    // Dispatches one pointer event at once (tests, tools).
    void Process(const PointerInput& e);

    // The topmost raycast target under a screen point, or null.
    GameObject* Raycast(Vector2 screen) const;
    // Whether a finger is down and what it pressed (debugging, tests).
    const PointerEventData* Pointer(int fingerId) const;

private:
    void Press(PointerEventData& p, Vector2 pos);
    void Move(PointerEventData& p, Vector2 pos);
    void Release(PointerEventData& p, Vector2 pos, bool canceled);

    Runtime& m_runtime;
    std::map<int, PointerEventData> m_pointers;
};

}  // namespace platform
