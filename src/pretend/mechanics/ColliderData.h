// One named collider area of a pretend object: an id and the UI rectangle
// that is tested for overlap.
#pragma once

#include <string>

#include "platform/Object.h"
#include "platform/RectTransform.h"

namespace Quorvin::Pretend {

struct ColliderData {
    ColliderData() = default;
    ColliderData(std::string id, platform::RectTransform* area) : m_id(std::move(id)), m_area(area) {}

    template <class V>
    void Fields(V& v) {
        v("m_id", m_id);
        v("m_area", m_area);
    }
    std::string m_id;
    platform::Ref<platform::RectTransform> m_area;
};

}  // namespace Quorvin::Pretend
