#include "platform/EventSystem.h"

#include <array>
#include <vector>

#include "platform/CanvasGroup.h"
#include "platform/CanvasWalk.h"
#include "platform/EventHandlers.h"
#include "platform/GameObject.h"
#include "platform/Graphic.h"
#include "platform/Input.h"
#include "platform/Mask.h"
#include "platform/RectTransform.h"
#include "platform/Scene.h"

namespace platform {

namespace {

// Only active, enabled components count, so a disabled handler lets the event pass on to an
// ancestor.
template <class I>
bool Handles(const GameObject* g) {
    for (const auto& c : g->components())
        if (c->isActiveAndEnabled() && dynamic_cast<I*>(c.get())) return true;
    return false;
}

// The nearest object, `g` or an ancestor, with an active handler of kind I.
template <class I>
GameObject* HandlerOf(GameObject* g) {
    for (; g; g = g->parent())
        if (Handles<I>(g)) return g;
    return nullptr;
}

// Calls every active handler of kind I on `g` (not its ancestors).
template <class I, class F>
void Execute(GameObject* g, F&& call) {
    if (!g) return;
    // Held by handle (a handler may destroy another); the usual handful without
    // touching the heap, more in a list of their own.
    constexpr std::size_t kInPlace = 8;
    std::array<Ref<Component>, kInPlace> near;
    std::vector<Ref<Component>> more;
    std::size_t count = 0;
    for (const auto& c : g->components())
        if (dynamic_cast<I*>(c.get())) {
            if (count < kInPlace)
                near[count] = c.get();
            else
                more.emplace_back(c.get());
            ++count;
        }
    for (std::size_t i = 0; i < count; ++i) {
        Component* c = i < kInPlace ? near[i].get() : more[i - kInPlace].get();
        if (!c || !c->isActiveAndEnabled()) continue;
        Runtime::Guard("pointer event", c, [&] { call(*dynamic_cast<I*>(c)); });
    }
}

float LengthSquared(Vector2 v) { return v.x * v.x + v.y * v.y; }

}  // namespace

EventSystem::EventSystem(Runtime& runtime) : m_runtime(runtime) {
    m_loadListener = m_runtime.sceneLoaded.AddListener([this](int) { OnSceneLoaded(); });
    m_popUpListener = m_runtime.popUpChanged.AddListener([this] { OnScreenChanged(); });
}

EventSystem::~EventSystem() {
    m_runtime.sceneLoaded.RemoveListener(m_loadListener);
    m_runtime.popUpChanged.RemoveListener(m_popUpListener);
}

void EventSystem::OnScreenChanged() {
    // The change comes from the last tap when that tap is recent (a button
    // may act after its squeeze, a moment after the finger left).
    if (m_lastTap.set && m_runtime.time() - m_lastTap.time <= kDoubleTapSeconds) m_changingTap = m_lastTap;
}

bool EventSystem::RepeatsChangingTap(Vector2 pos) const {
    return m_changingTap.set && m_runtime.time() - m_changingTap.time <= kDoubleTapSeconds &&
           LengthSquared(pos - m_changingTap.position) <= kDoubleTapPixels * kDoubleTapPixels;
}

void EventSystem::OnSceneLoaded() {
    OnScreenChanged();
    m_loadFrame = m_runtime.frameCount();
    // Fingers still down belong to the screen that is gone.
    for (const auto& [id, p] : m_pointers) Mute(id);
    m_pointers.clear();
}

void EventSystem::Mute(int fingerId) {
    m_muted.insert(fingerId);
    Input::IgnoreFinger(fingerId);
}

bool EventSystem::SceneDrawn() const {
    // A scene loaded at the end of frame L is first drawn in frame L + 1,
    // after that frame's input: presses count from frame L + 2.
    return m_loadFrame < 0 || m_runtime.frameCount() > m_loadFrame + 1;
}

GameObject* EventSystem::Raycast(Vector2 screen) const {
    GameObject* top = nullptr;
    ForEachGraphicInDrawOrder(m_runtime, [&](const GraphicVisit& v) {
        Graphic* gr = v.graphic;
        if (!gr->raycastTarget) return;
        GameObject* g = gr->gameObject();
        if (!gr->transform()->ContainsScreenPoint(screen)) return;
        if (!CanvasGroup::RaycastsAllowed(g) || !Mask::PassesAncestorMasks(g, screen)) return;
        // Later graphics are drawn over earlier ones, so each hit replaces the last and the final
        // one is the topmost. Graphics that a mask hides are not skipped here.
        top = g;
    });
    return top;
}

const PointerEventData* EventSystem::Pointer(int fingerId) const {
    auto it = m_pointers.find(fingerId);
    return it == m_pointers.end() ? nullptr : &it->second;
}

void EventSystem::Run(float) {
    auto events = Input::BeginFrame();
    for (size_t i = 0; i < events.size(); ++i) {
        const auto& e = events[i];
        // Several moves of one finger in a frame count as one.
        if (e.action == PointerAction::Move && i + 1 < events.size() && events[i + 1].fingerId == e.fingerId &&
            events[i + 1].action == PointerAction::Move)
            continue;
        if (e.action == PointerAction::Down && (!SceneDrawn() || RepeatsChangingTap(e.position))) {
            // Pressed before the child could see this screen, or the second
            // half of the double tap that brought it: mute until lifted.
            if (auto it = m_pointers.find(e.fingerId); it != m_pointers.end()) {
                PointerEventData p = it->second;
                m_pointers.erase(it);
                Release(p, e.position, true);  // a lost release
            }
            Mute(e.fingerId);
            continue;
        }
        Process(e);
    }
}

void EventSystem::Process(const PointerInput& e) {
    // A muted finger's moves are dropped. Its lift ends the muting without being delivered, while
    // a new press ends it and is handled as usual.
    if (m_muted.count(e.fingerId)) {
        if (e.action == PointerAction::Move) return;
        m_muted.erase(e.fingerId);  // lifted, or a new press: heard again from here
        if (e.action != PointerAction::Down) return;
    }
    auto it = m_pointers.find(e.fingerId);
    switch (e.action) {
        case PointerAction::Down:
            if (it != m_pointers.end()) Release(it->second, e.position, true);  // a lost release
            it = m_pointers.insert_or_assign(e.fingerId, PointerEventData{}).first;
            it->second.pointerId = e.fingerId;
            Press(it->second, e.position);
            break;
        case PointerAction::Move:
            if (it != m_pointers.end()) Move(it->second, e.position);
            break;
        case PointerAction::Up:
        case PointerAction::Cancel:
            if (it == m_pointers.end()) break;
            {
                // Copied and taken out of the map first, so Pointer no longer reports the finger
                // while its release handlers run.
                PointerEventData p = it->second;
                m_pointers.erase(it);
                Release(p, e.position, e.action == PointerAction::Cancel);
            }
            break;
    }
}

void EventSystem::Press(PointerEventData& p, Vector2 pos) {
    p.position = pos;
    p.pressPosition = pos;
    p.delta = {};
    p.dragging = false;
    p.eligibleForClick = true;
    GameObject* hit = Raycast(pos);
    p.pointerEnter = hit;
    // An object that handles the press wins over one that only handles clicks, even if the latter
    // is nearer. Release compares this target with the click handler, so if a child takes the
    // press and its parent the click, no click is sent.
    GameObject* press = HandlerOf<IPointerDownHandler>(hit);
    if (!press) press = HandlerOf<IPointerClickHandler>(hit);
    p.pointerPress = press;
    // Begin and end of a drag go to this object as well, so a component handling only those gets
    // nothing unless its object also has a drag handler.
    p.pointerDrag = HandlerOf<IDragHandler>(hit);
    Execute<IPointerDownHandler>(HandlerOf<IPointerDownHandler>(hit), [&](IPointerDownHandler& h) { h.OnPointerDown(p); });
    if (GameObject* drag = p.pointerDrag.get())
        Execute<IInitializePotentialDragHandler>(
            drag, [&](IInitializePotentialDragHandler& h) { h.OnInitializePotentialDrag(p); });
}

void EventSystem::Move(PointerEventData& p, Vector2 pos) {
    p.delta = pos - p.position;
    p.position = pos;
    p.pointerEnter = Raycast(pos);
    GameObject* drag = p.pointerDrag.get();
    if (!drag) return;
    if (!p.dragging) {
        float threshold = m_runtime.ActiveScene() ? m_runtime.ActiveScene()->m_dragThreshold : 10.0f;
        // Comparing squares avoids a square root. With a threshold of 10, an offset of (6, 7)
        // gives 85 and waits, while (6, 8) gives 100 and starts the drag.
        if (LengthSquared(pos - p.pressPosition) < threshold * threshold) return;
        p.dragging = true;
        Execute<IBeginDragHandler>(drag, [&](IBeginDragHandler& h) { h.OnBeginDrag(p); });
        // A drag taken by another object than the press cancels the press.
        if (p.pointerPress.get() != p.pointerDrag.get()) {
            Execute<IPointerUpHandler>(p.pointerPress.get(), [&](IPointerUpHandler& h) { h.OnPointerUp(p); });
            p.eligibleForClick = false;
            // Clearing the target keeps Release from sending this object a second PointerUp.
            p.pointerPress = nullptr;
        }
    }
    // The move that starts a drag also sends its first Drag. The target is read again because a
    // BeginDrag handler may have destroyed it.
    if (p.delta.x != 0 || p.delta.y != 0)
        if (GameObject* d = p.pointerDrag.get()) Execute<IDragHandler>(d, [&](IDragHandler& h) { h.OnDrag(p); });
}

void EventSystem::Release(PointerEventData& p, Vector2 pos, bool canceled) {
    if (!canceled) m_lastTap = {m_runtime.time(), pos, true};
    p.delta = pos - p.position;
    p.position = pos;
    GameObject* over = canceled ? nullptr : Raycast(pos);
    p.pointerEnter = over;
    GameObject* press = p.pointerPress.get();
    Execute<IPointerUpHandler>(press, [&](IPointerUpHandler& h) { h.OnPointerUp(p); });
    GameObject* clickHandler = HandlerOf<IPointerClickHandler>(over);
    if (press && press == clickHandler && p.eligibleForClick) {
        Execute<IPointerClickHandler>(press, [&](IPointerClickHandler& h) { h.OnPointerClick(p); });
    } else if (p.dragging && over) {
        Execute<IDropHandler>(HandlerOf<IDropHandler>(over), [&](IDropHandler& h) { h.OnDrop(p); });
    }
    if (p.dragging)
        if (GameObject* d = p.pointerDrag.get()) Execute<IEndDragHandler>(d, [&](IEndDragHandler& h) { h.OnEndDrag(p); });
    p.dragging = false;
    p.eligibleForClick = false;
    p.pointerPress = nullptr;
    p.pointerDrag = nullptr;
}

}  // namespace platform
