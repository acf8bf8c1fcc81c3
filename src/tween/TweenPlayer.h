// Plays chunks of tweens. Simultaneous: every chunk advances each update.
// StepByStep: only the first chunk advances, and when it finishes the next
// one advances in the same update with the same time step. Chunks are
// started (their start values read) when they are added, also those that
// wait their turn. Fast-forwarding, stopping or clearing never calls chunk
// callbacks.
#pragma once

#include <cstdint>
#include <memory>
#include <string_view>
#include <vector>

#include "tween/TweenChunk.h"

namespace Quorvin::Tween {

enum class TweenerType : std::int32_t {
    Simultaneous = 0,
    StepByStep = 1,
};

class TweenPlayer {
public:
    explicit TweenPlayer(TweenerType type) : m_type(type) {}

    int Count() const { return static_cast<int>(m_chunks.size()); }
    TweenerType Type() const { return m_type; }
    // Starts the chunk's tweens, then appends it.
    void Add(std::shared_ptr<TweenChunk> chunk);
    // Fast-forwards the chunks one by one from the first and drops them.
    void FastForward();
    // Stops the chunks one by one from the first and drops them.
    void Stop();
    // Stops and takes out of every chunk the tweens with that id; a chunk
    // emptied so finishes (with its callback) at its next update.
    void Remove(std::string_view tweenId);
    // Drops every chunk; their tweens keep playing but nothing advances them.
    void Clear() { m_chunks.clear(); }
    // True while chunks remain.
    bool UpdateContainer(float dt);

    const std::vector<std::shared_ptr<TweenChunk>>& Chunks() const { return m_chunks; }

private:
    // Shared so a chunk stays alive while its callback changes the list.
    std::vector<std::shared_ptr<TweenChunk>> m_chunks;
    TweenerType m_type;
};

}  // namespace Quorvin::Tween
