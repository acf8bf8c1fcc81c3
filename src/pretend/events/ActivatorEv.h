// Receivers that switch things on or off: ActivatorEv switches the holding
// component (every PtdComponentActive has a list of them), VisibilityEv
// shows or hides a scene object (PtdActivator).
#pragma once

#include "platform/GameObject.h"
#include "platform/Object.h"
#include "pretend/events/BaseReceiverEv.h"

namespace Quorvin::Pretend {

class ActivatorEv : public BaseReceiverEv {
public:
    using BaseReceiverEv::BaseReceiverEv;
    ActivatorEv() = default;
    template <class V>
    void Fields(V& v) {
        BaseReceiverEv::Fields(v);
        v("m_flag", m_flag);
    }
    bool m_flag = false;  // the activity (or visibility) to set
};

class VisibilityEv : public ActivatorEv {
public:
    using ActivatorEv::ActivatorEv;
    VisibilityEv() = default;
    template <class V>
    void Fields(V& v) {
        ActivatorEv::Fields(v);
        v("m_otherObject", m_otherObject);
    }
    platform::Ref<platform::GameObject> m_otherObject;  // empty: the owner's object
};

}  // namespace Quorvin::Pretend
