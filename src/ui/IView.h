// A view a view manager can show and hide: its data, the tweens it owns
// (the manager plays those with its show and hide ids) and its visibility.
#pragma once

#include <vector>

#include "tween/ITween.h"
#include "ui/ViewData.h"

namespace Quorvin::UI {

class IView {
public:
    virtual ~IView() = default;
    virtual const ::Quorvin::UI::ViewData& ViewData() const = 0;
    virtual const std::vector<Tween::TweenRef>& Tweens() const = 0;
    virtual bool Visible() const = 0;
    virtual void SetVisible(bool visible) = 0;
};

}  // namespace Quorvin::UI
