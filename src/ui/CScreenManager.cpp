/*
 * Builds the view manager from the editor settings and forwards frames, switches and listeners to
 * it. Before InitSceneController has run there is no manager: updates do nothing, ShowScreen
 * returns false and a listener passed to AddScreenListener is dropped, not kept for later.
 */
#include "ui/CScreenManager.h"

#include "platform/FieldTypes.h"

namespace Quorvin::UI {

PF_FIELDS(CScreenManager)

void CScreenManager::InitSceneController(Core::ISceneStarter& sceneStarter) {
    m_viewManager = std::make_unique<CViewManager>(m_transitionType, m_isStackable, m_onShowTweenId, m_onHideTweenId);
    std::vector<IViewComponent*> components;
    // Empty references are skipped; the rest keep their order, which decides the order in which
    // views register.
    for (const auto& vc : m_viewComponents)
        if (ViewComponent* c = vc.get()) components.push_back(c);
    m_viewManager->SetupViewComponents(sceneStarter, components);
}

void CScreenManager::StartSceneController(Core::ISceneStarter&) {}

void CScreenManager::UpdateSceneController(float dt) {
    if (m_viewManager) m_viewManager->UpdateViewManager(dt);
}

bool CScreenManager::ShowScreen(const std::string& screenId, bool flag) {
    return m_viewManager && m_viewManager->SwitchView(screenId, flag);
}

bool CScreenManager::ShowScreen(const ViewNavigatorData& navData) { return ShowScreen(navData.m_viewId, navData.m_flag); }

void CScreenManager::AddScreenListener(IViewListener* listener) {
    if (m_viewManager) m_viewManager->AddViewListener(listener);
}

}  // namespace Quorvin::UI
