// UIScrollable: lets the child drag a wide horizontal strip left and right,
// as far as the part of its reference content that lies outside the screen
// width. Whenever the screen width changes the limits are worked out again
// and the strip shows its left end. No glide: it stays where the finger left it.
#pragma once

#include <memory>

#include "platform/Component.h"
#include "platform/Math.h"
#include "platform/Object.h"
#include "platform/RectTransform.h"
#include "ui/CGestureHandler.h"
#include "ui/SwipeEventData.h"

namespace Quorvin::UI {

class UIScrollable : public platform::Component {
    PF_COMPONENT(UIScrollable)
public:
    template <class V>
    void Fields(V& v) {
        v("m_reference", m_reference);
    }

    // The wide content whose width and offset define the limits.
    platform::Ref<platform::RectTransform> m_reference;

    void Start() override;
    void Update(float dt) override;
    bool WantsUpdate() const override { return true; }

    void OnStartSwipe(SwipeEventData ev);
    void OnSwiping(SwipeEventData ev);
    void OnEndSwipe(SwipeEventData ev);

    // Run-time state.
    platform::Ref<platform::RectTransform> m_rectTransform;
    platform::Ref<platform::RectTransform> m_rootTransform;
    std::unique_ptr<CGestureHandler> m_swipeHandler;
    float m_rootWidth = 0;
    // The anchored x stays within -m_right to m_left.
    float m_left = 0;
    float m_right = 0;
    platform::Vector2 m_delta;  // last drag step in rectangle units

private:
    void UpdateLimits();
    bool m_loggedNoReference = false;
};

}  // namespace Quorvin::UI
