/*
 * Each update advances one node and copies its values into the shared buffer. When a node
 * finishes, its end values are published before the index moves, and the next node gets its first
 * time step in the following update. A loop count of 2 gives three passes, since a pass that ends
 * at 0 is the last.
 */
#include "tween/TweenLerper.h"

#include <algorithm>

namespace Quorvin::Tween {

TweenLerper::TweenLerper(ITweenTargetData& target, std::vector<TweenLerpData> nodes, LoopData loopData)
    : m_target(&target), m_nodes(std::move(nodes)), m_loopData(loopData) {
    Replay();
}

bool TweenLerper::Lerping(float dt) {
    if (m_nodes.empty()) return false;
    TweenLerpData& node = m_nodes[static_cast<size_t>(m_target->CurIdx)];
    if (node.Lerping(dt)) {
        m_target->TargetData = node.Values();
        return true;
    }
    SetDone();
    return NextNode();
}

bool TweenLerper::NextNode() {
    const int count = static_cast<int>(m_nodes.size());
    m_target->CurIdx += m_delta;
    if (m_target->CurIdx >= 0 && m_target->CurIdx < count) return true;
    // The pass has ended.
    if (m_curLoop == 0) {
        // The index has stepped outside the list (3 of 3 nodes, say), so it is pulled back to 2,
        // which keeps later lookups by CurIdx in range.
        m_target->CurIdx = std::clamp(m_target->CurIdx, 0, count - 1);
        return false;
    }
    // With three nodes, a forward pass ends at index 3; the direction turns to -1 and the index
    // returns to 2.
    if (m_loopData.m_loopType == Loop::Yoyo) {
        m_delta = -m_delta;
        m_target->CurIdx += m_delta;  // back onto the node that has just finished
        for (auto& n : m_nodes) n.Swap();
    } else {
        m_target->CurIdx = 0;
    }
    if (m_curLoop > 0) --m_curLoop;
    // Must follow the swap, so that each node restarts from its new start values.
    for (auto& n : m_nodes) n.Replay();
    return true;
}

void TweenLerper::SetDone() {
    if (m_nodes.empty()) return;
    TweenLerpData& node = m_nodes[static_cast<size_t>(m_target->CurIdx)];
    node.Done();
    m_target->TargetData = node.Values();
}

void TweenLerper::FastForward() {
    if (m_nodes.empty()) return;
    m_target->CurIdx = static_cast<int>(m_nodes.size()) - 1;
    SetDone();
}

void TweenLerper::Replay() {
    m_curLoop = m_loopData.m_loopCount;
    m_delta = 1;
    m_target->CurIdx = 0;
    for (auto& n : m_nodes) n.Replay();
}

}  // namespace Quorvin::Tween
