// CScreenManager: the scene controller of a menu-style scene. It makes the
// view manager from its editor settings, sets up the scene's screens and
// navigators when the scene starts (the default screens then show) and
// advances the transitions every frame.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "core/ISceneController.h"
#include "platform/Component.h"
#include "platform/Object.h"
#include "tween/TweenPlayer.h"
#include "ui/CViewManager.h"
#include "ui/ViewComponent.h"
#include "ui/ViewNavigatorData.h"

namespace Quorvin::UI {

class CScreenManager : public platform::Component, public Core::ISceneController {
    PF_COMPONENT(CScreenManager)
public:
    template <class V>
    void Fields(V& v) {
        v("m_transitionType", m_transitionType);
        v("m_viewComponents", m_viewComponents);
        v("m_isStackable", m_isStackable);
        v("m_onShowTweenId", m_onShowTweenId);
        v("m_onHideTweenId", m_onHideTweenId);
    }

    Tween::TweenerType m_transitionType = Tween::TweenerType::Simultaneous;
    // The screens and navigators, in set-up order.
    std::vector<platform::Ref<ViewComponent>> m_viewComponents;
    bool m_isStackable = false;
    std::string m_onShowTweenId = "onshowscreen";
    std::string m_onHideTweenId = "onhidescreen";

    void InitSceneController(Core::ISceneStarter& sceneStarter) override;
    void StartSceneController(Core::ISceneStarter& sceneStarter) override;
    void UpdateSceneController(float dt) override;

    // Shows or hides a screen; false when refused or unknown.
    bool ShowScreen(const std::string& screenId, bool flag);
    bool ShowScreen(const ViewNavigatorData& navData);
    void AddScreenListener(IViewListener* listener);

    // Null until the scene has started.
    CViewManager* ViewManager() const { return m_viewManager.get(); }

private:
    std::unique_ptr<CViewManager> m_viewManager;
};

}  // namespace Quorvin::UI
