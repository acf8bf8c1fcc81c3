// The banner strip: up to one icon per slot from the stored catalogue,
// spread evenly along the strip, sliding in from its edge of the screen
// (100 units) when shown. Its icons shake now and then while it shows, and
// are spread again whenever the strip's length changes.
#pragma once

#include <memory>
#include <optional>
#include <vector>

#include "core/Timer.h"
#include "crosspromo/BannerIcon.h"
#include "crosspromo/ICrossPromoView.h"
#include "platform/Component.h"
#include "platform/Math.h"
#include "platform/Object.h"
#include "platform/RectTransform.h"
#include "tween/ITween.h"

namespace Quorvin::Tween {
class CTweenMove;
}

namespace CrossPromo {

class CrossPromoBanner : public platform::Component, public ICrossPromoView {
    PF_COMPONENT(CrossPromoBanner)
public:
    enum class Position { top = 0, bottom = 1, left = 2, right = 3 };

    template <class V>
    void Fields(V& v) {
        v("m_position", m_position);
        v("m_icons", m_icons);
    }

    static constexpr float m_viewThick = 100.0f;  // the strip's thickness and slide distance

    int m_position = static_cast<int>(Position::bottom);  // a Position
    std::vector<platform::Ref<BannerIcon>> m_icons;       // the slots, in order

    // ICrossPromoView
    bool IsVisible() const override;
    void InitView(CrossPromoPersister* persister) override;
    void Show(int delay) override;
    void Hide() override;
    void UpdateView(float dt) override;
    void OnIconPress() override {}

    void RefreshIcons();
    void Show();  // at once
    void InitPosition();
    void InitIcons();
    void RepositionIcons(bool isHorizontal);
    float GetWidth() const;
    float GetHeight() const;

    bool IsShowPending() const { return m_timer.has_value(); }
    platform::Vector2 ShowPos() const { return m_showPos; }
    platform::Vector2 HidePos() const { return m_hidePos; }

private:
    Position Side() const;

    platform::Ref<platform::RectTransform> m_rectTransform;
    platform::Ref<CrossPromoPersister> m_persister;
    std::optional<Quorvin::Chrono::Timer> m_timer;  // a pending delayed show
    platform::Vector2 m_showPos;
    platform::Vector2 m_hidePos;
    std::vector<std::shared_ptr<Quorvin::Tween::ITween>> m_tweens;
    std::shared_ptr<Quorvin::Tween::CTweenMove> m_tweenShow;
    // The strip's length when the icons were last spread; the screen's size
    // can change after that (the first layout, a rotation).
    float m_laidOutLength = -1;
};

}  // namespace CrossPromo
