// ScreenNavigator: a navigation button. A tap shows or hides its screen and,
// when the switch happened, plays its sound; its listener objects turn on
// and off with that screen.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "audio/SfxManager.h"
#include "platform/GameObject.h"
#include "platform/Math.h"
#include "platform/Object.h"
#include "ui/CGestureHandler.h"
#include "ui/IViewListener.h"
#include "ui/ViewComponent.h"
#include "ui/ViewNavigatorData.h"

namespace Quorvin::UI {

class ScreenNavigator : public ViewComponent, public IViewListener {
    PF_COMPONENT(ScreenNavigator)
public:
    template <class V>
    void Fields(V& v) {
        v("m_data", m_data);
        v("m_listeners", m_listeners);
    }

    ViewNavigatorData m_data;
    // Objects shown while the screen is up.
    std::vector<platform::Ref<platform::GameObject>> m_listeners;

    // Takes the sound manager from the engine's audio system, makes its own
    // object tappable and, when it has listener objects, hears the manager.
    void Setup(Core::ISceneStarter& sceneStarter, IViewManager& viewManager) override;
    void OnTap(platform::Vector2 pos);
    void OnChangeVisibility(const std::string& viewId, ViewState state) override;

private:
    IViewManager* m_viewManager = nullptr;
    std::unique_ptr<CGestureHandler> m_tapHandler;
    platform::Ref<Audio::SfxManager> m_sfxManager;
};

}  // namespace Quorvin::UI
