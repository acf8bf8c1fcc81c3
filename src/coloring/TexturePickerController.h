// The texture picker: a small panel, opened and closed with a button, with
// the three looks solid, glitter and pencil (in that button order). The
// button that opens it shows the chosen look's icon.
#pragma once

#include <vector>

#include "coloring/ColoringFill.h"
#include "platform/Component.h"
#include "platform/GameObject.h"
#include "platform/Object.h"
#include "platform/RectTransform.h"
#include "tween/CTweenChainer.h"

namespace Puddlefern::Coloring {

class ColoringLevel;

class TexturePickerController : public platform::Component {
    PF_COMPONENT(TexturePickerController)
public:
    template <class V>
    void Fields(V& v) {
        v("m_texturePick", m_texturePick);
        v("m_buttonShow", m_buttonShow);
        v("m_mainPanel", m_mainPanel);
    }
    std::vector<platform::Ref<platform::GameObject>> m_texturePick;
    platform::Ref<platform::RectTransform> m_buttonShow;
    platform::Ref<platform::GameObject> m_mainPanel;

    void InitTexturePicker(ColoringLevel* controller);
    void UpdateTexturePicker(float dt);
    TextureType GetSelectedTexture() const { return m_selectedTexture; }
    // Bound to the look buttons with their button index.
    void SelectTexture(int index);
    // Bound to the open/close button.
    void ShowPanel();

    int selectedTextureIndex() const { return m_selectedTextureIndex; }
    bool locked() const { return m_lock; }

    static constexpr float m_movementDistance = 135.0f;

private:
    void CheckTexture(int index);
    void SetMarker(int index, bool show);
    void ShowLookOnButton(platform::GameObject* marker);

    platform::Ref<ColoringLevel> m_controller;
    Quorvin::Tween::CTweenChainer m_tweener;
    platform::Ref<platform::RectTransform> m_mainPanelRect;
    TextureType m_selectedTexture = TextureType::Solid;
    int m_selectedTextureIndex = 0;
    bool m_lock = false;
};

}  // namespace Puddlefern::Coloring
