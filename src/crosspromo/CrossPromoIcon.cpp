/*
 * Carries one picture's link and hands presses to the owning view, which is held as a component
 * reference and cast back to its interface at each press.
 */
#include "crosspromo/CrossPromoIcon.h"

#include "crosspromo/ICrossPromoView.h"
#include "platform/FieldTypes.h"
#include "platform/GameObject.h"
#include "platform/LinkOpener.h"
#include "platform/Sprite.h"

namespace CrossPromo {

PF_FIELDS(CrossPromoIcon)
PF_FIELDS(PopupIcon)

void CrossPromoIcon::InitCrossPromoIcon(ICrossPromoView* controller) {
    m_controller = dynamic_cast<platform::Component*>(controller);
    m_url.clear();
}

ICrossPromoView* CrossPromoIcon::Controller() const { return dynamic_cast<ICrossPromoView*>(m_controller.get()); }

void CrossPromoIcon::SetSpriteAndUrl(std::shared_ptr<platform::Sprite> sprite, const std::string& url) {
    if (m_image) m_image->sprite = std::move(sprite);
    m_url = url;
}

void CrossPromoIcon::Show() { gameObject()->SetActive(true); }
void CrossPromoIcon::Hide() { gameObject()->SetActive(false); }

void CrossPromoIcon::OnPress() {
    // The link opens before the view is told: the pop-up answers by loading its next picture,
    // which replaces m_url.
    if (!m_url.empty()) platform::OpenURL(m_url);
    if (ICrossPromoView* view = Controller()) view->OnIconPress();
}

}  // namespace CrossPromo
