/*
 * Looks the sound manager up once at set-up and passes it the sounds of the entry that Receive
 * picks for an event.
 */
#include "pretend/presentation/PtdAudio.h"

#include "platform/FieldTypes.h"
#include "pretend/presentation/SfxLookup.h"

namespace Quorvin::Pretend {

PF_FIELDS(PtdAudio)

void PtdAudio::InitComponent(Core::ISceneStarter& sceneStarter, IGameController& gameController) {
    PtdComponentActive::InitComponent(sceneStarter, gameController);
    m_sfxManager = FindSfxManager(sceneStarter);
}

bool PtdAudio::OnReceiveEvent(const BaseSenderEv& ev, EventScope scope) {
    return Receive(ev, scope, m_audioEvs, [&](const AudioEv& e) {
        // Without a sound manager a matching entry plays nothing.
        if (Audio::SfxManager* sfx = m_sfxManager.get()) sfx->PlaySound(std::span<const Audio::SfxData>(e.m_sfxs));
    });
}

}  // namespace Quorvin::Pretend
