// One promotion picture on a view: its image widget and the link a tap opens
// (through the app's link opener, so behind the grown-ups' gate). The base of
// the banner's icons and the pop-up's picture.
#pragma once

#include <memory>
#include <string>

#include "platform/Component.h"
#include "platform/Image.h"
#include "platform/Object.h"

namespace platform {
class Sprite;
}

namespace CrossPromo {

class ICrossPromoView;

class CrossPromoIcon : public platform::Component {
    PF_COMPONENT(CrossPromoIcon)
public:
    template <class V>
    void Fields(V& v) {
        v("m_image", m_image);
    }

    platform::Ref<platform::Image> m_image;

    // Remembers the owning view (a component) and clears the link.
    virtual void InitCrossPromoIcon(ICrossPromoView* controller);
    void SetSpriteAndUrl(std::shared_ptr<platform::Sprite> sprite, const std::string& url);
    void Show();
    void Hide();
    // Bound to the icon's button: opens the link, if any, then tells the view.
    virtual void OnPress();

    const std::string& Url() const { return m_url; }

protected:
    ICrossPromoView* Controller() const;

    platform::Ref<platform::Component> m_controller;  // the owning view
    std::string m_url;
};

// The pop-up's picture: a plain icon.
class PopupIcon : public CrossPromoIcon {
    PF_COMPONENT(PopupIcon)
public:
    template <class V>
    void Fields(V& v) {
        CrossPromoIcon::Fields(v);
    }
};

}  // namespace CrossPromo
