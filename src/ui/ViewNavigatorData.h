// One navigation switch: which view, shown or hidden, and the sound of it.
#pragma once

#include <string>
#include <utility>

#include "audio/SfxData.h"

namespace Quorvin::UI {

struct ViewNavigatorData {
    std::string m_viewId;
    bool m_flag = false;  // true shows, false hides
    Audio::SfxData m_sfx;

    ViewNavigatorData() = default;
    ViewNavigatorData(std::string id, bool flag, Audio::SfxData sfx)
        : m_viewId(std::move(id)), m_flag(flag), m_sfx(std::move(sfx)) {}

    template <class V>
    void Fields(V& v) {
        v("m_viewId", m_viewId);
        v("m_flag", m_flag);
        v("m_sfx", m_sfx);
    }
};

}  // namespace Quorvin::UI
