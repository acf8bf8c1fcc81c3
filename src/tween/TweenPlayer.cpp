/*
 * Chunks are started on entry and advanced in list order, and a finished chunk leaves the list
 * during the update that finds it done.
 */
#include "tween/TweenPlayer.h"

#include <algorithm>

namespace Quorvin::Tween {

void TweenPlayer::Add(std::shared_ptr<TweenChunk> chunk) {
    if (!chunk) return;
    chunk->Start();
    m_chunks.push_back(std::move(chunk));
}

void TweenPlayer::FastForward() {
    while (!m_chunks.empty()) {
        // The local pointer keeps the chunk alive once its list entry is gone.
        std::shared_ptr<TweenChunk> first = m_chunks.front();
        m_chunks.erase(m_chunks.begin());
        first->FastForward();
    }
}

void TweenPlayer::Stop() {
    while (!m_chunks.empty()) {
        std::shared_ptr<TweenChunk> first = m_chunks.front();
        m_chunks.erase(m_chunks.begin());
        first->Stop();
    }
}

void TweenPlayer::Remove(std::string_view tweenId) {
    // Walks a copy, so a change to m_chunks during a Stop call cannot invalidate the loop.
    for (const auto& chunk : std::vector<std::shared_ptr<TweenChunk>>(m_chunks)) chunk->Stop(tweenId);
}

bool TweenPlayer::UpdateContainer(float dt) {
    size_t i = 0;
    while (i < m_chunks.size()) {
        std::shared_ptr<TweenChunk> chunk = m_chunks[i];
        if (chunk->UpdateChunk(dt)) {
            // The first chunk is still running, so those behind it wait.
            if (m_type == TweenerType::StepByStep) break;
            ++i;
            continue;
        }
        // Finished: the next chunk moves into this place and is updated now.
        // Its callback may have changed the list, so find it again.
        if (i < m_chunks.size() && m_chunks[i] == chunk) {
            m_chunks.erase(m_chunks.begin() + static_cast<std::ptrdiff_t>(i));
        } else if (auto it = std::find(m_chunks.begin(), m_chunks.end(), chunk); it != m_chunks.end()) {
            size_t at = static_cast<size_t>(it - m_chunks.begin());
            m_chunks.erase(it);
            // With A, B, C and i at 1, suppose B's callback removed A: B is now at 0, and erasing
            // it leaves C there, so i drops to 0 and C is not skipped.
            if (at < i) --i;
        }
    }
    return !m_chunks.empty();
}

}  // namespace Quorvin::Tween
