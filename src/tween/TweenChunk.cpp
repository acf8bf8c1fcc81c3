#include "tween/TweenChunk.h"

#include <algorithm>

#include "core/StringExt.h"

namespace Quorvin::Tween {

TweenChunk::TweenChunk(const std::vector<TweenRef>& tweens, OnCompleteCallback callback) : m_callback(std::move(callback)) {
    // Destroyed tweens are left out: one of them could share its address with
    // a live tween handed in with it, which the repeat check would then drop.
    for (const TweenRef& t : tweens)
        if (t && std::find(m_tweens.begin(), m_tweens.end(), t) == m_tweens.end()) m_tweens.push_back(t);
}

void TweenChunk::Start() {
    for (TweenRef t : m_tweens)
        if (ITween* tw = t.get()) tw->Play();
}

void TweenChunk::FastForward() {
    for (TweenRef t : m_tweens)
        if (ITween* tw = t.get()) tw->FastForward();
}

void TweenChunk::Stop() {
    for (TweenRef t : m_tweens)
        if (ITween* tw = t.get()) tw->Stop();
}

void TweenChunk::Stop(std::string_view tweenId) {
    std::vector<TweenRef> matching;
    for (const TweenRef& t : m_tweens)
        if (ITween* tw = t.get(); tw && Quorvin::StringExt::IsEqual(tw->TweenId(), tweenId)) matching.push_back(t);
    for (TweenRef& t : matching) {
        if (ITween* tw = t.get()) tw->Stop();
        std::erase(m_tweens, t);
    }
}

bool TweenChunk::UpdateChunk(float dt) {
    bool goesOn = false;
    // A copy: a tween's own callback may reach this chunk.
    const std::vector<TweenRef> tweens = m_tweens;
    for (const TweenRef& t : tweens)
        if (ITween* tw = t.get()) goesOn = tw->UpdateTween(dt) || goesOn;
    if (goesOn) return true;
    if (m_callback) m_callback();
    return false;
}

}  // namespace Quorvin::Tween
