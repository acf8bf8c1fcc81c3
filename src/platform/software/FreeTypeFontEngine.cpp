/*
 * Measures lines of text and draws them into textures with FreeType. Load opens a face; each
 * measuring or drawing call then goes through SetSize, which puts the face at the wanted pixel
 * size, and on a cache miss through Layout, which walks the text and sums glyph advances.
 * RenderLine copies the placed glyphs' coverage into a texture's alpha. Glyphs, widths and lines
 * are cached under the current size, so SetSize must succeed before Layout or GlyphFor runs.
 * Positions are in 26.6 fixed point, 64 units to a pixel, until they are turned into pixels.
 */
#include "platform/software/FreeTypeFontEngine.h"

#include <ft2build.h>
#include FT_FREETYPE_H

#include <algorithm>
#include <cmath>
#include <map>
#include <utility>
#include <vector>

#include "platform/Log.h"
#include "platform/Texture2D.h"
#include "platform/software/FontSource.h"

namespace platform {

namespace {
constexpr int kMinSize = 1;
constexpr int kMaxSize = 512;
constexpr std::size_t kMaxCodepoints = 2048;  // longer lines are cut
constexpr std::size_t kMaxGlyphs = 4096;      // cache sizes; past them the cache starts over
constexpr std::size_t kMaxLines = 512;

// Rounds a 26.6 value up to a whole pixel: 65 becomes 128, and 64 stays 64.
long Ceil26(long v) { return (v + 63) & ~63L; }
}  // namespace

struct FreeTypeFontEngine::Impl {
    struct Glyph {
        int width = 0, rows = 0, left = 0, top = 0;
        long advance = 0;                    // 26.6
        std::vector<std::uint8_t> coverage;  // top row first
    };

    FT_Library library = nullptr;
    FT_Face face = nullptr;
    int size = 0;
    int ascent = 0;
    int lineHeight = 0;
    std::map<std::pair<int, FT_UInt>, Glyph> glyphs;
    std::map<std::pair<int, std::string>, std::shared_ptr<Texture2D>> lines;
    std::map<std::pair<int, std::string>, float> widths;

    // The face goes first: FT_Done_FreeType also destroys the library's remaining faces, so
    // releasing the face afterwards would touch freed memory.
    ~Impl() {
        if (face) FT_Done_Face(face);
        if (library) FT_Done_FreeType(library);
    }

    bool SetSize(int px) {
        if (!face) return false;
        px = std::clamp(px, kMinSize, kMaxSize);
        // Load sets size to 0, which the clamp cannot produce, so a new face does not take this
        // shortcut and gets sized on first use.
        if (px == size) return true;
        if (FT_Set_Pixel_Sizes(face, 0, static_cast<FT_UInt>(px)) != 0) return false;
        size = px;
        // Rounded up as the window's text library does, so both lay lines out alike.
        FT_Fixed scale = face->size->metrics.y_scale;
        // FT_MulFix scales font units to 26.6. A scaled ascender of 1000 rounds up to 1024, which
        // is 16 pixels.
        ascent = static_cast<int>(Ceil26(FT_MulFix(face->ascender, scale)) >> 6);
        lineHeight = static_cast<int>(Ceil26(FT_MulFix(face->height, scale)) >> 6);
        return true;
    }

    const Glyph& GlyphFor(FT_UInt index) {
        auto key = std::make_pair(size, index);
        auto it = glyphs.find(key);
        if (it != glyphs.end()) return it->second;
        // Clearing ends the life of references returned earlier, so callers must finish with one
        // glyph before asking for the next, as Layout and RenderLine do.
        if (glyphs.size() >= kMaxGlyphs) glyphs.clear();
        Glyph g;
        // A glyph that fails to load is cached too, empty and with no advance, so it is not tried
        // again while it stays cached. One without a bitmap, such as a space, still keeps its
        // advance.
        if (FT_Load_Glyph(face, index, FT_LOAD_RENDER | FT_LOAD_TARGET_LIGHT) == 0) {
            FT_GlyphSlot slot = face->glyph;
            const FT_Bitmap& bm = slot->bitmap;
            g.advance = slot->advance.x;
            if (bm.pixel_mode == FT_PIXEL_MODE_GRAY && bm.buffer) {
                g.width = static_cast<int>(bm.width);
                g.rows = static_cast<int>(bm.rows);
                g.left = slot->bitmap_left;
                g.top = slot->bitmap_top;
                g.coverage.resize(static_cast<std::size_t>(g.width) * g.rows);
                // FreeType's rows are pitch bytes apart, which may differ from the width; the copy
                // is packed so that a row starts at r * width.
                for (int r = 0; r < g.rows; ++r)
                    std::copy_n(bm.buffer + static_cast<std::ptrdiff_t>(r) * bm.pitch, g.width,
                                g.coverage.begin() + static_cast<std::ptrdiff_t>(r) * g.width);
            }
        }
        return glyphs.emplace(key, std::move(g)).first->second;
    }

