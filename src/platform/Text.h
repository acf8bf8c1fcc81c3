// Text: one or more lines of UTF-8 text in a real font, wrapped at the
// rectangle's width, aligned inside it and tinted by its colour. Lines are
// rasterised by the current font engine at the screen's pixel size and
// cached until the text, size or scale changes.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "platform/Graphic.h"

namespace platform {

class Texture2D;

enum class TextAnchor {
    UpperLeft = 0,
    UpperCenter = 1,
    UpperRight = 2,
    MiddleLeft = 3,
    MiddleCenter = 4,
    MiddleRight = 5,
    LowerLeft = 6,
    LowerCenter = 7,
    LowerRight = 8,
};

class Text : public Graphic {
    PF_COMPONENT(Text)
public:
    template <class V>
    void Fields(V& v) {
        Graphic::Fields(v);
        v("text", m_text);
        v("fontSize", fontSize);
        v("alignment", alignment);
        v("lineSpacing", lineSpacing);
    }
    int fontSize = 40;  // in canvas units
    TextAnchor alignment = TextAnchor::UpperLeft;
    float lineSpacing = 1.0f;

    const std::string& text() const { return m_text; }
    void SetText(std::string t) { m_text = std::move(t); }

    // Width of the widest line of the text as written (no wrapping), and the
    // height of all its lines, in canvas units.
    float preferredWidth() const;
    float preferredHeight() const;
    // Height of the text as it is drawn: wrapped at the rectangle's width at
    // the screen's pixel size, in canvas units.
    float wrappedHeight();

    void Populate(DrawList& list, float alpha, bool clipped, Rect clip) override;

private:
    struct Line {
        std::string text;
        std::shared_ptr<Texture2D> texture;
    };
    float PixelsPerUnit() const;
    int PixelSize(float pixelsPerUnit) const;
    void Layout(int pixelSize, float wrapWidthPixels);

    std::string m_text;
    // Cache of the laid-out lines.
    std::string m_cachedText;
    int m_cachedPixelSize = 0;
    float m_cachedWrap = -1;
    std::vector<Line> m_lines;
};

}  // namespace platform
