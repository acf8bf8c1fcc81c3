// Flood fill of one closed region of the canvas texture: the light pixels
// 4-connected to the tapped one, bounded by the dark lines of the line art,
// written solid or with the streaky pencil or speckled glitter look.
#pragma once

#include <cstddef>
#include <cstdint>

#include "platform/Math.h"
#include "platform/Texture2D.h"

namespace Puddlefern::Coloring {

// The look of a fill; the texture picker hands one of these to the canvas.
enum class TextureType { Solid = 0, Pencil = 1, Glitter = 2 };

class ColoringFill {
public:
    // A pixel position; (0, 0) is the bottom-left pixel.
    struct Point {
        int x = 0;
        int y = 0;
        constexpr Point() = default;
        constexpr Point(int x_, int y_) : x(x_), y(y_) {}
        constexpr bool operator==(const Point&) const = default;
    };

    // A pixel is border when red, green and blue are all at most this.
    static constexpr float m_borderTreshold = 0.4f;
    // The same threshold on 8-bit channels (0.4 * 255). Compared as integers:
    // 102 / 255.0f is a hair above 0.4 as a double and would read as light.
    static constexpr std::uint8_t kBorderByte = 102;

    // Inside the texture and at least one of red, green, blue above 102; alpha is ignored.
    static bool IsFillable(const platform::Texture2D& texture, int x, int y);

    // Fills the region around (x, y) with `color` in the given look; a seed
    // that is not fillable (a line pixel, or outside the texture) changes
    // nothing, and so does a look outside the three. Marks the changed rows;
    // the caller applies the texture.
    //
    // Pencil and glitter draw their alphas pixel by pixel in breadth-first
    // order (right, left, up, down neighbours), so runs of one pencil alpha
    // follow that order. Solid writes one value everywhere and uses a faster
    // span walk that reaches exactly the same pixels. Scratch memory: about
    // one byte per pixel for the breadth-first walk, one bit for the span walk.
    // The walks live in BreadthFirstWalk.h and SpanWalk.h, their maps of the
    // picture in CandidateBytes.h and CandidateBits.h, the looks in FillLooks.h.
    void Fill(platform::Texture2D& texture, int x, int y, platform::Color color, TextureType colorTexture);

    // The breadth-first walk for any look, solid included; Fill uses it for
    // pencil and glitter. Exposed so the two walks can be compared.
    void FillBreadthFirst(platform::Texture2D& texture, int x, int y, platform::Color color, TextureType colorTexture);

    // Bytes of scratch memory the last fill held at its peak (its map of the
    // picture and its queue or waiting spans), for tests and the benchmark.
    std::size_t LastScratchBytes() const { return m_lastScratchBytes; }

    // Whether the last fill gave any pixel a new value (a tap on a line, or
    // solid red over solid red, changes nothing).
    bool LastFillChanged() const { return m_lastChanged; }

    // With `on`, later fills use only their plain C++ code, as built for
    // targets without SSE2 (such as WebAssembly): the same pixels in the same
    // order, more slowly. For tests and the benchmark; off by default.
    void UsePortableCode(bool on) { m_portable = on; }

private:
#if defined(__SSE2__)
    bool Portable() const { return m_portable; }
#else
    bool Portable() const { return true; }
#endif

    std::size_t m_lastScratchBytes = 0;
    bool m_portable = false;
    bool m_lastChanged = false;
};

}  // namespace Puddlefern::Coloring
