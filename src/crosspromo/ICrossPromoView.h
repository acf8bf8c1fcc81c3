// What the cross-promotion system asks of its two views, the banner strip
// and the pop-up: start, show after a delay, hide, the frame update, and
// hearing that one of their icons was tapped.
#pragma once

namespace CrossPromo {

class CrossPromoPersister;

class ICrossPromoView {
public:
    virtual ~ICrossPromoView() = default;
    virtual bool IsVisible() const = 0;
    virtual void InitView(CrossPromoPersister* persister) = 0;
    // Appears after `delay` whole seconds (0: at once).
    virtual void Show(int delay) = 0;
    virtual void Hide() = 0;
    virtual void UpdateView(float dt) = 0;
    virtual void OnIconPress() = 0;
};

}  // namespace CrossPromo
