// What a view is called and whether it shows when its scene starts.
#pragma once

#include <string>
#include <utility>

namespace Quorvin::UI {

struct ViewData {
    std::string m_viewId;
    bool m_isDefault = false;

    ViewData() = default;
    ViewData(std::string id, bool isDefault) : m_viewId(std::move(id)), m_isDefault(isDefault) {}

    template <class V>
    void Fields(V& v) {
        v("m_viewId", m_viewId);
        v("m_isDefault", m_isDefault);
    }
};

}  // namespace Quorvin::UI
