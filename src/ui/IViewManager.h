// What views, navigators and listeners see of the view manager: views and
// listeners register, switches are asked for by view id, and the manager is
// advanced every frame.
#pragma once

#include <string>

#include "ui/IView.h"
#include "ui/IViewListener.h"
#include "ui/ViewState.h"

namespace Quorvin::UI {

class IViewManager {
public:
    virtual ~IViewManager() = default;
    // True while a show or hide is playing.
    virtual bool IsTransitioning() const = 0;
    virtual void AddView(IView* view, bool isDefault) = 0;
    virtual void AddViewListener(IViewListener* listener) = 0;
    // Shows (flag true) or hides the view; false when refused or unknown.
    virtual bool SwitchView(const std::string& viewId, bool flag) = 0;
    // Sends the notice to every listener.
    virtual void OnSwitchedView(const std::string& viewId, ViewState state) = 0;
    virtual void UpdateViewManager(float dt) = 0;
};

}  // namespace Quorvin::UI
