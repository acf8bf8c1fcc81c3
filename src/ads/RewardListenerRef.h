// A remembered reward listener that never dangles: a listener that is a
// scene object or component reads as empty once it is destroyed; any other
// listener is kept as given and must outlive the request.
#pragma once

#include "ads/IRewardAdListener.h"
#include "platform/Object.h"

namespace Quorvin::Monetization {

class RewardListenerRef {
public:
    RewardListenerRef() = default;
    RewardListenerRef(IRewardAdListener* listener) : m_listener(listener) {
        if (auto* o = dynamic_cast<platform::Object*>(listener)) {
            m_watched = true;
            m_life = o;
        }
    }

    IRewardAdListener* get() const { return m_watched && !m_life ? nullptr : m_listener; }
    explicit operator bool() const { return get() != nullptr; }
    void Reset() { *this = RewardListenerRef(); }

private:
    IRewardAdListener* m_listener = nullptr;
    bool m_watched = false;
    platform::Ref<platform::Object> m_life;
};

}  // namespace Quorvin::Monetization
