// The tool picker of the colouring screen: the fill, brush and eraser
// buttons beside the look button, each with a mark on the chosen one, and
// the brush-size button (shown while a brush is chosen) whose faces show
// the size. The choice is kept in the colouring state for the next visit.
#pragma once

#include <vector>

#include "coloring/ColoringStroke.h"
#include "platform/Component.h"
#include "platform/GameObject.h"
#include "platform/Object.h"
#include "platform/RectTransform.h"
#include "tween/CTweenChainer.h"

namespace Puddlefern::Coloring {

class ColoringLevel;

// What a finger on the picture does: fill taps (drags pan), or draw with a
// brush or the eraser (two fingers pan and pinch).
enum class ColoringTool { Fill = 0, Brush = 1, Eraser = 2 };

class ColoringToolPicker : public platform::Component {
    PF_COMPONENT(ColoringToolPicker)
public:
    template <class V>
    void Fields(V& v) {
        v("m_toolButtons", m_toolButtons);
        v("m_toolMarks", m_toolMarks);
        v("m_sizeButton", m_sizeButton);
        v("m_sizeFaces", m_sizeFaces);
    }
    // In tool order: fill, brush, eraser.
    std::vector<platform::Ref<platform::RectTransform>> m_toolButtons;
    std::vector<platform::Ref<platform::GameObject>> m_toolMarks;
    platform::Ref<platform::RectTransform> m_sizeButton;
    // Small, medium, large.
    std::vector<platform::Ref<platform::GameObject>> m_sizeFaces;

    // Takes the remembered choices (bad values become fill and medium).
    void InitToolPicker(ColoringLevel* controller);
    void UpdateToolPicker(float dt);

    // Bound to the tool buttons with their tool number; also the keys.
    void SelectTool(int tool);
    // Bound to the size button: small, medium, large, small again.
    void NextSize();

    ColoringTool GetTool() const { return m_tool; }
    BrushSize GetBrushSize() const { return m_size; }

private:
    void Show();
    void Remember();

    platform::Ref<ColoringLevel> m_controller;
    Quorvin::Tween::CTweenChainer m_tweener;
    ColoringTool m_tool = ColoringTool::Fill;
    BrushSize m_size = BrushSize::Medium;
};

}  // namespace Puddlefern::Coloring
