// Hears a view manager's visibility notices.
#pragma once

#include <string>

#include "ui/ViewState.h"

namespace Quorvin::UI {

class IViewListener {
public:
    virtual ~IViewListener() = default;
    virtual void OnChangeVisibility(const std::string& viewId, ViewState state) = 0;
};

}  // namespace Quorvin::UI
