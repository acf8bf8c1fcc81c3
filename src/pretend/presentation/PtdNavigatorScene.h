// A pretend component that switches the pretend scene: the first of its
// entries that matches a received event plays its sounds and opens its scene.
#pragma once

#include <vector>

#include "audio/SfxManager.h"
#include "platform/Object.h"
#include "pretend/events/AudioVisualEv.h"
#include "pretend/objects/PtdComponentActive.h"

namespace Quorvin::Pretend {

class PtdNavigatorScene : public PtdComponentActive {
    PF_COMPONENT(PtdNavigatorScene)
public:
    template <class V>
    void Fields(V& v) {
        PtdComponentActive::Fields(v);
        v("m_navSceneEvs", m_navSceneEvs);
    }
    std::vector<NavigatorSceneEv> m_navSceneEvs;

    void InitComponent(Core::ISceneStarter& sceneStarter, IGameController& gameController) override;
    bool OnReceiveEvent(const BaseSenderEv& ev, EventScope scope) override;

private:
    IGameController* m_gameController = nullptr;
    platform::Ref<Audio::SfxManager> m_sfxManager;
};

}  // namespace Quorvin::Pretend
