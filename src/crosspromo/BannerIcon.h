// An icon slot of the banner strip. While the banner shows, the icon waits a
// random 1 to 6 seconds, plays one of its own tweens "tw_shake1" or
// "tw_shake2" (picked at random), and waits again.
#pragma once

#include <memory>
#include <optional>

#include "core/Timer.h"
#include "crosspromo/CrossPromoIcon.h"
#include "platform/Math.h"
#include "platform/Random.h"
#include "platform/RectTransform.h"
#include "tween/CTweenChainer.h"

namespace CrossPromo {

class BannerIcon : public CrossPromoIcon {
    PF_COMPONENT(BannerIcon)
public:
    template <class V>
    void Fields(V& v) {
        CrossPromoIcon::Fields(v);
    }

    BannerIcon();

    void InitCrossPromoIcon(ICrossPromoView* controller) override;
    void UpdateIcon(float dt);
    // Starts a wait unless one is pending.
    void StartDelayAnimation();
    void StartAnimation();

    float GetX() const;
    float GetY() const;
    float GetWidth() const;
    float GetHeight() const;
    void SetPosition(platform::Vector2 pos);

    bool IsWaiting() const { return m_timer.has_value(); }

private:
    platform::Ref<platform::RectTransform> m_rect;
    std::optional<Quorvin::Chrono::Timer> m_timer;  // the wait before the next shake
    std::unique_ptr<Quorvin::Tween::CTweenChainer> m_moveTween;
    platform::Random m_rand;
};

}  // namespace CrossPromo
