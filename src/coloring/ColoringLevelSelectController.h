// The level-select scene's controller and its only gateway to the rest of
// the app: it reads and writes the colouring state, plays sound effects and
// leaves for the colouring scene or the menu, saving every persister first.
// Its one view (paged or grouped) is chosen in the scene data.
#pragma once

#include <memory>
#include <string>

#include "coloring/LevelSelect.h"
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

class ColoringPersister;

class ColoringLevelSelectController : public platform::Component, public Quorvin::Core::ISceneController {
    PF_COMPONENT(ColoringLevelSelectController)
public:
    template <class V>
    void Fields(V& v) {
        v("m_pagesController", m_pagesController);
    }

    platform::Ref<LevelSelect> m_pagesController;  // the view of this scene

    // ISceneController
    void InitSceneController(Quorvin::Core::ISceneStarter& sceneStarter) override;
    void StartSceneController(Quorvin::Core::ISceneStarter&) override {}
    void UpdateSceneController(float dt) override;

    int GetTotalLevel() const;
    int GetCurrentLevel() const;
    int GetCurrentGroup() const;
    int GetCurrentGameIndex() const;
    // The picture's built-in line art and thumbnail.
    std::shared_ptr<platform::Sprite> GetLevelSprite(const std::string& level) const;
    std::shared_ptr<platform::Sprite> GetLevelThumb(const std::string& level) const;

    ColoringPersister* Persister() const { return m_persister.get(); }

    // Makes `level` (0-based, decimal, or an added picture's "my<id>") the
    // current picture and opens it.
    void ToGame(const std::string& level, int groupIndex);
    void ToMenu();
    // Takes an added picture out of the book with everything kept of it: its
    // files, its finished mark, its stickers and background (saved at once).
    bool RemoveMyPicture(int id);
    // One play of an effect, no delay, no fade.
    void OnPlaySound(const std::string& sound);

private:
    void ChangeScene(const std::string& scene);

    platform::Ref<Quorvin::Serialization::GamePersisters> m_persisters;
    platform::Ref<ColoringPersister> m_persister;
    platform::Ref<Quorvin::Audio::SfxManager> m_sfxManager;
};

}  // namespace Puddlefern::Coloring
