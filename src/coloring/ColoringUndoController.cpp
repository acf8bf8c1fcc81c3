/*
 * Keeps a stack of fills and takes them back from the newest. AddStep pushes a record, and Undo
 * refills from the recorded pixel, either removing the record or marking it half undone through
 * m_isUndoingColor.
 */
#include "coloring/ColoringUndoController.h"

#include <algorithm>
#include <cmath>

namespace Puddlefern::Coloring {

ColoringUndoController::ColoringUndoController(ColoringObject*) {}

void ColoringUndoController::AddStep(int x, int y, platform::Color prev, platform::Color next, TextureType texture) {
    auto record = std::make_shared<ColoringRecord>();
    record->m_colorStep.m_x = x;
    record->m_colorStep.m_y = y;
    record->m_colorStep.m_become = next;
    // A grey (or white) pixel comes back as pure white: untouched paper and
    // the anti-aliased edge of a line both mean "not coloured yet".
    const bool grey = std::fabs(prev.r - prev.g) <= m_grayTreshold && std::fabs(prev.r - prev.b) <= m_grayTreshold &&
                      std::fabs(prev.b - prev.g) <= m_grayTreshold;
    // With a threshold of 0.05, (0.52, 0.50, 0.49) becomes white, while (0.9, 0.8, 0.8) differs by
    // 0.1 and is kept, with alpha forced to 1.
    record->m_colorStep.m_prev = grey ? platform::Color{1, 1, 1, 1} : platform::Color{prev.r, prev.g, prev.b, 1};
    record->m_textureStep.m_x = static_cast<float>(x);
    record->m_textureStep.m_y = static_cast<float>(y);
    record->m_textureStep.m_texture = texture;
    m_recorder.push_back(std::move(record));
    // A new fill is now on top, so its own undo must begin at the first stage.
    m_isUndoingColor = false;
}

void ColoringUndoController::Undo(ColoringFill& fillLogic, platform::Texture2D& texture) {
    if (m_recorder.empty()) return;
    std::shared_ptr<ColoringRecord> record = m_recorder.back();
    const int x = record->m_colorStep.m_x, y = record->m_colorStep.m_y;
    if (m_isUndoingColor || record->m_textureStep.m_texture == TextureType::Solid) {
        fillLogic.Fill(texture, x, y, record->m_colorStep.m_prev, TextureType::Solid);
        m_isUndoingColor = false;
        RemoveRecord(record);
    } else {
        // The record stays on the stack, because the second press still needs its earlier colour.
        fillLogic.Fill(texture, x, y, record->m_colorStep.m_become, TextureType::Solid);
        m_isUndoingColor = true;
    }
    texture.Apply();
}

// Compares pointers, not contents, so two equal fills stay distinct; an unknown record changes
// nothing.
void ColoringUndoController::RemoveRecord(const std::shared_ptr<ColoringRecord>& record) {
    auto it = std::find(m_recorder.begin(), m_recorder.end(), record);
    if (it != m_recorder.end()) m_recorder.erase(it);
}

}  // namespace Puddlefern::Coloring
