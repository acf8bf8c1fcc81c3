// A group of tweens played together, with one callback for when all of
// them have finished. Every tween is updated in every update, even after
// another has said it goes on; the chunk goes on while any of them does.
// A tween that has been destroyed counts as finished.
#pragma once

#include <string_view>
#include <vector>

#include "tween/ITween.h"
#include "tween/OnCompleteCallback.h"

namespace Quorvin::Tween {

class TweenChunk {
public:
    // A copy of `tweens` without repeats and without destroyed ones, in their first order.
    TweenChunk(const std::vector<TweenRef>& tweens, OnCompleteCallback callback);

    // Play on each tween, in order.
    void Start();
    void FastForward();
    void Stop();
    // Stops the tweens with that id and takes them out of the chunk.
    void Stop(std::string_view tweenId);
    // False once no tween goes on; the callback runs then (an empty chunk
    // finishes, with its callback, at its first update).
    bool UpdateChunk(float dt);

    std::vector<TweenRef> m_tweens;
    OnCompleteCallback m_callback;
};

}  // namespace Quorvin::Tween
