/*
 * Turns matching events into tweens and sounds, and keeps the id of the last tween started in the
 * owner's data. OnLoaded reads that id back and jumps the tween to its end.
 */
#include "pretend/presentation/PtdAudioVisual.h"

#include "platform/FieldTypes.h"
#include "pretend/objects/PtdObject.h"
#include "pretend/objects/SaveKeys.h"
#include "pretend/presentation/SfxLookup.h"

namespace Quorvin::Pretend {

PF_FIELDS(PtdAudioVisual)

void PtdAudioVisual::InitComponent(Core::ISceneStarter& sceneStarter, IGameController& gameController) {
    PtdComponentActive::InitComponent(sceneStarter, gameController);
    m_sfxManager = FindSfxManager(sceneStarter);
    // These tweens are not recorded, so they do not replace the last tween played.
    if (!m_onStartTweenIds.empty())
        if (PtdObject* owner = Owner()) owner->Tweener().PlayExistingTween(m_onStartTweenIds);
}

bool PtdAudioVisual::OnReceiveEvent(const BaseSenderEv& ev, EventScope scope) {
    return Receive(ev, scope, m_audioVisualEvs, [&](const AudioVisualEv& e) { PlayAudioVisual(e); });
}

void PtdAudioVisual::PlayAudioVisual(const AudioVisualEv& entry) {
    PtdObject* owner = Owner();
    if (!owner) return;
    // A copy: a done event sent from here may reach this component again.
    const AudioVisualEv e = entry;
    std::vector<std::string> ids;
    const std::string& id = e.m_tween.m_tweenId;
    if (!id.empty()) {
        if (e.m_tween.m_shouldStop) {
            owner->Tweener().StopTween(id);
            // A stopped tween starts no new one whose end could send this event, so it goes out at
            // once. The recorded id stays as it was.
            BroadcastEvent(e.m_onDoneTweenEv);
        } else {
            ids.push_back(id);
            // Recorded at the start, not at the end, so a tween cut short still comes back in its
            // end state.
            owner->ObjectData().InsertPair(KVData(OwnKey(SaveKeys::LastPlayedTween), id));
        }
    }
    if (!ids.empty()) {
        // The tween may outlast this component, so the callback holds a checked reference and its
        // own copy of the event.
        platform::Ref<PtdAudioVisual> self(this);
        const TweenSenderEv done = e.m_onDoneTweenEv;
        owner->Tweener().PlayExistingTween(ids, [self, done] {
            if (PtdAudioVisual* v = self.get()) v->BroadcastEvent(done);
        });
    }
    if (Audio::SfxManager* sfx = m_sfxManager.get()) sfx->PlaySound(std::span<const Audio::SfxData>(e.m_sfxs));
}

void PtdAudioVisual::OnLoaded() {
    PtdComponentActive::OnLoaded();
    PtdObject* owner = Owner();
    if (!owner) return;
    std::string last;
    if (!owner->ObjectData().TryGetString(OwnKey(SaveKeys::LastPlayedTween), last) || last.empty()) return;
    // Played without a callback, so restoring the state does not send the done event again.
    owner->Tweener().PlayExistingTween({last});
    owner->Tweener().FastForward();
}

}  // namespace Quorvin::Pretend
