// CScreen: one screen of a menu-style scene. It is visible exactly when its
// scene object is active; its tweens are every tween component on its
// object and below it, of which the manager plays those with its show and
// hide ids.
#pragma once

#include <vector>

#include "platform/Object.h"
#include "tween/ITween.h"
#include "ui/IView.h"
#include "ui/ViewComponent.h"
#include "ui/ViewData.h"

namespace Quorvin::UI {

class CScreen : public ViewComponent, public IView {
    PF_COMPONENT(CScreen)
public:
    template <class V>
    void Fields(V& v) {
        v("m_data", m_data);
    }

    ::Quorvin::UI::ViewData m_data;

    // Takes its tweens (inactive ones too) and registers with the manager.
    void Setup(Core::ISceneStarter& sceneStarter, IViewManager& viewManager) override;

    const ::Quorvin::UI::ViewData& ViewData() const override { return m_data; }
    const std::vector<Tween::TweenRef>& Tweens() const override { return m_tweens; }
    bool Visible() const override;
    void SetVisible(bool visible) override;

private:
    IViewManager* m_viewManager = nullptr;
    std::vector<Tween::TweenRef> m_tweens;
};

}  // namespace Quorvin::UI
