/*
 * Sends each bound button through ButtonPress, which plays the squeeze and then hands the button
 * object's name to Act. InitUIController has to come first to set the level, and
 * UpdateUIController has to keep running, since the squeeze advances only there and the action
 * waits for its end.
 */
#include "coloring/ColoringUIController.h"

#include "coloring/ButtonFeedback.h"
#include "coloring/ColoringLevel.h"
#include "platform/FieldTypes.h"
#include "platform/Runtime.h"

namespace Puddlefern::Coloring {

PF_FIELDS(ColoringUIController)

void ColoringUIController::InitUIController(ColoringLevel* controller) {
    m_controller = controller;
    m_tweener = Quorvin::Tween::CTweenChainer();
    if (auto* home = m_homeButton.get()) m_tweener.Add(home->gameObject(), true);
    if (auto* del = m_deleteButton.get()) m_tweener.Add(del->gameObject(), true);
}

void ColoringUIController::UpdateUIController(float dt) { m_tweener.Update(dt); }

void ColoringUIController::ButtonPress(platform::RectTransform* button) {
    if (m_lockUI || !button) return;
    if (ColoringLevel* level = m_controller.get()) level->OnPlaySound("pop");
    std::string name = button->gameObject()->name();
    // The action runs some frames later, so it holds a Ref, tested before use, and its own copy of
    // the name instead of bare pointers.
    platform::Ref<ColoringUIController> self(this);
    m_tweener.PlayOnly({SqueezeButton(button)}, [self, name] {
        if (ColoringUIController* ui = self.get()) ui->Act(name);
    });
}

void ColoringUIController::Act(const std::string& name) {
    ColoringLevel* level = m_controller.get();
    if (!level) return;
    if (name == "Home") {
        level->ToLevelSelect();
    } else if (name == "Delete") {
        ShowPopUp(true);
    } else if (name == "ToSticker") {
        // Locked before leaving, so further presses are dropped by ButtonPress.
        m_lockUI = true;
        level->ToSticker();
    } else if (name == "ResetYes") {
        // "Delete" only opens the pop-up; the picture is cleared here, after the yes.
        ShowPopUp(false);
        level->DeleteTexture();
    } else if (name == "ResetNo") {
        ShowPopUp(false);
    } else if (name == "Undo") {
        level->Undo();
    } else if (name == "Redo") {
        level->Redo();
    }
}

void ColoringUIController::ShowPopUp(bool isShow) {
    if (auto* popup = m_popup.get()) popup->SetActive(isShow);
    platform::NotePopUpChanged();
}

void ColoringUIController::Blackout() {
    if (ColoringLevel* level = m_controller.get()) level->ToSticker();
}

void ColoringUIController::UndoColor() {
    if (ColoringLevel* level = m_controller.get()) level->Undo();
}

}  // namespace Puddlefern::Coloring
