// Runs a tween's nodes one after another into a value buffer and applies the
// loop setting at the end of each pass: Restart starts again at the first
// node; Yoyo swaps every node's ends and runs them back in reverse order.
// The buffer keeps the index of the running node (CurIdx).
#pragma once

#include <vector>

#include "tween/ITweenTargetData.h"
#include "tween/LoopData.h"
#include "tween/TweenLerpData.h"

namespace Quorvin::Tween {

class TweenLerper {
public:
    // `target` must outlive the lerper (the tween owns both).
    TweenLerper(ITweenTargetData& target, std::vector<TweenLerpData> nodes, LoopData loopData);

    // Advances the chain; false once it and all its loops have finished.
    bool Lerping(float dt);
    // Finishes the current node and publishes its end values.
    void SetDone();
    // Jumps to the last node and finishes it.
    void FastForward();
    // The first node again, with the full loop count.
    void Replay();

    const std::vector<TweenLerpData>& Nodes() const { return m_nodes; }

private:
    bool NextNode();

    ITweenTargetData* m_target;
    std::vector<TweenLerpData> m_nodes;
    LoopData m_loopData;
    int m_curLoop = 0;  // passes still to go; negative for ever
    int m_delta = 1;    // +1 forwards, -1 backwards
};

}  // namespace Quorvin::Tween
