/*
 * Buffers raw pointer and key events and turns them into per-frame state. Pushes only append to
 * queues; BeginFrame, called once a frame, folds them into the touches and pressed keys that the
 * polling calls read until the next frame. Everything lives in one static State used without a
 * lock, so the calls belong on one thread.
 */
#include "platform/Input.h"

#include <algorithm>
#include <utility>

namespace platform {

namespace {
struct State {
    std::vector<PointerInput> queue;
    std::vector<KeyPress> keyQueue;
    std::vector<Touch> touches;      // this frame's
    std::vector<KeyPress> keysDown;  // this frame's
    std::vector<int> ignored;        // fingers hidden from polling until lifted
    Vector2 mouse;
};
bool Ignored(const State& s, int fingerId) {
    return std::find(s.ignored.begin(), s.ignored.end(), fingerId) != s.ignored.end();
}
State& S() {
    static State s;
    return s;
}
}  // namespace

void Input::PushPointer(int fingerId, PointerAction action, Vector2 position) {
    S().queue.push_back({fingerId, action, position});
}

void Input::PushKey(KeyCode key, int mods) { S().keyQueue.push_back({key, mods}); }

void Input::Reset() { S() = State{}; }

std::vector<PointerInput> Input::BeginFrame() {
    State& s = S();
    // Fingers that ended last frame are gone; the rest start as stationary.
    std::erase_if(s.touches, [&s](const Touch& t) {
        if (t.phase != TouchPhase::Ended && t.phase != TouchPhase::Canceled) return false;
        // An ended touch stays listed for one frame so polling can see the release. Its ignore
        // mark goes with it, so the id starts visible when reused.
        std::erase(s.ignored, t.fingerId);
        return true;
    });
    for (auto& t : s.touches) {
        t.phase = TouchPhase::Stationary;
        t.deltaPosition = {};
    }
    for (const auto& e : s.queue) {
        // Done before the touch lookup, so moving the mouse with no button down still updates
        // mousePosition.
        if (e.fingerId == 0) s.mouse = e.position;
        auto it = std::find_if(s.touches.begin(), s.touches.end(), [&](const Touch& t) { return t.fingerId == e.fingerId; });
        if (e.action == PointerAction::Down) {
            std::erase(s.ignored, e.fingerId);
            if (it == s.touches.end()) {
                s.touches.push_back({e.fingerId, e.position, {}, TouchPhase::Began});
            } else {
                // Reached when a finger lifts and presses again within one frame: the touch goes
                // from Ended back to Began and its delta covers both events.
                it->deltaPosition = it->deltaPosition + (e.position - it->position);
                it->position = e.position;
                it->phase = TouchPhase::Began;
            }
            continue;
        }
        if (it == s.touches.end()) continue;  // a move or release of a finger that is not down
        // Deltas add up over the frame: x going from 10 to 14 to 20 reports 10.
        it->deltaPosition = it->deltaPosition + (e.position - it->position);
        it->position = e.position;
        // Began outlasts moves in the same frame, but a release replaces it, so a press and
        // release within one frame polls only as Ended.
        if (e.action == PointerAction::Up)
            it->phase = TouchPhase::Ended;
        else if (e.action == PointerAction::Cancel)
            it->phase = TouchPhase::Canceled;
        else if (it->phase != TouchPhase::Began && (it->deltaPosition.x != 0 || it->deltaPosition.y != 0))
            it->phase = TouchPhase::Moved;
    }
    s.keysDown = std::move(s.keyQueue);
    s.keyQueue.clear();
    // Leaves the queue empty, so events pushed while these are handled wait for the next frame.
    return std::exchange(s.queue, {});
}

void Input::IgnoreFinger(int fingerId) {
    State& s = S();
    if (!Ignored(s, fingerId)) s.ignored.push_back(fingerId);
}

int Input::touchCount() {
    const State& s = S();
    int n = 0;
    for (const auto& t : s.touches) n += !Ignored(s, t.fingerId);
    return n;
}

Touch Input::GetTouch(int index) {
    const State& s = S();
    // The index counts down only on visible fingers: with 5 ignored, then 7 and 8, index 1 passes
    // 7 and returns 8.
    for (const auto& t : s.touches)
        if (!Ignored(s, t.fingerId) && index-- == 0) return t;
    return {};
}

bool Input::GetKeyDown(KeyCode key) {
    return std::any_of(S().keysDown.begin(), S().keysDown.end(), [key](const KeyPress& k) { return k.key == key; });
}

bool Input::GetKeyDown(KeyCode key, int mods) {
    return std::any_of(S().keysDown.begin(), S().keysDown.end(),
                       [key, mods](const KeyPress& k) { return k.key == key && k.mods == mods; });
}

Vector2 Input::mousePosition() { return S().mouse; }

}  // namespace platform
