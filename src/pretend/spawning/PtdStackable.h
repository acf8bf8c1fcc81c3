// Keeps the children of its object stacked in a line from a start position;
// when a child is added or removed they glide to their new places.
#pragma once

#include <memory>
#include <vector>

#include "platform/Math.h"
#include "pretend/objects/IUpdateableComponent.h"
#include "pretend/objects/PtdComponentBase.h"
#include "pretend/spawning/CStacker.h"
#include "ui/SwipeAxis.h"

namespace platform {
class RectTransform;
}

namespace Quorvin::Pretend {

// The children's rectangles in sibling order.
std::vector<platform::RectTransform*> ChildRects(const platform::GameObject* obj);

class PtdStackable : public PtdComponentBase, public IUpdateableComponent {
    PF_COMPONENT(PtdStackable)
public:
    template <class V>
    void Fields(V& v) {
        PtdComponentBase::Fields(v);
        v("m_axis", m_axis);
        v("m_direction", m_direction);
        v("m_spacing", m_spacing);
        v("m_startPos", m_startPos);
        v("m_duration", m_duration);
    }
    UI::SwipeAxis m_axis = UI::SwipeAxis::Horizontal;
    int m_direction = 1;  // +1 or -1 along the axis
    float m_spacing = 0;
    platform::Vector2 m_startPos;
    float m_duration = 0;  // seconds of a glide

    void UpdateComponent(float dt) override;

private:
    std::unique_ptr<CStacker> m_stacker;
    int m_childCount = 0;
};

}  // namespace Quorvin::Pretend
