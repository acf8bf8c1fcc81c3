/*
 * Drives the menu scene's buttons from the settings held by the coloring system, which it looks up
 * once when the scene starts. Each toggle writes the flipped setting to the system first and then
 * redraws its faces from what the system reports, so the menu keeps no copy of a setting that
 * could drift. Without the system the toggles do nothing, while the play button still loads its
 * scene.
 */
#include "coloring/ColoringMenu.h"

#include "coloring/ColoringSystem.h"
#include "core/QuorEngine.h"
#include "platform/FieldTypes.h"
#include "platform/LinkGate.h"
#include "platform/LinkOpener.h"
#include "platform/Log.h"
#include "platform/Runtime.h"

namespace Puddlefern::Coloring {

PF_FIELDS(ColoringMenu)

void ColoringMenu::StartSceneController(Quorvin::Core::ISceneStarter& sceneStarter) {
    if (Quorvin::Core::QuorEngine* engine = sceneStarter.Engine()) m_system = engine->GetSystem<ColoringSystem>();
    if (!m_system) platform::Log::Error("coloring menu: no coloring system");
    // A missing system reads as off for sound and music, so their off faces show, while the
    // stay-inside off face stays hidden.
    RedrawSound();
    RedrawBGM();
    RedrawStayInside();
    // No dead button: without a link there is nothing to offer.
    if (m_moreGamesBtn) m_moreGamesBtn->SetActive(m_system && !m_system->MoreGameLink().empty());
}

void ColoringMenu::ToGame() { platform::Runtime::Current().LoadScene(m_defaultPlayScene); }

void ColoringMenu::OnMoreGames1() {
    // The app system holds the links, so that they are set in one place.
    std::string link = m_system ? m_system->MoreGameLink() : std::string();
    if (link.empty()) {
        platform::Log::Info("coloring menu: no more-games link is set");
        return;
    }
    platform::OpenURL(link);
}

void ColoringMenu::ToggleSound() {
    if (!m_system) return;
    m_system->SetSoundOn(!m_system->IsSoundOn());
    RedrawSound();
}

void ColoringMenu::ToggleBGM() {
    if (!m_system) return;
    m_system->SetBGMOn(!m_system->IsBGMOn());
    RedrawBGM();
}

void ColoringMenu::ToggleStayInside() {
    if (!m_system) return;
    // The lambda holds a Ref and looks the menu up again when it runs, so an answer that comes
    // after the menu is gone changes nothing.
    platform::Ref<ColoringMenu> self(this);
    auto toggle = [self] {
        ColoringMenu* menu = self.get();
        if (!menu || !menu->m_system) return;
        menu->m_system->SetStayInside(!menu->m_system->IsStayInside());
        menu->RedrawStayInside();
    };
    // A grown-ups' choice: behind the gate whenever there is one.
    if (platform::LinkGate* gate = platform::LinkGate::Current())
        gate->Ask("stay inside", toggle);
    else
        toggle();
}

void ColoringMenu::RedrawStayInside() {
    if (m_stayInsideOffBtn) m_stayInsideOffBtn->SetActive(m_system && !m_system->IsStayInside());
}

void ColoringMenu::RedrawSound() {
    bool on = m_system && m_system->IsSoundOn();
    if (m_soundOffBtn) m_soundOffBtn->SetActive(!on);
}

void ColoringMenu::RedrawBGM() {
    bool on = m_system && m_system->IsBGMOn();
    if (m_BGMOffBtn) m_BGMOffBtn->SetActive(!on);
    if (m_BGMOnBtn) m_BGMOnBtn->SetActive(on);
}

}  // namespace Puddlefern::Coloring
