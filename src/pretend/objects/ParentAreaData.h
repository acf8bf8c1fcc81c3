// The area under which a loaded object is placed again (the collider area
// or attach area it was stuck to when the scene was saved).
#pragma once

#include "platform/Object.h"
#include "platform/RectTransform.h"

namespace Quorvin::Pretend {

struct ParentAreaData {
    ParentAreaData() = default;
    explicit ParentAreaData(platform::RectTransform* area) : m_area(area) {}
    platform::Ref<platform::RectTransform> m_area;
};

}  // namespace Quorvin::Pretend
