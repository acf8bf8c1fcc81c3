// A pointer to a view or listener that never dangles: one that is a scene
// object or component reads as empty once it is destroyed; any other is
// kept as given and must outlive its registration.
#pragma once

#include "platform/Object.h"

namespace Quorvin::UI {

template <class T>
class WatchedRef {
public:
    WatchedRef() = default;
    WatchedRef(T* target) : m_target(target) {
        if (auto* o = dynamic_cast<platform::Object*>(target)) {
            m_watched = true;
            m_life = o;
        }
    }

    T* get() const { return m_watched && !m_life ? nullptr : m_target; }
    T* operator->() const { return get(); }
    explicit operator bool() const { return get() != nullptr; }
    // Identity, also after the target is gone.
    const T* key() const { return m_target; }

private:
    T* m_target = nullptr;
    bool m_watched = false;
    platform::Ref<platform::Object> m_life;
};

}  // namespace Quorvin::UI
