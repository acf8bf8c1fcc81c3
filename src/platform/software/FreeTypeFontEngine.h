// Text for the headless backend: FreeType rasterises the same font file the
// window uses, so screenshots show real letters. Glyphs are cached per pixel
// size, finished lines per (size, text). Deterministic for a given font file.
#pragma once

#include <memory>
#include <string>

#include "platform/FontEngine.h"

namespace platform {

class FreeTypeFontEngine : public FontEngine {
public:
    FreeTypeFontEngine();
    ~FreeTypeFontEngine() override;
    FreeTypeFontEngine(const FreeTypeFontEngine&) = delete;
    FreeTypeFontEngine& operator=(const FreeTypeFontEngine&) = delete;

    // False (and a log line) when the file cannot be read as a font; texts then measure as empty.
    bool Load(const std::string& fontFile);
    bool Loaded() const;

    float LineWidth(std::string_view utf8, int pixelSize) override;
    float LineHeight(int pixelSize) override;
    // Lines are cached and shared: callers must not change the returned texture.
    std::shared_ptr<Texture2D> RenderLine(std::string_view utf8, int pixelSize) override;

private:
    struct Impl;
    std::unique_ptr<Impl> m_impl;
};

}  // namespace platform
