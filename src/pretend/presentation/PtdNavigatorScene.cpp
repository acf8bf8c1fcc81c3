/*
 * Answers a matching event by playing the entry's sounds and then asking the game controller for
 * the entry's scene.
 */
#include "pretend/presentation/PtdNavigatorScene.h"

#include <string>

#include "platform/FieldTypes.h"
#include "pretend/objects/IGameController.h"
#include "pretend/presentation/SfxLookup.h"

namespace Quorvin::Pretend {

PF_FIELDS(PtdNavigatorScene)

void PtdNavigatorScene::InitComponent(Core::ISceneStarter& sceneStarter, IGameController& gameController) {
    PtdComponentActive::InitComponent(sceneStarter, gameController);
    // Kept as a plain pointer, so the game controller must outlive this component's use of it.
    m_gameController = &gameController;
    m_sfxManager = FindSfxManager(sceneStarter);
}

bool PtdNavigatorScene::OnReceiveEvent(const BaseSenderEv& ev, EventScope scope) {
    return Receive(ev, scope, m_navSceneEvs, [&](const NavigatorSceneEv& e) {
        const std::string scene = e.m_sceneId;  // the scene change may unload this entry
        // The sounds are read from the entry itself, so they must be played before the scene
        // change.
        if (!e.m_sfxs.empty())
            if (Audio::SfxManager* sfx = m_sfxManager.get()) sfx->PlaySound(std::span<const Audio::SfxData>(e.m_sfxs));
        if (m_gameController) m_gameController->ToScene(scene);
    });
}

}  // namespace Quorvin::Pretend
