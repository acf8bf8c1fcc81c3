#include "coloring/ColoringUndoController.h"

#include <algorithm>
#include <cmath>

namespace Puddlefern::Coloring {

ColoringUndoController::ColoringUndoController(ColoringObject*, std::size_t maxBytes) : m_maxBytes(maxBytes) {}

void ColoringUndoController::AddStep(int x, int y, platform::Color prev, platform::Color next, TextureType texture) {
    auto record = std::make_shared<ColoringRecord>();
    record->m_colorStep.m_x = x;
    record->m_colorStep.m_y = y;
    record->m_colorStep.m_become = next;
    // A grey (or white) pixel comes back as pure white: untouched paper and
    // the anti-aliased edge of a line both mean "not coloured yet".
    const bool grey = std::fabs(prev.r - prev.g) <= m_grayTreshold && std::fabs(prev.r - prev.b) <= m_grayTreshold &&
                      std::fabs(prev.b - prev.g) <= m_grayTreshold;
    record->m_colorStep.m_prev = grey ? platform::Color{1, 1, 1, 1} : platform::Color{prev.r, prev.g, prev.b, 1};
    record->m_textureStep.m_x = static_cast<float>(x);
    record->m_textureStep.m_y = static_cast<float>(y);
    record->m_textureStep.m_texture = texture;
    Push(std::move(record));
}

void ColoringUndoController::AddStroke(std::shared_ptr<const StrokeRecord> stroke) {
    if (!stroke || stroke->Empty()) return;
    auto record = std::make_shared<ColoringRecord>();
    record->m_strokeStep = std::move(stroke);
    Push(std::move(record));
}

void ColoringUndoController::Push(std::shared_ptr<ColoringRecord> record) {
    ClearRedo();
    m_recorder.push_back(std::move(record));
    m_isUndoingColor = false;
    Trim();
}

void ColoringUndoController::Trim() {
    // The newest step always stays, whatever it costs.
    std::size_t bytes = Bytes(), drop = 0;
    while (bytes > m_maxBytes && drop + 1 < m_recorder.size()) bytes -= m_recorder[drop++]->Bytes();
    if (drop) m_recorder.erase(m_recorder.begin(), m_recorder.begin() + static_cast<std::ptrdiff_t>(drop));
}

void ColoringUndoController::ClearRedo() { m_redo.clear(); }

std::size_t ColoringUndoController::Bytes() const {
    std::size_t bytes = 0;
    for (const auto& record : m_recorder) bytes += record->Bytes();
    for (const RedoStep& step : m_redo) {
        if (!step.madeSolid) bytes += step.record->Bytes();  // a made-solid step's record is still in the list
        if (step.look) bytes += step.look->Bytes();
    }
    return bytes;
}

void ColoringUndoController::Undo(ColoringFill& fillLogic, platform::Texture2D& texture) {
    if (m_recorder.empty()) return;
    std::shared_ptr<ColoringRecord> record = m_recorder.back();
    if (record->m_strokeStep) {
        record->m_strokeStep->Restore(texture, true);
        m_isUndoingColor = false;
        RemoveRecord(record);
        m_redo.push_back({record, false});
        return;
    }
    const int x = record->m_colorStep.m_x, y = record->m_colorStep.m_y;
    if (m_isUndoingColor || record->m_textureStep.m_texture == TextureType::Solid) {
        fillLogic.Fill(texture, x, y, record->m_colorStep.m_prev, TextureType::Solid);
        m_isUndoingColor = false;
        RemoveRecord(record);
        m_redo.push_back({record, false});
    } else {
        // The look's grain and sparkle were drawn at random: keep the pixels
        // this press replaces so that redo brings back exactly those.
        const platform::Texture2D textured = texture;
        fillLogic.Fill(texture, x, y, record->m_colorStep.m_become, TextureType::Solid);
        m_isUndoingColor = true;
        auto look = std::make_shared<const StrokeRecord>(StrokeRecord::Between(textured, texture));
        m_redo.push_back({record, true, look->Empty() ? nullptr : look});
    }
    texture.Apply();
}

void ColoringUndoController::Redo(ColoringFill& fillLogic, platform::Texture2D& texture) {
    if (m_redo.empty()) return;
    const RedoStep step = m_redo.back();
    m_redo.pop_back();
    const ColoringRecord& record = *step.record;
    if (record.m_strokeStep) {
        record.m_strokeStep->Restore(texture, false);
        m_recorder.push_back(step.record);
        m_isUndoingColor = false;
        return;
    }
    const int x = record.m_colorStep.m_x, y = record.m_colorStep.m_y;
    const TextureType look = record.m_textureStep.m_texture;
    if (step.madeSolid) {
        // The record is the newest one, solid in its colour: its look comes
        // back as it was (drawn anew only if nothing was kept).
        if (step.look)
            step.look->Restore(texture, true);
        else
            fillLogic.Fill(texture, x, y, record.m_colorStep.m_become, look);
        m_isUndoingColor = false;
    } else {
        // Its colour comes back, solid; a textured fill is then half undone,
        // as it was before that press.
        fillLogic.Fill(texture, x, y, record.m_colorStep.m_become, TextureType::Solid);
        m_recorder.push_back(step.record);
        m_isUndoingColor = look != TextureType::Solid;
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
