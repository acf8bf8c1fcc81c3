// CViewManager: knows the views of a scene by id and shows and hides them
// with their own show and hide tweens, one at a time or stacked. It sends
// the visibility notices to its listeners and refuses a switch in one-view
// mode while a show or hide is still playing.
#pragma once

#include <string>
#include <vector>

#include "tween/CTweenChainer.h"
#include "ui/IViewComponent.h"
#include "ui/IViewManager.h"
#include "ui/WatchedRef.h"

namespace Quorvin::UI {

class CViewManager : public IViewManager {
public:
    CViewManager(Tween::TweenerType transitionType, bool isStackable, std::string showTweenId, std::string hideTweenId);

    // Sets up each component in order, then shows the default views and
    // hides the others.
    void SetupViewComponents(Core::ISceneStarter& sceneStarter, const std::vector<IViewComponent*>& vcs);

    bool IsTransitioning() const override { return m_tweener.IsPlaying(); }
    // Registers the view under its id and sets up its tweens. A second view
    // with an id already taken is logged and left out.
    void AddView(IView* view, bool isDefault) override;
    void AddViewListener(IViewListener* listener) override;
    bool SwitchView(const std::string& viewId, bool flag) override;
    void OnSwitchedView(const std::string& viewId, ViewState state) override;
    void UpdateViewManager(float dt) override { m_tweener.Update(dt); }

    // The ids of the shown views, bottom first.
    std::vector<std::string> ShowingIds() const;
    bool IsStackable() const { return m_isStackable; }

private:
    struct Entry {
        std::string id;
        WatchedRef<IView> view;
    };
    IView* Find(const std::string& viewId) const;
    void StartView();
    bool TryShow(IView& view, bool flag);
    void ShowView(IView& view, bool flag);
    void RemoveShowing(const IView& view);

    std::vector<Entry> m_views;                 // registration order; ids compare exactly
    std::vector<WatchedRef<IView>> m_showings;  // a stack: the top is last
    std::vector<WatchedRef<IViewListener>> m_viewListeners;
    Tween::CTweenChainer m_tweener;
    bool m_isStackable = false;
    std::string m_showTweenId;
    std::string m_hideTweenId;
};

}  // namespace Quorvin::UI
