// The id of a tween component and, optionally, another object for it to
// animate instead of its own.
#pragma once

#include <string>

#include "platform/GameObject.h"
#include "platform/Object.h"

namespace Quorvin::Tween {

struct TweenCommonData {
    template <class V>
    void Fields(V& v) {
        v("m_id", m_id);
        v("m_otherTarget", m_otherTarget);
    }

    std::string m_id;
    platform::Ref<platform::GameObject> m_otherTarget;

    // The other target when it is set (and still alive), otherwise go.
    platform::GameObject* GetTweenObject(platform::GameObject* go) const {
        if (platform::GameObject* other = m_otherTarget.get()) return other;
        return go;
    }
};

}  // namespace Quorvin::Tween
