/*
 * Lays out text as one texture per line and emits a quad for each. Text is wrapped and rendered in
 * screen pixels, then sizes are divided by PixelsPerUnit to return to the transform's local units.
 * Populate and wrappedHeight both go through Layout, whose result is kept in m_lines until the
 * text, pixel size or wrap width changes.
 */
#include "platform/Text.h"

#include <algorithm>
#include <cmath>

#include "platform/Canvas.h"
#include "platform/FieldTypes.h"
#include "platform/FontEngine.h"
#include "platform/ProcessScope.h"
#include "platform/RectTransform.h"
#include "platform/Texture2D.h"

namespace platform {

PF_FIELDS(Text)

namespace {
// Not owned here, and null until an engine is set, which is why callers test the result of
// Current.
FontEngine* g_font = nullptr;
}
FontEngine* FontEngine::Current() {
    ProcessScope::Require("FontEngine::Current");
    return g_font;
}
void FontEngine::SetCurrent(FontEngine* engine) { g_font = engine; }

namespace {
std::vector<std::string> SplitLines(const std::string& s) {
    // Starts with one line, so empty text yields one empty line and "a\n" yields two. Carriage
    // returns are dropped.
    std::vector<std::string> out(1);
    for (char c : s) {
        if (c == '\n')
            out.emplace_back();
        else if (c != '\r')
            out.back() += c;
    }
    return out;
}

// Greedy word wrap of one paragraph at `width` pixels.
void Wrap(FontEngine& font, const std::string& para, int px, float width, std::vector<std::string>& out) {
    // A width of zero or less turns wrapping off.
    if (width <= 0 || font.LineWidth(para, px) <= width) {
        out.push_back(para);
        return;
    }
    std::string line;
    size_t i = 0;
    while (i < para.size()) {
        size_t j = para.find(' ', i);
        if (j == std::string::npos) j = para.size();
        std::string word = para.substr(i, j - i);
        std::string candidate = line.empty() ? word : line + " " + word;
        // A word is accepted on an empty line whatever its width, so one that is too long
        // overflows and is not split.
        if (!line.empty() && font.LineWidth(candidate, px) > width) {
            out.push_back(line);
            line = word;
        } else {
            line = candidate;
        }
        i = j + 1;
    }
    out.push_back(line);
}
}  // namespace

// With a canvas scale of 2 and a total scale of 3, own is 1.5 and the result 3. A zero result
// becomes 1 because callers divide by it.
float Text::PixelsPerUnit() const {
    Canvas* c = canvas();
    float s = c ? c->rootCanvas()->scaleFactor() : 1.0f;
    Vector2 ls = transform()->lossyScale();
    float own = std::abs(ls.y) / (s > 0 ? s : 1.0f);  // scale below the canvas
    float ppu = s * own;
    return ppu > 0 ? ppu : 1.0f;
}

// Measures unwrapped lines at fontSize itself, without the canvas scale.
float Text::preferredWidth() const {
    FontEngine* font = FontEngine::Current();
    if (!font || fontSize <= 0) return 0;
    float w = 0;
    for (const auto& l : SplitLines(m_text)) w = std::max(w, font->LineWidth(l, fontSize));
    return w;
}

float Text::preferredHeight() const {
    FontEngine* font = FontEngine::Current();
    if (!font || fontSize <= 0 || m_text.empty()) return 0;
    return static_cast<float>(SplitLines(m_text).size()) * font->LineHeight(fontSize) * lineSpacing;
}

int Text::PixelSize(float ppu) const {
    // At least 1, since Layout produces nothing for a size of 0. Font size 14 at 1.5 pixels per
    // unit gives 21.
    return std::max(1, static_cast<int>(std::lround(static_cast<float>(fontSize) * ppu)));
}

float Text::wrappedHeight() {
    FontEngine* font = FontEngine::Current();
    if (!font || m_text.empty() || fontSize <= 0) return 0;
    float ppu = PixelsPerUnit();
    int px = PixelSize(ppu);
    // Passes the same size and width as Populate, so a draw that follows unchanged reuses these
    // lines.
    Layout(px, transform()->rect().width * ppu);
    return font->LineHeight(px) / ppu * lineSpacing * static_cast<float>(m_lines.size());
}

void Text::Layout(int px, float wrap) {
    if (m_cachedText == m_text && m_cachedPixelSize == px && m_cachedWrap == wrap) return;
    m_cachedText = m_text;
    m_cachedPixelSize = px;
    m_cachedWrap = wrap;
    m_lines.clear();
    FontEngine* font = FontEngine::Current();
    if (!font || px <= 0) return;
    std::vector<std::string> lines;
    for (const auto& para : SplitLines(m_text)) Wrap(*font, para, px, wrap, lines);
    for (auto& l : lines) m_lines.push_back({l, font->RenderLine(l, px)});
}

void Text::Populate(DrawList& list, float alpha, bool clipped, Rect clip) {
    FontEngine* font = FontEngine::Current();
    if (!font || m_text.empty() || fontSize <= 0) return;
    RectTransform* rt = transform();
    Rect r = rt->rect();
    float ppu = PixelsPerUnit();
    int px = PixelSize(ppu);
    Layout(px, r.width * ppu);
    if (m_lines.empty()) return;

    float lineH = font->LineHeight(px) / ppu * lineSpacing;
    float blockH = lineH * static_cast<float>(m_lines.size());
    // The alignment value counts row by row, three to a row: 5 gives h = 2 and v = 1, the middle
    // right.
    int h = static_cast<int>(alignment) % 3;  // 0 left, 1 centre, 2 right
    int v = static_cast<int>(alignment) / 3;  // 0 upper, 1 middle, 2 lower
    // Y points up, so this is the block's upper edge. For a rect from 0 to 100 and a block 40 high
    // it is 100, 70 or 40.
    float top = v == 0 ? r.yMax() : v == 1 ? r.center().y + blockH / 2 : r.yMin() + blockH;
    Affine2 m = rt->LocalToWorld();
    for (size_t i = 0; i < m_lines.size(); ++i) {
        const auto& line = m_lines[i];
        // Skipped lines still count in i, so the lines below keep their place.
        if (!line.texture) continue;
        float w = static_cast<float>(line.texture->width()) / ppu;
        float th = static_cast<float>(line.texture->height()) / ppu;
        float x = h == 0 ? r.xMin() : h == 1 ? r.center().x - w / 2 : r.xMax() - w;
        // Centres the texture in its line slot: with lineH 20 and th 16, 2 units stay free above
        // and below.
        float y1 = top - lineH * static_cast<float>(i) - (lineH - th) / 2;
        float y0 = y1 - th;
        DrawQuad q;
        // A bare pointer: m_lines holds the texture, so the quad must be used before Layout
        // rebuilds the lines.
        q.texture = line.texture.get();
        q.corners[0] = m.Apply({x, y0});
        q.corners[1] = m.Apply({x, y1});
        q.corners[2] = m.Apply({x + w, y1});
        q.corners[3] = m.Apply({x + w, y0});
        q.color = color;
        q.color.a *= alpha;
        q.clipped = clipped;
        q.clip = clip;
        list.quads.push_back(q);
    }
}

}  // namespace platform
