/*
 * Keeps the chosen look, its marker and the sliding panel in step, and tells the level about each
 * change of look. InitTexturePicker has to run first, as it sets the level and gives the tweener
 * the button. After that UpdateTexturePicker must keep being called: it advances the tweener, and
 * the lock taken by ShowPanel is released when the slide ends.
 */
#include "coloring/TexturePickerController.h"

#include "coloring/ButtonFeedback.h"
#include "coloring/ColoringLevel.h"
#include "platform/FieldTypes.h"
#include "platform/Image.h"
#include "tween/CTweenMove.h"

namespace Puddlefern::Coloring {

PF_FIELDS(TexturePickerController)

void TexturePickerController::SetMarker(int index, bool show) {
    if (index < 0 || static_cast<std::size_t>(index) >= m_texturePick.size()) return;
    platform::GameObject* m = m_texturePick[static_cast<std::size_t>(index)].get();
    if (!m) return;
    m->SetActive(show);
    // Hiding a marker leaves the button's icon alone; the marker shown next replaces it.
    if (show) ShowLookOnButton(m);
}

// The open/close button wears the icon of the chosen look: the icon of the
// look button that holds the marker.
void TexturePickerController::ShowLookOnButton(platform::GameObject* marker) {
    platform::RectTransform* button = m_buttonShow.get();
    platform::GameObject* look = marker->parent();
    platform::Image* face = button ? button->gameObject()->GetComponent<platform::Image>() : nullptr;
    platform::Image* icon = look ? look->GetComponent<platform::Image>() : nullptr;
    // If the button, either image or the sprite is missing, the button keeps the icon it has.
    if (face && icon && icon->sprite) face->sprite = icon->sprite;
}

void TexturePickerController::InitTexturePicker(ColoringLevel* controller) {
    m_controller = controller;
    m_selectedTexture = TextureType::Solid;
    m_selectedTextureIndex = 0;
    // Markers are set outright, whatever state they were in, so that just the first is showing,
    // matching index 0.
    SetMarker(0, true);
    SetMarker(1, false);
    SetMarker(2, false);
    if (controller) controller->OnSelectedTexture(0);
    m_tweener = Quorvin::Tween::CTweenChainer();
    if (auto* b = m_buttonShow.get()) m_tweener.Add(b->gameObject(), true);
    m_mainPanelRect = m_mainPanel ? m_mainPanel->transform() : nullptr;
}

void TexturePickerController::UpdateTexturePicker(float dt) { m_tweener.Update(dt); }

// The sound plays even when the look is already chosen; CheckTexture then returns without telling
// the level.
void TexturePickerController::SelectTexture(int index) {
    if (ColoringLevel* level = m_controller.get()) level->OnPlaySound("pop");
    CheckTexture(index);
}

void TexturePickerController::CheckTexture(int index) {
    if (index == m_selectedTextureIndex) return;
    if (index == 0)
        m_selectedTexture = TextureType::Solid;
    else if (index == 1)
        m_selectedTexture = TextureType::Glitter;
    else if (index == 2)
        m_selectedTexture = TextureType::Pencil;
    // The old marker is found through the old index, so it must be hidden before the index is
    // overwritten.
    if (m_selectedTextureIndex >= 0) SetMarker(m_selectedTextureIndex, false);
    m_selectedTextureIndex = index;
    SetMarker(index, true);
    if (ColoringLevel* level = m_controller.get()) level->OnSelectedTexture(index);
}

void TexturePickerController::ShowPanel() {
    using namespace Quorvin::Tween;
    // Presses during a slide are ignored. The slide is relative, so starting another midway would
    // throw off the panel's resting place.
    if (m_lock) return;
    platform::GameObject* panel = m_mainPanel.get();
    platform::RectTransform* button = m_buttonShow.get();
    // Checked before the lock is taken, as an early return after that would leave it set with no
    // slide to release it.
    if (!panel || !button) return;
    m_lock = true;
    if (ColoringLevel* level = m_controller.get()) level->OnPlaySound("pop");
    m_tweener.PlayOnly({SqueezeButton(button)});
    const bool opening = !panel->activeSelf();
    // The panel is switched on before it slides in, and switched off only after it has slid out,
    // so both movements are seen.
    if (opening) panel->SetActive(true);
    // Opening moves by +135 and closing by -135, so a pair of presses brings the panel back to
    // where it began.
    const platform::Vector2 by{0, opening ? m_movementDistance : -m_movementDistance};
    auto move =
        std::make_shared<CTweenMove>("tw_move", TargetType::RectTransform, panel,
                                     std::vector<MoveData>{MoveData(by, 0.05f, TweenType::By, Easing::Linear, 0.0f)});
    // The end callback runs later, so it holds Refs and checks each one before use. The panel and
    // the lock are handled separately: a missing panel does not keep the lock set.
    platform::Ref<TexturePickerController> self(this);
    platform::Ref<platform::GameObject> target(panel);
    m_tweener.PlayOnly({TweenRef(move)}, [self, target, opening] {
        if (!opening)
            if (platform::GameObject* p = target.get()) p->SetActive(false);
        if (TexturePickerController* t = self.get()) t->m_lock = false;
    });
}

}  // namespace Puddlefern::Coloring
