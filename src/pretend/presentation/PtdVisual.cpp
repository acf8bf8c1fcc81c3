/*
 * Matching entries are turned into calls on the owner object's tweener. PlayTween walks the
 * entry's tweens in order, stopping the marked ones at once and gathering the idle ones, which
 * then start together in one call. The done event is therefore sent during the walk for stops, but
 * from a callback for plays.
 */
#include "pretend/presentation/PtdVisual.h"

#include <algorithm>
#include <string>

#include "platform/FieldTypes.h"
#include "pretend/objects/PtdObject.h"

namespace Quorvin::Pretend {

PF_FIELDS(PtdVisual)

bool PtdVisual::OnReceiveEvent(const BaseSenderEv& ev, EventScope scope) {
    return Receive(ev, scope, m_visualEvs, [&](const VisualEv& e) { PlayTween(e); });
}

void PtdVisual::PlayTween(const VisualEv& entry) {
    PtdObject* owner = Owner();
    if (!owner) return;
    // A copy: a done event sent from here may reach this component again.
    const TweenSenderEv done = entry.m_onDoneTweenEv;
    const std::vector<TweenableData> data = entry.m_data;
    Tween::CTweenChainer& tweener = owner->Tweener();
    std::vector<std::string> ids;
    for (const TweenableData& d : data) {
        if (d.m_tweenId.empty()) continue;
        if (d.m_shouldStop) {
            tweener.StopTween(d.m_tweenId);
            // Sent once per stop entry, whether or not that tween was playing: two stop entries
            // send two done events.
            BroadcastEvent(done);
        } else if (!tweener.IsTweenPlaying(d.m_tweenId) && std::find(ids.begin(), ids.end(), d.m_tweenId) == ids.end()) {
            // Playing tweens are left alone and repeats dropped, so idle ids a, a, b are collected
            // as a, b.
            ids.push_back(d.m_tweenId);
        }
    }
    if (ids.empty()) return;
    // The callback can run after this component has gone, so it holds a reference and checks it
    // rather than capturing this.
    platform::Ref<PtdVisual> self(this);
    tweener.PlayExistingTween(ids, [self, done] {
        if (PtdVisual* v = self.get()) v->BroadcastEvent(done);
    });
}

}  // namespace Quorvin::Pretend
