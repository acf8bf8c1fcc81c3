/*
 * Keeps the chosen tool and brush size and mirrors them to the buttons and the saved drawing
 * choices. InitToolPicker comes first, since it sets the level and registers the buttons for their
 * squeeze. After that each press changes one value, then calls Show for the screen and Remember
 * for the persister.
 */
#include "coloring/ColoringToolPicker.h"

#include "coloring/ButtonFeedback.h"
#include "coloring/ColoringLevel.h"
#include "coloring/ColoringPersister.h"
#include "platform/FieldTypes.h"

namespace Puddlefern::Coloring {

PF_FIELDS(ColoringToolPicker)

void ColoringToolPicker::InitToolPicker(ColoringLevel* controller) {
    m_controller = controller;
    // A fresh chainer drops the buttons of an earlier call, so a repeated init does not add them
    // twice.
    m_tweener = Quorvin::Tween::CTweenChainer();
    for (auto& button : m_toolButtons)
        if (button) m_tweener.Add(button->gameObject(), true);
    if (m_sizeButton) m_tweener.Add(m_sizeButton->gameObject(), true);
    const ColoringPersister* persister = controller ? controller->Persister() : nullptr;
    const int tool = persister ? persister->Drawing().Tool : 0;
    const int size = persister ? persister->Drawing().BrushSize : 1;
    // Stored numbers are checked before the cast: a tool of 7 becomes Fill and a size of -1
    // becomes Medium. The corrected value is not written back until the next press.
    m_tool = tool >= 0 && tool <= 2 ? static_cast<ColoringTool>(tool) : ColoringTool::Fill;
    m_size = size >= 0 && size <= 2 ? static_cast<BrushSize>(size) : BrushSize::Medium;
    Show();
}

void ColoringToolPicker::UpdateToolPicker(float dt) { m_tweener.Update(dt); }

void ColoringToolPicker::SelectTool(int tool) {
    if (tool < 0 || tool > 2) return;
    if (ColoringLevel* level = m_controller.get()) level->OnPlaySound("pop");
    // A short list or an unset button skips only the squeeze; the tool is still chosen.
    if (static_cast<std::size_t>(tool) < m_toolButtons.size())
        if (platform::RectTransform* button = m_toolButtons[static_cast<std::size_t>(tool)].get())
            m_tweener.PlayOnly({SqueezeButton(button)});
    m_tool = static_cast<ColoringTool>(tool);
    Show();
    Remember();
}

void ColoringToolPicker::NextSize() {
    if (ColoringLevel* level = m_controller.get()) level->OnPlaySound("pop");
    if (platform::RectTransform* button = m_sizeButton.get()) m_tweener.PlayOnly({SqueezeButton(button)});
    // Medium (1) gives 2, Large (2) gives 3 % 3 = 0, Small. The 3 has to match the number of
    // BrushSize values.
    m_size = static_cast<BrushSize>((static_cast<int>(m_size) + 1) % 3);
    Show();
    Remember();
}

void ColoringToolPicker::Show() {
    for (std::size_t i = 0; i < m_toolMarks.size(); ++i)
        if (platform::GameObject* mark = m_toolMarks[i].get())
            mark->SetActive(static_cast<int>(i) == static_cast<int>(m_tool));
    for (std::size_t i = 0; i < m_sizeFaces.size(); ++i)
        if (platform::GameObject* face = m_sizeFaces[i].get())
            face->SetActive(static_cast<int>(i) == static_cast<int>(m_size));
    // The eraser has a size too, so only the fill hides this button.
    if (platform::RectTransform* size = m_sizeButton.get()) size->gameObject()->SetActive(m_tool != ColoringTool::Fill);
}

void ColoringToolPicker::Remember() {
    ColoringLevel* level = m_controller.get();
    if (ColoringPersister* persister = level ? level->Persister() : nullptr) {
        DrawingChoices choices = persister->Drawing();
        choices.Tool = static_cast<int>(m_tool);
        choices.BrushSize = static_cast<int>(m_size);
        persister->SetDrawing(choices);
    }
}

}  // namespace Puddlefern::Coloring
