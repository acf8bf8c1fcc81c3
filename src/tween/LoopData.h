// How often a tween's chain of nodes plays: the number of further passes
// after the first (negative: without end) and whether each pass restarts
// from the first node or swings back through the nodes in reverse (yoyo).
#pragma once

#include <cstdint>

namespace Quorvin::Tween {

enum class Loop : std::int32_t {
    Restart = 0,
    Yoyo = 1,
};

struct LoopData {
    LoopData() = default;
    explicit LoopData(int count) : m_loopCount(count) {}
    LoopData(int count, Loop loopType) : m_loopCount(count), m_loopType(loopType) {}

    template <class V>
    void Fields(V& v) {
        v("m_loopCount", m_loopCount);
        v("m_loopType", m_loopType);
    }

    int m_loopCount = 0;  // 0 plays once, n plays n + 1 times, negative repeats for ever
    Loop m_loopType = Loop::Restart;
};

}  // namespace Quorvin::Tween