    // Glyph indices with their pen positions (26.6); returns the total advance.
    long Layout(std::string_view utf8, std::vector<std::pair<FT_UInt, long>>* placed) {
        std::vector<char32_t> cps = DecodeUtf8(utf8);
        if (cps.size() > kMaxCodepoints) cps.resize(kMaxCodepoints);
        long pen = 0;
        FT_UInt previous = 0;
        bool kerning = FT_HAS_KERNING(face);
        for (char32_t cp : cps) {
            FT_UInt index = FT_Get_Char_Index(face, cp);
            // Index 0 is the font's missing-glyph entry, so pairs that include it are not kerned.
            // The adjustment is added before the glyph is placed, which moves this glyph and those
            // after it.
            if (kerning && previous && index) {
                FT_Vector k{};
                if (FT_Get_Kerning(face, previous, index, FT_KERNING_DEFAULT, &k) == 0) pen += k.x;
            }
            if (placed) placed->emplace_back(index, pen);
            pen += GlyphFor(index).advance;
            previous = index;
        }
        return pen;
    }
};

FreeTypeFontEngine::FreeTypeFontEngine() : m_impl(std::make_unique<Impl>()) {}
FreeTypeFontEngine::~FreeTypeFontEngine() = default;

bool FreeTypeFontEngine::Loaded() const { return m_impl->face != nullptr; }

bool FreeTypeFontEngine::Load(const std::string& fontFile) {
    Impl& s = *m_impl;
    if (!s.library && FT_Init_FreeType(&s.library) != 0) {
        s.library = nullptr;
        Log::Error("font: FreeType cannot start");
        return false;
    }
    // Opened into a local first, so a failed load leaves the current face and its caches in use.
    FT_Face face = nullptr;
    if (fontFile.empty() || FT_New_Face(s.library, fontFile.c_str(), 0, &face) != 0) {
        Log::Error("font: cannot load '" + fontFile + "'");
        return false;
    }
    if (s.face) FT_Done_Face(s.face);
    s.face = face;
    s.size = 0;
    // Glyph indices and finished lines belong to the old face and would show its letters if kept.
    s.glyphs.clear();
    s.lines.clear();
    s.widths.clear();
    return true;
}

float FreeTypeFontEngine::LineWidth(std::string_view utf8, int pixelSize) {
    Impl& s = *m_impl;
    if (utf8.empty() || !s.SetSize(pixelSize)) return 0;
    // Uses the clamped size, so requests for 600 and 512 pixels share an entry.
    auto key = std::make_pair(s.size, std::string(utf8));
    if (auto it = s.widths.find(key); it != s.widths.end()) return it->second;
    if (s.widths.size() >= kMaxLines) s.widths.clear();
    // Negative kerning could pull the pen below zero, hence the floor. The fraction is kept here,
    // while RenderLine rounds up: 650 units measure 10.16 pixels but need a texture 11 wide.
    float w = static_cast<float>(std::max(0L, s.Layout(utf8, nullptr))) / 64.0f;
    s.widths.emplace(std::move(key), w);
    return w;
}

float FreeTypeFontEngine::LineHeight(int pixelSize) {
    Impl& s = *m_impl;
    return s.SetSize(pixelSize) ? static_cast<float>(s.lineHeight) : 0.0f;
}

std::shared_ptr<Texture2D> FreeTypeFontEngine::RenderLine(std::string_view utf8, int pixelSize) {
    Impl& s = *m_impl;
    if (utf8.empty() || !s.SetSize(pixelSize)) return nullptr;
    auto key = std::make_pair(s.size, std::string(utf8));
    if (auto it = s.lines.find(key); it != s.lines.end()) return it->second;

    std::vector<std::pair<FT_UInt, long>> placed;
    long advance = s.Layout(utf8, &placed);
    int width = static_cast<int>(std::ceil(static_cast<float>(std::max(0L, advance)) / 64.0f));
    int height = s.lineHeight;
    if (width <= 0 || height <= 0) return nullptr;
    width = std::min(width, Texture2D::kMaxDimension);

    auto tex = std::make_shared<Texture2D>(width, height, TextureFormat::RGBA32);
    tex->name = "text";
    tex->wrapMode = TextureWrapMode::Clamp;
    std::uint8_t* px = tex->RawData();
    // White even where no glyph lands, so a quad's tint alone sets the text colour and bilinear
    // mixing at letter edges brings in no dark fringe.
    for (int i = 0; i < width * height; ++i) {
        px[i * 4 + 0] = px[i * 4 + 1] = px[i * 4 + 2] = 255;
    }
    for (const auto& [index, pen] : placed) {
        const Impl::Glyph& g = s.GlyphFor(index);
        // Rounds the pen to the nearest pixel: 100 units (1.56 pixels) gives (100 + 32) >> 6 = 2.
        // The bitmap's left bearing is then added.
        int x0 = static_cast<int>((pen + 32) >> 6) + g.left;
        int y0 = s.ascent - g.top;  // image row (from the top) of the bitmap's first row
        for (int r = 0; r < g.rows; ++r) {
            int y = y0 + r;
            if (y < 0 || y >= height) continue;
            // Texture rows run bottom first while glyph rows run top first: with a height of 20,
            // image row 0 goes to texture row 19.
            std::uint8_t* row = px + static_cast<std::size_t>(height - 1 - y) * width * 4;
            for (int c = 0; c < g.width; ++c) {
                int x = x0 + c;
                // Parts of a glyph outside the line's box are cut, such as a negative left bearing
                // at the start or text past the maximum width.
                if (x < 0 || x >= width) continue;
                std::uint8_t cov = g.coverage[static_cast<std::size_t>(r) * g.width + c];
                std::uint8_t& a = row[x * 4 + 3];
                a = std::max(a, cov);  // overlapping glyphs keep the stronger coverage
            }
        }
    }
    tex->Apply();
    // Drops the cache's own references; a texture a caller still holds lives on.
    if (s.lines.size() >= kMaxLines) s.lines.clear();
    s.lines.emplace(std::move(key), tex);
    return tex;
}

}  // namespace platform
