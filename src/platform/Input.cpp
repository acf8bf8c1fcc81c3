#include "platform/Input.h"

#include <algorithm>
#include <utility>

namespace platform {

namespace {
struct State {
    std::vector<PointerInput> queue;
    std::vector<KeyCode> keyQueue;
    std::vector<Touch> touches;     // this frame's
    std::vector<KeyCode> keysDown;  // this frame's
    Vector2 mouse;
};
State& S() {
    static State s;
    return s;
}
}  // namespace

void Input::PushPointer(int fingerId, PointerAction action, Vector2 position) {
    S().queue.push_back({fingerId, action, position});
}

void Input::PushKey(KeyCode key) { S().keyQueue.push_back(key); }

void Input::Reset() { S() = State{}; }

std::vector<PointerInput> Input::BeginFrame() {
    State& s = S();
    // Fingers that ended last frame are gone; the rest start as stationary.
    std::erase_if(s.touches, [](const Touch& t) { return t.phase == TouchPhase::Ended || t.phase == TouchPhase::Canceled; });
    for (auto& t : s.touches) {
        t.phase = TouchPhase::Stationary;
        t.deltaPosition = {};
    }
    for (const auto& e : s.queue) {
        if (e.fingerId == 0) s.mouse = e.position;
        auto it = std::find_if(s.touches.begin(), s.touches.end(), [&](const Touch& t) { return t.fingerId == e.fingerId; });
        if (e.action == PointerAction::Down) {
            if (it == s.touches.end()) {
                s.touches.push_back({e.fingerId, e.position, {}, TouchPhase::Began});
            } else {
                it->deltaPosition = it->deltaPosition + (e.position - it->position);
                it->position = e.position;
                it->phase = TouchPhase::Began;
            }
            continue;
        }
        if (it == s.touches.end()) continue;  // a move or release of a finger that is not down
        it->deltaPosition = it->deltaPosition + (e.position - it->position);
        it->position = e.position;
        if (e.action == PointerAction::Up)
            it->phase = TouchPhase::Ended;
        else if (e.action == PointerAction::Cancel)
            it->phase = TouchPhase::Canceled;
        else if (it->phase != TouchPhase::Began && (it->deltaPosition.x != 0 || it->deltaPosition.y != 0))
            it->phase = TouchPhase::Moved;
    }
    s.keysDown = std::move(s.keyQueue);
    s.keyQueue.clear();
    return std::exchange(s.queue, {});
}

int Input::touchCount() { return static_cast<int>(S().touches.size()); }

Touch Input::GetTouch(int index) {
    if (index < 0 || index >= touchCount()) return {};
    return S().touches[static_cast<size_t>(index)];
}

bool Input::GetKeyDown(KeyCode key) {
    return std::find(S().keysDown.begin(), S().keysDown.end(), key) != S().keysDown.end();
}

Vector2 Input::mousePosition() { return S().mouse; }

}  // namespace platform
