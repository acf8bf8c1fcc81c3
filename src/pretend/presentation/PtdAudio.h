// A pretend component that plays sounds: every sound of the first of its
// entries that matches a received event.
#pragma once

#include <vector>

#include "audio/SfxManager.h"
#include "platform/Object.h"
#include "pretend/events/AudioVisualEv.h"
#include "pretend/objects/PtdComponentActive.h"

namespace Quorvin::Pretend {

class PtdAudio : public PtdComponentActive {
    PF_COMPONENT(PtdAudio)
public:
    template <class V>
    void Fields(V& v) {
        PtdComponentActive::Fields(v);
        v("m_audioEvs", m_audioEvs);
    }
    std::vector<AudioEv> m_audioEvs;

    void InitComponent(Core::ISceneStarter& sceneStarter, IGameController& gameController) override;
    bool OnReceiveEvent(const BaseSenderEv& ev, EventScope scope) override;

private:
    platform::Ref<Audio::SfxManager> m_sfxManager;
};

}  // namespace Quorvin::Pretend
