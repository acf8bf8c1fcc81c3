// The colouring screen's scene controller: finds the systems the screen needs
// when the scene starts, starts the screen's level, ticks it, saves the
// picture on pause and resume, and changes scene after saving every state file.
#pragma once

#include <string>

#include "core/ISceneController.h"
#include "platform/Component.h"
#include "platform/Object.h"
#include "platform/Sprite.h"

namespace Quorvin::Audio {
class SfxManager;
}
namespace Quorvin::Serialization {
class GamePersisters;
}

namespace Puddlefern::Coloring {

class ColoringLevel;
class ColoringPersister;
class ColoringSystem;

class ColoringGameController : public platform::Component, public Quorvin::Core::ISceneController {
    PF_COMPONENT(ColoringGameController)
public:
    template <class V>
    void Fields(V& v) {
        v("m_level", m_level);
        v("m_levelSelectName", m_levelSelectName);
    }
    platform::Ref<ColoringLevel> m_level;
    std::string m_levelSelectName = "LevelSelect";

    void InitSceneController(Quorvin::Core::ISceneStarter& sceneStarter) override;
    void StartSceneController(Quorvin::Core::ISceneStarter& sceneStarter) override;
    void UpdateSceneController(float dt) override;
    void OnApplicationPause(bool paused) override;

    std::shared_ptr<platform::Sprite> GetGameLevelSprite() const;
    std::string GetCurrentLevel() const;
    std::string GetCurrentGameIndex() const;
    void ChangeScene(const std::string& scene);
    void ToLevelSelect();
    void ToSticker();
    void OnPlaySound(const std::string& sound);

    ColoringPersister* persister() const { return m_persister.get(); }

    // The picture (0-based) the screen opens when none was chosen, as when
    // the scene is opened directly for testing; set from the command line.
    static void SetDefaultPicture(int level) { s_defaultPicture = level < 0 ? 0 : level; }

private:
    platform::Ref<ColoringSystem> m_system;
    platform::Ref<Quorvin::Serialization::GamePersisters> m_persisters;
    platform::Ref<ColoringPersister> m_persister;
    platform::Ref<Quorvin::Audio::SfxManager> m_sfxManager;
    int m_pictureLevel = 0;  // the picture shown, as its file names use it
    int m_pictureGame = 0;
    static inline int s_defaultPicture = 0;
};

}  // namespace Puddlefern::Coloring
