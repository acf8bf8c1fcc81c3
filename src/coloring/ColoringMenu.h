// The menu scene's controller: the play button, the sound and music toggles
// with their on and off faces, the grown-ups' "stay inside" toggle for the
// brush, and the more-games button (hidden while the app has no more-games
// link).
#pragma once

#include <string>

#include "core/ISceneController.h"
#include "platform/Component.h"
#include "platform/GameObject.h"
#include "platform/Object.h"

namespace Puddlefern::Coloring {

class ColoringSystem;

class ColoringMenu : public platform::Component, public Quorvin::Core::ISceneController {
    PF_COMPONENT(ColoringMenu)
public:
    template <class V>
    void Fields(V& v) {
        v("m_soundOffBtn", m_soundOffBtn);
        v("m_BGMOffBtn", m_BGMOffBtn);
        v("m_BGMOnBtn", m_BGMOnBtn);
        v("m_moreGamesBtn", m_moreGamesBtn);
        v("m_stayInsideOffBtn", m_stayInsideOffBtn);
        v("m_defaultPlayScene", m_defaultPlayScene);
    }

    // Faces of the toggles; each may be absent.
    platform::Ref<platform::GameObject> m_soundOffBtn;
    platform::Ref<platform::GameObject> m_BGMOffBtn;
    platform::Ref<platform::GameObject> m_BGMOnBtn;
    // The more-games button: hidden while its link is empty. May be absent.
    platform::Ref<platform::GameObject> m_moreGamesBtn;
    // The "stay inside" toggle's off face, over its on face. May be absent.
    platform::Ref<platform::GameObject> m_stayInsideOffBtn;
    std::string m_defaultPlayScene = "LevelSelect";  // what the play button loads

    // ISceneController
    void InitSceneController(Quorvin::Core::ISceneStarter&) override {}
    void StartSceneController(Quorvin::Core::ISceneStarter& sceneStarter) override;
    void UpdateSceneController(float) override {}

    // Bound to the menu's buttons.
    void ToGame();
    void OnMoreGames1();
    void ToggleSound();
    void ToggleBGM();
    void ToggleStayInside();

private:
    void RedrawSound();
    void RedrawBGM();
    void RedrawStayInside();

    platform::Ref<ColoringSystem> m_system;
};

}  // namespace Puddlefern::Coloring
