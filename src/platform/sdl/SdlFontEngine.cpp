/*
 * Measures and draws single lines of text with SDL2_ttf. Load must succeed before the queries give
 * results; without a font, widths and heights are 0 and RenderLine returns null. The three queries
 * get their font from FontFor, which opens sizes on demand, and RenderLine takes its texture width
 * from LineWidth. A cache that is full is emptied whole, and Close drops the caches together with
 * the fonts.
 */
#include "platform/sdl/SdlFontEngine.h"

#include <algorithm>
#include <cmath>

#include "platform/Log.h"
#include "platform/Texture2D.h"
#include "platform/software/FontSource.h"

namespace platform {

namespace {
constexpr int kMinSize = 1;
constexpr int kMaxSize = 512;
constexpr std::size_t kMaxSizes = 16;  // open fonts; past it they are closed and reopened on demand
constexpr std::size_t kMaxLines = 512;
constexpr std::size_t kMaxCodepoints = 2048;

// Valid UTF-8, cut to a length a texture can hold.
std::string Prepare(std::string_view utf8) {
    std::string s = SanitizeUtf8(utf8);
    std::size_t count = 0;
    for (std::size_t i = 0; i < s.size(); ++i) {
        // Counts code points by skipping continuation bytes: in C3 A9 only C3 counts. The cut
        // falls on the first byte of code point 2049, so no character is split.
        if ((static_cast<unsigned char>(s[i]) & 0xC0) != 0x80 && ++count > kMaxCodepoints) {
            s.resize(i);
            break;
        }
    }
    return s;
}
}  // namespace

SdlFontEngine::~SdlFontEngine() { Close(); }

bool SdlFontEngine::Load(const std::string& fontFile) {
    Close();
    if (TTF_Init() != 0) {
        Log::Error(std::string("font: SDL_ttf cannot start: ") + TTF_GetError());
        return false;
    }
    m_started = true;
    m_file = fontFile;
    // Opening one size is the test of the file; m_started and m_file have to be set before it
    // because FontFor checks them.
    if (fontFile.empty() || !FontFor(24)) {
        Log::Error("font: cannot load '" + fontFile + "'");
        // The cleared name makes FontFor return null from now on; m_started stays set so that
        // Close still ends SDL_ttf.
        m_file.clear();
        return false;
    }
    return true;
}

void SdlFontEngine::Close() {
    m_lines.clear();
    m_widths.clear();
    for (auto& [size, font] : m_fonts) TTF_CloseFont(font);
    m_fonts.clear();
    if (m_started) TTF_Quit();
    m_started = false;
    m_file.clear();
}

TTF_Font* SdlFontEngine::FontFor(int pixelSize) {
    if (!m_started || m_file.empty()) return nullptr;
    pixelSize = std::clamp(pixelSize, kMinSize, kMaxSize);
    if (auto it = m_fonts.find(pixelSize); it != m_fonts.end()) return it->second;
    // This closes fonts handed out earlier, so a returned pointer holds only until a call with a
    // size that is not open.
    if (m_fonts.size() >= kMaxSizes) {
        for (auto& [size, font] : m_fonts) TTF_CloseFont(font);
        m_fonts.clear();
    }
    TTF_Font* font = TTF_OpenFont(m_file.c_str(), pixelSize);
    if (!font) return nullptr;
    TTF_SetFontHinting(font, TTF_HINTING_LIGHT);
    m_fonts[pixelSize] = font;
    return font;
}

float SdlFontEngine::LineWidth(std::string_view utf8, int pixelSize) {
    TTF_Font* font = utf8.empty() ? nullptr : FontFor(pixelSize);
    if (!font) return 0;
    // The key takes the clamped size, so 600 and 512 share one entry.
    auto key = std::make_pair(std::clamp(pixelSize, kMinSize, kMaxSize), std::string(utf8));
    if (auto it = m_widths.find(key); it != m_widths.end()) return it->second;
    int w = 0, h = 0;
    if (TTF_SizeUTF8(font, Prepare(utf8).c_str(), &w, &h) != 0) w = 0;
    if (m_widths.size() >= kMaxLines) m_widths.clear();
    m_widths.emplace(std::move(key), static_cast<float>(w));
    return static_cast<float>(w);
}

float SdlFontEngine::LineHeight(int pixelSize) {
    TTF_Font* font = FontFor(pixelSize);
    return font ? static_cast<float>(TTF_FontLineSkip(font)) : 0.0f;
}

std::shared_ptr<Texture2D> SdlFontEngine::RenderLine(std::string_view utf8, int pixelSize) {
    TTF_Font* font = utf8.empty() ? nullptr : FontFor(pixelSize);
    if (!font) return nullptr;
    auto key = std::make_pair(std::clamp(pixelSize, kMinSize, kMaxSize), std::string(utf8));
    if (auto it = m_lines.find(key); it != m_lines.end()) return it->second;

    // LineWidth asks for the same size, which is open already, so font stays valid across the
    // call.
    const int width = std::min(static_cast<int>(std::ceil(LineWidth(utf8, pixelSize))), Texture2D::kMaxDimension);
    const int height = TTF_FontLineSkip(font);
    if (width <= 0 || height <= 0) return nullptr;
    SDL_Surface* rendered = TTF_RenderUTF8_Blended(font, Prepare(utf8).c_str(), SDL_Color{255, 255, 255, 255});
    SDL_Surface* rgba = rendered ? SDL_ConvertSurfaceFormat(rendered, SDL_PIXELFORMAT_RGBA32, 0) : nullptr;
    if (rendered) SDL_FreeSurface(rendered);
    if (!rgba) return nullptr;

    auto tex = std::make_shared<Texture2D>(width, height, TextureFormat::RGBA32);
    tex->name = "text";
    tex->wrapMode = TextureWrapMode::Clamp;
    std::uint8_t* px = tex->RawData();
    SDL_LockSurface(rgba);
    const auto* src = static_cast<const std::uint8_t*>(rgba->pixels);
    for (int y = 0; y < height; ++y) {  // y counts from the top
        // Texture rows run from the bottom up: with height 30, y 0 goes to row 29.
        std::uint8_t* row = px + static_cast<std::size_t>(height - 1 - y) * width * 4;
        for (int x = 0; x < width; ++x) {
            // White everywhere with the glyph coverage in alpha, so that a draw colour can tint
            // the text; pixels beyond the rendered surface are transparent.
            row[x * 4 + 0] = row[x * 4 + 1] = row[x * 4 + 2] = 255;
            row[x * 4 + 3] = y < rgba->h && x < rgba->w ? src[y * rgba->pitch + x * 4 + 3] : 0;
        }
    }
    SDL_UnlockSurface(rgba);
    SDL_FreeSurface(rgba);
    tex->Apply();
    // Callers holding a texture keep it alive; only the cache's references go.
    if (m_lines.size() >= kMaxLines) m_lines.clear();
    m_lines.emplace(std::move(key), tex);
    return tex;
}

}  // namespace platform
