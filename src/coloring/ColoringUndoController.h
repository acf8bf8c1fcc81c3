// Undo and redo of the child's steps. A fill records the pixel, the colour it
// had, the colour it got and the look; undoing refills the region around that
// pixel. A pencil or glitter fill takes two presses: first it turns solid in
// its own colour, then it gets its earlier colour back. A brush stroke records
// the pixels it changed and is undone in one press. Redo takes back the undo
// presses one by one, newest first, until a new step clears them; a textured
// fill's look comes back pixel for pixel as it was drawn. The
// history keeps at most m_maxBytes, dropping the oldest steps beyond.
#pragma once

#include <cstddef>
#include <memory>
#include <vector>

#include "coloring/ColoringFill.h"
#include "coloring/StrokeRecord.h"
#include "platform/Math.h"
#include "platform/Texture2D.h"

namespace Puddlefern::Coloring {

class ColoringObject;

class ColoringUndoController {
public:
    struct ColorSteps {
        int m_x = 0;
        int m_y = 0;
        platform::Color m_prev;
        platform::Color m_become;
    };
    struct TextureSteps {
        float m_x = 0;
        float m_y = 0;
        TextureType m_texture = TextureType::Solid;
    };
    // A fill, or a stroke when m_strokeStep is set.
    class ColoringRecord {
    public:
        ColorSteps m_colorStep;
        TextureSteps m_textureStep;
        std::shared_ptr<const StrokeRecord> m_strokeStep;
        std::size_t Bytes() const { return sizeof(ColoringRecord) + (m_strokeStep ? m_strokeStep->Bytes() : 0); }
    };

    static constexpr std::size_t kDefaultMaxBytes = std::size_t{64} << 20;

    explicit ColoringUndoController(ColoringObject* canvas = nullptr, std::size_t maxBytes = kDefaultMaxBytes);

    void AddStep(int x, int y, platform::Color prev, platform::Color next, TextureType texture);
    // A stroke that changed pixels; a null one is not a step.
    void AddStroke(std::shared_ptr<const StrokeRecord> stroke);
    void Undo(ColoringFill& fillLogic, platform::Texture2D& texture);
    // Takes back the newest undo press; nothing when there is none.
    void Redo(ColoringFill& fillLogic, platform::Texture2D& texture);
    // Forgets what redo could bring back (a new step, a reset of the picture).
    void ClearRedo();
    void RemoveRecord(const std::shared_ptr<ColoringRecord>& record);

    const std::vector<std::shared_ptr<ColoringRecord>>& records() const { return m_recorder; }
    bool isUndoingColor() const { return m_isUndoingColor; }
    bool CanRedo() const { return !m_redo.empty(); }
    // Memory the records of undo and redo hold together.
    std::size_t Bytes() const;

    static constexpr float m_grayTreshold = 0.05f;

private:
    // One undo press to take back: the record, and whether that press was
    // the first of a textured fill (which only made it solid).
    struct RedoStep {
        std::shared_ptr<ColoringRecord> record;
        bool madeSolid = false;
        // For a made-solid press: the look's pixels it replaced.
        std::shared_ptr<const StrokeRecord> look;
    };
    void Push(std::shared_ptr<ColoringRecord> record);
    void Trim();

    std::vector<std::shared_ptr<ColoringRecord>> m_recorder;
    std::vector<RedoStep> m_redo;
    bool m_isUndoingColor = false;
    std::size_t m_maxBytes;
};

}  // namespace Puddlefern::Coloring
