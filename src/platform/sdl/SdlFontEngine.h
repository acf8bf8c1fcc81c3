// Text in the window through SDL2_ttf: one TTF_Font per pixel size in use,
// widths and finished lines cached per (size, text). Lines are laid out like
// the headless engine's: the baseline sits one ascent below the top.
#pragma once

#include <SDL.h>
#include <SDL_ttf.h>

#include <map>
#include <memory>
#include <string>
#include <utility>

#include "platform/FontEngine.h"

namespace platform {

class SdlFontEngine : public FontEngine {
public:
    SdlFontEngine() = default;
    ~SdlFontEngine() override;
    SdlFontEngine(const SdlFontEngine&) = delete;
    SdlFontEngine& operator=(const SdlFontEngine&) = delete;

    // Starts SDL2_ttf and remembers the font file; false (and a log line) when it cannot be opened.
    bool Load(const std::string& fontFile);
    void Close();

    float LineWidth(std::string_view utf8, int pixelSize) override;
    float LineHeight(int pixelSize) override;
    // Lines are cached and shared: callers must not change the returned texture.
    std::shared_ptr<Texture2D> RenderLine(std::string_view utf8, int pixelSize) override;

private:
    TTF_Font* FontFor(int pixelSize);

    bool m_started = false;
    std::string m_file;
    std::map<int, TTF_Font*> m_fonts;
    std::map<std::pair<int, std::string>, float> m_widths;
    std::map<std::pair<int, std::string>, std::shared_ptr<Texture2D>> m_lines;
};

}  // namespace platform
