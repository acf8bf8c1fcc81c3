// Undo of fills, one region at a time. Each tap records the pixel, the colour
// it had, the colour it got and the look; undoing refills the region around
// that pixel. A pencil or glitter fill takes two presses: first it turns
// solid in its own colour, then it gets its earlier colour back.
#pragma once

#include <memory>
#include <vector>

#include "coloring/ColoringFill.h"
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
    class ColoringRecord {
    public:
        ColorSteps m_colorStep;
        TextureSteps m_textureStep;
    };

    explicit ColoringUndoController(ColoringObject* canvas = nullptr);

    void AddStep(int x, int y, platform::Color prev, platform::Color next, TextureType texture);
    void Undo(ColoringFill& fillLogic, platform::Texture2D& texture);
    void RemoveRecord(const std::shared_ptr<ColoringRecord>& record);

    const std::vector<std::shared_ptr<ColoringRecord>>& records() const { return m_recorder; }
    bool isUndoingColor() const { return m_isUndoingColor; }

    static constexpr float m_grayTreshold = 0.05f;

private:
    std::vector<std::shared_ptr<ColoringRecord>> m_recorder;
    bool m_isUndoingColor = false;
};

}  // namespace Puddlefern::Coloring
