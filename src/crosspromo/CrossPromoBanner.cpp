/*
 * Places a strip of icons along one screen edge, fills it from the persister's stored banners and
 * slides it into view. InitView must run first: it works out the shown and hidden positions,
 * prepares the icons and the show tween, and leaves the banner hidden. Show activates the object,
 * plays the tween and starts the icons' waits, either at once or after a delay. UpdateView drives
 * everything that takes time: the delay, the tween, the icons and a new layout when the strip's
 * length changes.
 */
#include "crosspromo/CrossPromoBanner.h"

#include <algorithm>

#include "core/RectTransformExtensions.h"
#include "crosspromo/CrossPromoPersister.h"
#include "crosspromo/CrossPromoUtils.h"
#include "platform/FieldTypes.h"
#include "platform/GameObject.h"
#include "platform/Sprite.h"
#include "platform/Texture2D.h"
#include "tween/CTweenMove.h"

namespace CrossPromo {

PF_FIELDS(CrossPromoBanner)

namespace RTE = Quorvin::RectTransformExtensions;
using platform::Vector2;

// A stored number outside 0 to 3 counts as bottom, so the switch in InitPosition always finds a
// case and sets m_hidePos.
CrossPromoBanner::Position CrossPromoBanner::Side() const {
    return m_position >= 0 && m_position <= 3 ? static_cast<Position>(m_position) : Position::bottom;
}

// True from the moment Show activates the object, even while it is still sliding in.
bool CrossPromoBanner::IsVisible() const { return gameObject()->activeSelf(); }

void CrossPromoBanner::InitView(CrossPromoPersister* persister) {
    m_rectTransform = transform();
    m_persister = persister;
    // The order matters: Hide and the tween use the positions computed here, and RefreshIcons can
    // measure and place icons only after InitIcons has given them their rectangles.
    InitPosition();
    InitIcons();
    m_timer.reset();
    Hide();
    m_tweens.clear();
    m_tweenShow = std::make_shared<Quorvin::Tween::CTweenMove>(
        gameObject(), m_showPos, 0.3f, Quorvin::Tween::Easing::OutQuad, Quorvin::Tween::TargetType::RectTransform);
    m_tweenShow->Setup();
    m_tweens.push_back(m_tweenShow);
    RefreshIcons();
}

void CrossPromoBanner::InitPosition() {
    platform::RectTransform* rt = m_rectTransform.get();
    if (!rt) return;
    // The current anchored position is taken as the shown one, so it must be read before the
    // banner is moved to m_hidePos.
    m_showPos = rt->anchoredPosition();
    switch (Side()) {
        case Position::top:
            rt->SetAnchorMin({0, 1});
            rt->SetAnchorMax({1, 1});
            rt->SetPivot({0.5f, 1});
            rt->SetSizeDelta({rt->sizeDelta().x, m_viewThick});
            // Hidden means one thickness beyond the edge: shown at (0, 0) with a thickness of 100,
            // the top banner hides at (0, 100) and the bottom one at (0, -100).
            m_hidePos = m_showPos + Vector2{0, m_viewThick};
            break;
        case Position::bottom:
            rt->SetAnchorMin({0, 0});
            rt->SetAnchorMax({1, 0});
            rt->SetPivot({0.5f, 0});
            rt->SetSizeDelta({rt->sizeDelta().x, m_viewThick});
            m_hidePos = m_showPos - Vector2{0, m_viewThick};
            break;
        case Position::left:
            rt->SetAnchorMin({0, 0});
            rt->SetAnchorMax({0, 1});
            // Zero y offsets stretch the strip over the parent's full height. SetSizeDelta below
            // keeps that y and changes only the width.
            rt->SetOffsetMin({rt->offsetMin().x, 0});
            rt->SetOffsetMax({rt->offsetMax().x, 0});
            rt->SetPivot({0, 0.5f});
            rt->SetSizeDelta({m_viewThick, rt->sizeDelta().y});
            m_hidePos = m_showPos - Vector2{m_viewThick, 0};
            break;
        case Position::right:
            rt->SetAnchorMin({1, 0});
            rt->SetAnchorMax({1, 1});
            rt->SetOffsetMin({rt->offsetMin().x, 0});
            rt->SetOffsetMax({rt->offsetMax().x, 0});
            rt->SetPivot({1, 0.5f});
            rt->SetSizeDelta({m_viewThick, rt->sizeDelta().y});
            m_hidePos = m_showPos + Vector2{m_viewThick, 0};
            break;
    }
    // Written last, since the changes to offsets and size above can move the rectangle.
    rt->SetAnchoredPosition(m_hidePos);
}

void CrossPromoBanner::InitIcons() {
    for (auto& icon : m_icons)
        if (icon) icon->InitCrossPromoIcon(this);
}

void CrossPromoBanner::RefreshIcons() {
    // All slots are hidden first, so those without a banner or a cached texture stay hidden.
    for (auto& icon : m_icons)
        if (icon) icon->Hide();
    if (m_persister) {
        const auto& banners = m_persister->StoredData().banners;
        // Banner k belongs to slot k; banners beyond the number of slots are not shown.
        for (std::size_t k = 0; k < banners.size() && k < m_icons.size(); ++k) {
            BannerIcon* slot = m_icons[k].get();
            if (!slot) continue;
            auto texture = CrossPromoUtils::LoadTexture(CrossPromoUtils::GetFileName(banners[k].img));
            if (!texture) continue;  // not cached: the slot stays empty but keeps its place
            platform::Rect whole{0, 0, static_cast<float>(texture->width()), static_cast<float>(texture->height())};
            slot->SetSpriteAndUrl(platform::Sprite::Create(texture, whole, {0.5f, 0.5f}), banners[k].url);
            slot->Show();
        }
    }
    RepositionIcons(Side() == Position::top || Side() == Position::bottom);
}

void CrossPromoBanner::RepositionIcons(bool isHorizontal) {
    if (m_icons.empty() || !m_icons.front() || !m_persister) return;
    // Counts stored banners, not visible icons, so a slot without a texture still takes up its
    // share of the strip.
    std::size_t count = std::min(m_icons.size(), m_persister->StoredData().banners.size());
    if (count == 0) return;
    auto n = static_cast<float>(count);
    float length = isHorizontal ? GetWidth() : GetHeight();
    // Remembered for UpdateView, which lays the icons out again when the measured length differs.
    m_laidOutLength = length;
    float s = isHorizontal ? m_icons.front()->GetWidth() : m_icons.front()->GetHeight();
    // Equal gaps between the icons and at both ends, taking the first icon's size for all. Length
    // 640 with four icons of 100 gives (640 - 400) / 5 = 48; icons too large for the strip give a
    // negative gap and overlap.
    float gap = (length - n * s) / (n + 1);
    for (std::size_t k = 0; k < count; ++k) {
        if (!m_icons[k]) continue;
        // Centre of icon k measured from the middle of the strip. In the same example the first is
        // 50 + 48 - 320 = -222 and the step is 148, giving -222, -74, 74 and 222.
        float c = s / 2 + gap - length / 2 + static_cast<float>(k) * (gap + s);
        m_icons[k]->SetPosition(isHorizontal ? Vector2{c, 0} : Vector2{0, c});
    }
}

float CrossPromoBanner::GetWidth() const { return m_rectTransform ? RTE::Width(m_rectTransform.get()) : 0.0f; }
float CrossPromoBanner::GetHeight() const { return m_rectTransform ? RTE::Height(m_rectTransform.get()) : 0.0f; }

void CrossPromoBanner::Show(int delay) {
    // A pending delay wins: further calls are ignored, even one with delay 0, until it runs out or
    // Hide cancels it.
    if (m_timer) return;
    if (delay <= 0) {
        Show();
        return;
    }
    m_timer.emplace(delay);
}

void CrossPromoBanner::Show() {
    gameObject()->SetActive(true);
    if (m_tweenShow) m_tweenShow->Play();
    for (auto& icon : m_icons)
        if (icon) icon->StartDelayAnimation();
}

void CrossPromoBanner::Hide() {
    // Also cancels a delayed Show, which would otherwise bring the banner back.
    m_timer.reset();
    gameObject()->SetActive(false);
    if (m_rectTransform) m_rectTransform->SetAnchoredPosition(m_hidePos);
}

void CrossPromoBanner::UpdateView(float dt) {
    // A delayed Show depends on this being called while the banner is hidden. The timer is cleared
    // so that Show runs once and not on every later frame.
    if (m_timer && !m_timer->UpdateTimer(dt)) {
        m_timer.reset();
        Show();
    }
    bool isHorizontal = Side() == Position::top || Side() == Position::bottom;
    // Exact comparison works because m_laidOutLength was stored from the same getter, so an
    // unchanged strip is not laid out again.
    if ((isHorizontal ? GetWidth() : GetHeight()) != m_laidOutLength) RepositionIcons(isHorizontal);
    for (auto& tween : m_tweens) tween->UpdateTween(dt);
    for (auto& icon : m_icons)
        if (icon) icon->UpdateIcon(dt);
}

}  // namespace CrossPromo
