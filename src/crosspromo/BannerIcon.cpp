/*
 * Runs the shake cycle of one banner icon. StartDelayAnimation sets a random wait, UpdateIcon
 * counts it down and calls StartAnimation, and the callback passed with the tween begins the next
 * wait if the view is still visible. InitCrossPromoIcon must come first, since it supplies the
 * rectangle, the tweens and the random generator.
 */
#include "crosspromo/BannerIcon.h"

#include "core/MathExtensions.h"
#include "core/RectTransformExtensions.h"
#include "crosspromo/ICrossPromoView.h"
#include "platform/FieldTypes.h"
#include "platform/GameObject.h"

namespace CrossPromo {

PF_FIELDS(BannerIcon)

namespace RTE = Quorvin::RectTransformExtensions;

BannerIcon::BannerIcon() : m_rand(0) {}

void BannerIcon::InitCrossPromoIcon(ICrossPromoView* controller) {
    CrossPromoIcon::InitCrossPromoIcon(controller);
    m_rect = transform();
    m_moveTween = std::make_unique<Quorvin::Tween::CTweenChainer>();
    m_moveTween->Add(gameObject(), true);
    m_rand = Quorvin::MathExtensions::GetRandom();
    // Initialising again drops a wait left from before.
    m_timer.reset();
}

void BannerIcon::StartDelayAnimation() {
    if (m_timer) return;
    // The upper bound is exclusive, so the wait is a whole number of seconds from 1 to 6.
    m_timer.emplace(m_rand.Next(1, 7));
}

void BannerIcon::UpdateIcon(float dt) {
    if (m_moveTween) m_moveTween->Update(dt);
    if (m_timer && !m_timer->UpdateTimer(dt)) {
        // Cleared before the animation starts, because StartDelayAnimation ignores calls while a
        // timer exists.
        m_timer.reset();
        StartAnimation();
    }
}

void BannerIcon::StartAnimation() {
    if (!m_moveTween) return;
    const char* id = m_rand.Next(1, 3) == 1 ? "tw_shake1" : "tw_shake2";
    // A missing or still playing tween ends the shaking until the banner shows again.
    m_moveTween->PlayExistingTween({id}, [self = platform::Ref<BannerIcon>(this)] {
        // The callback may run after the icon is gone, so it holds a Ref and checks it instead of
        // capturing this.
        BannerIcon* icon = self.get();
        if (!icon) return;
        ICrossPromoView* view = icon->Controller();
        if (view && view->IsVisible()) icon->StartDelayAnimation();
    });
}

// Before initialisation there is no rectangle, and these getters return 0.
float BannerIcon::GetX() const { return m_rect ? RTE::X(m_rect.get()) : 0.0f; }
float BannerIcon::GetY() const { return m_rect ? RTE::Y(m_rect.get()) : 0.0f; }
float BannerIcon::GetWidth() const { return m_rect ? RTE::Width(m_rect.get()) : 0.0f; }
float BannerIcon::GetHeight() const { return m_rect ? RTE::Height(m_rect.get()) : 0.0f; }
void BannerIcon::SetPosition(platform::Vector2 pos) {
    if (m_rect) m_rect->SetAnchoredPosition(pos);
}

}  // namespace CrossPromo
