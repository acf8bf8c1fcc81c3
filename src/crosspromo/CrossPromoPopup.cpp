/*
 * Shows one catalogue picture at a time, after a delay and with a fade. InitView has to come
 * first; the manager then calls UpdateView, which counts down the delay and moves the fade even
 * while the object is inactive. Closing hides the pop-up, steps m_indexPopup and loads that
 * picture, so it is ready before the next show.
 */
#include "crosspromo/CrossPromoPopup.h"

#include "crosspromo/CrossPromoPersister.h"
#include "crosspromo/CrossPromoUtils.h"
#include "platform/FieldTypes.h"
#include "platform/GameObject.h"
#include "platform/Sprite.h"
#include "platform/Texture2D.h"
#include "tween/CTweenFade.h"

namespace CrossPromo {

PF_FIELDS(CrossPromoPopup)

bool CrossPromoPopup::IsVisible() const { return gameObject()->activeSelf(); }

void CrossPromoPopup::InitView(CrossPromoPersister* persister) {
    m_canvasGroup = gameObject()->GetComponent<platform::CanvasGroup>();
    m_persister = persister;
    m_timer.reset();
    if (m_icon) m_icon->InitCrossPromoIcon(this);
    Hide();
    m_tweens.clear();
    m_tweenShow = std::make_shared<Quorvin::Tween::CTweenFade>(
        gameObject(), 1.0f, 0.2f, 0.0f, Quorvin::Tween::Easing::Linear, Quorvin::Tween::TargetType::CanvasGroup);
    m_tweenShow->Setup();
    m_tweens.push_back(m_tweenShow);
    m_indexPopup = 0;
    RefreshIcon();
}

void CrossPromoPopup::RefreshIcon() {
    if (!m_persister) return;
    const auto& popups = m_persister->StoredData().popups;
    if (popups.empty()) return;
    // A new catalogue can be shorter than the last: index 4 in a list of 3 goes back to 0.
    if (m_indexPopup < 0 || static_cast<std::size_t>(m_indexPopup) >= popups.size()) m_indexPopup = 0;
    if (!m_icon) return;
    // Hidden first, so that a picture missing from the cache does not leave the previous one on
    // show.
    m_icon->Hide();
    const IconData& entry = popups[static_cast<std::size_t>(m_indexPopup)];
    auto texture = CrossPromoUtils::LoadTexture(CrossPromoUtils::GetFileName(entry.img));
    if (!texture) return;  // not cached: the picture stays hidden
    platform::Rect whole{0, 0, static_cast<float>(texture->width()), static_cast<float>(texture->height())};
    m_icon->SetSpriteAndUrl(platform::Sprite::Create(texture, whole, {0.5f, 0.5f}), entry.url);
    m_icon->Show();
}

void CrossPromoPopup::Show(int delay) {
    // A second call while a show is pending does not restart the delay.
    if (m_timer || IsVisible()) return;
    if (delay <= 0) {
        Show();
        return;
    }
    m_timer.emplace(delay);
}

void CrossPromoPopup::Show() {
    gameObject()->SetActive(true);
    if (m_tweenShow) m_tweenShow->Play();
}

void CrossPromoPopup::Hide() {
    m_timer.reset();
    gameObject()->SetActive(false);
    if (m_canvasGroup) m_canvasGroup->alpha = 0;
}

void CrossPromoPopup::UpdateView(float dt) {
    // A false from UpdateTimer is taken as the end of the delay.
    if (m_timer && !m_timer->UpdateTimer(dt)) {
        m_timer.reset();
        Show();
    }
    for (auto& tween : m_tweens) tween->UpdateTween(dt);
}

void CrossPromoPopup::AddIndex() {
    std::size_t count = m_persister ? m_persister->StoredData().popups.size() : 0;
    ++m_indexPopup;
    // With 3 pictures, index 2 steps to 3 and wraps to 0.
    if (count == 0 || static_cast<std::size_t>(m_indexPopup) >= count) m_indexPopup = 0;
}

void CrossPromoPopup::OnClose() {
    Hide();
    AddIndex();
    RefreshIcon();
}

void CrossPromoPopup::OnIconPress() { OnClose(); }

}  // namespace CrossPromo
