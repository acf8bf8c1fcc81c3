// The promotion pop-up: one large picture of the stored catalogue that fades
// in over the menu; closing it (or tapping the picture) hides it and readies
// the next picture in the list for the next time.
#pragma once

#include <memory>
#include <optional>
#include <vector>

#include "core/Timer.h"
#include "crosspromo/CrossPromoIcon.h"
#include "crosspromo/ICrossPromoView.h"
#include "platform/CanvasGroup.h"
#include "platform/Component.h"
#include "platform/Object.h"
#include "tween/ITween.h"

namespace Quorvin::Tween {
class CTweenFade;
}

namespace CrossPromo {

class CrossPromoPopup : public platform::Component, public ICrossPromoView {
    PF_COMPONENT(CrossPromoPopup)
public:
    template <class V>
    void Fields(V& v) {
        v("m_icon", m_icon);
    }

    platform::Ref<PopupIcon> m_icon;

    // ICrossPromoView
    bool IsVisible() const override;
    void InitView(CrossPromoPersister* persister) override;
    void Show(int delay) override;
    void Hide() override;
    void UpdateView(float dt) override;
    void OnIconPress() override;

    void RefreshIcon();
    void Show();  // at once
    void AddIndex();
    // Bound to the close button.
    void OnClose();
    // Drops a delayed show that has not happened yet.
    void CancelPending() { m_timer.reset(); }

    int IndexPopup() const { return m_indexPopup; }
    bool IsShowPending() const { return m_timer.has_value(); }

private:
    platform::Ref<CrossPromoPersister> m_persister;
    std::optional<Quorvin::Chrono::Timer> m_timer;
    platform::Ref<platform::CanvasGroup> m_canvasGroup;
    std::vector<std::shared_ptr<Quorvin::Tween::ITween>> m_tweens;
    std::shared_ptr<Quorvin::Tween::CTweenFade> m_tweenShow;
    int m_indexPopup = 0;
};

}  // namespace CrossPromo
