// The UI event system: turns each finger's presses, moves and releases into
// pointer events on scene objects. A press hits the topmost raycast target
// under the finger (canvas sort order, then drawing order; canvas groups and
// masks respected) and goes to the nearest object, the hit or an ancestor,
// that handles PointerDown. Moving past the scene's drag threshold begins a
// drag (BeginDrag, then Drag on every move) on the nearest drag handler. A
// release sends PointerUp, then Click when released over the pressed
// object (also after a drag), then EndDrag.
// Taps stay on their screen: a finger that was down when a scene loaded
// delivers nothing more until it is lifted, and a scene takes no presses
// until its first frame has been drawn (input queued while it loaded is
// dropped), so the second tap of a double tap cannot act on the next screen.
#pragma once

#include <map>
#include <set>

#include "platform/Input.h"
#include "platform/PointerEventData.h"
#include "platform/Runtime.h"

namespace platform {

class EventSystem final : public FrameStage {
public:
    explicit EventSystem(Runtime& runtime);
    ~EventSystem() override;
    EventSystem(const EventSystem&) = delete;
    EventSystem& operator=(const EventSystem&) = delete;
    // Takes this frame's input (Input::BeginFrame) and dispatches it.
    void Run(float dt) override;
    // Dispatches one pointer event at once (tests, tools); it is not held
    // back for an undrawn scene, but a finger of an earlier scene stays mute.
    void Process(const PointerInput& e);
    // Whether the active scene has had a frame drawn since it loaded.
    bool SceneDrawn() const;

    // The topmost raycast target under a screen point, or null.
    GameObject* Raycast(Vector2 screen) const;
    // Whether a finger is down and what it pressed (debugging, tests).
    const PointerEventData* Pointer(int fingerId) const;

private:
    void Press(PointerEventData& p, Vector2 pos);
    void Move(PointerEventData& p, Vector2 pos);
    void Release(PointerEventData& p, Vector2 pos, bool canceled);
    void OnSceneLoaded();
    void Mute(int fingerId);

    Runtime& m_runtime;
    std::map<int, PointerEventData> m_pointers;
    std::set<int> m_muted;       // fingers that deliver nothing until lifted
    long long m_loadFrame = -1;  // the frame count when the active scene loaded
    ListenerKey m_loadListener;
};

}  // namespace platform
