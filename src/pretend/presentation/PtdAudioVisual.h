// A pretend component that plays one tween of its object and sounds per
// matching entry, and remembers the last tween it played in the object's
// record ("last_tween" + id): on the next visit the object comes back in
// that tween's end state.
#pragma once

#include <string>
#include <vector>

#include "audio/SfxManager.h"
#include "platform/Object.h"
#include "pretend/events/AudioVisualEv.h"
#include "pretend/objects/PtdComponentActive.h"

namespace Quorvin::Pretend {

class PtdAudioVisual : public PtdComponentActive {
    PF_COMPONENT(PtdAudioVisual)
public:
    template <class V>
    void Fields(V& v) {
        PtdComponentActive::Fields(v);
        v("m_audioVisualEvs", m_audioVisualEvs);
        v("m_onStartTweenIds", m_onStartTweenIds);
    }
    std::vector<AudioVisualEv> m_audioVisualEvs;
    std::vector<std::string> m_onStartTweenIds;  // played as soon as the component starts

    void InitComponent(Core::ISceneStarter& sceneStarter, IGameController& gameController) override;
    bool OnReceiveEvent(const BaseSenderEv& ev, EventScope scope) override;
    // Activity, then the last tween played, jumped to its end.
    void OnLoaded() override;

private:
    void PlayAudioVisual(const AudioVisualEv& entry);

    platform::Ref<Audio::SfxManager> m_sfxManager;
};

}  // namespace Quorvin::Pretend
