// Receivers of spawning, pooling and stamping: clone with the sprite the
// event names, release a pooled item, flush the stamps.
#pragma once

#include "pretend/events/BaseReceiverEv.h"

namespace Quorvin::Pretend {

class CloneableEv : public BaseReceiverEv {
public:
    using BaseReceiverEv::BaseReceiverEv;
    CloneableEv() = default;
    template <class V>
    void Fields(V& v) {
        BaseReceiverEv::Fields(v);
        v("m_nativeSizeRatio", m_nativeSizeRatio);
        v("m_maxSize", m_maxSize);
    }
    float m_nativeSizeRatio = 0;
    float m_maxSize = 0;
};

class PoolableEv : public BaseReceiverEv {
public:
    using BaseReceiverEv::BaseReceiverEv;
    PoolableEv() = default;
};

class RendererEv : public BaseReceiverEv {
public:
    using BaseReceiverEv::BaseReceiverEv;
    RendererEv() = default;
};

}  // namespace Quorvin::Pretend
