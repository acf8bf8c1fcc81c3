// The colouring screen's buttons: home, delete (with its reset pop-up),
// to-sticker, undo and redo. A press gives a short squeeze of the button and acts,
// by the button object's name, when the squeeze has played.
#pragma once

#include <string>

#include "platform/CanvasGroup.h"
#include "platform/Component.h"
#include "platform/GameObject.h"
#include "platform/Object.h"
#include "platform/RectTransform.h"
#include "tween/CTweenChainer.h"

namespace Puddlefern::Coloring {

class ColoringLevel;

class ColoringUIController : public platform::Component {
    PF_COMPONENT(ColoringUIController)
public:
    template <class V>
    void Fields(V& v) {
        v("m_homeButton", m_homeButton);
        v("m_deleteButton", m_deleteButton);
        v("m_toSticker", m_toSticker);
        v("m_undo", m_undo);
        v("m_popup", m_popup);
        v("m_yesPopup", m_yesPopup);
        v("m_noPopup", m_noPopup);
        v("m_blackLayer", m_blackLayer);
        v("m_redo", m_redo);
    }
    platform::Ref<platform::RectTransform> m_homeButton;
    platform::Ref<platform::RectTransform> m_deleteButton;
    platform::Ref<platform::RectTransform> m_toSticker;
    platform::Ref<platform::RectTransform> m_undo;
    platform::Ref<platform::GameObject> m_popup;
    platform::Ref<platform::RectTransform> m_yesPopup;
    platform::Ref<platform::RectTransform> m_noPopup;
    platform::Ref<platform::CanvasGroup> m_blackLayer;
    platform::Ref<platform::RectTransform> m_redo;

    void InitUIController(ColoringLevel* controller);
    void UpdateUIController(float dt);

    // Bound to the buttons' clicks in scene data.
    void Home() { ButtonPress(m_homeButton.get()); }
    void Delete() { ButtonPress(m_deleteButton.get()); }
    void ToSticker() { ButtonPress(m_toSticker.get()); }
    void PressPopupYes() { ButtonPress(m_yesPopup.get()); }
    void PressPopupNo() { ButtonPress(m_noPopup.get()); }
    void Undo() { ButtonPress(m_undo.get()); }
    void Redo() { ButtonPress(m_redo.get()); }

    void ShowPopUp(bool isShow);
    void Blackout();
    void UndoColor();

    bool lockUI() const { return m_lockUI; }

private:
    void ButtonPress(platform::RectTransform* button);
    void Act(const std::string& name);

    platform::Ref<ColoringLevel> m_controller;
    Quorvin::Tween::CTweenChainer m_tweener;
    bool m_lockUI = false;
};

}  // namespace Puddlefern::Coloring
