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
// dropped). Nor does a double tap act twice: a press that begins within
// `kDoubleTapSeconds` and `kDoubleTapPixels` of the tap that changed the scene
// or opened or closed a pop-up (Runtime::popUpChanged) is muted until lifted,
// however soon the new screen was drawn.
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

    static constexpr float kDoubleTapSeconds = 0.5f;
    static constexpr float kDoubleTapPixels = 40.0f;

    // The topmost raycast target under a screen point, or null.
    GameObject* Raycast(Vector2 screen) const;
    // Whether a finger is down and what it pressed (debugging, tests).
    const PointerEventData* Pointer(int fingerId) const;

private:
    void Press(PointerEventData& p, Vector2 pos);
    void Move(PointerEventData& p, Vector2 pos);
    void Release(PointerEventData& p, Vector2 pos, bool canceled);
    void OnSceneLoaded();
    void OnScreenChanged();
    bool RepeatsChangingTap(Vector2 pos) const;
    void Mute(int fingerId);

    struct TapMark {
        float time = 0;
        Vector2 position;
        bool set = false;
    };

    Runtime& m_runtime;
    std::map<int, PointerEventData> m_pointers;
    std::set<int> m_muted;       // fingers that deliver nothing until lifted
    long long m_loadFrame = -1;  // the frame count when the active scene loaded
    TapMark m_lastTap;           // where and when the last finger was lifted
    TapMark m_changingTap;       // the last tap that changed the screen
    ListenerKey m_loadListener;
    ListenerKey m_popUpListener;
};

}  // namespace platform
