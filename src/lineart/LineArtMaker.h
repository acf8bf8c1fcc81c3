// A picture to colour from any picture: a photo gives the edges of its
// shapes, a drawing or a printed page its dark strokes. The picture is read
// once at a working size, then made at three levels of detail; each result is
// fitted and centred in the square canvas on white, with lines of one steady
// width, closed regions and none below the size floor.
#pragma once

#include "lineart/Plane.h"

#include <array>
#include <climits>
#include <cstdint>

namespace lineart {

enum class PictureKind { Photo, Drawing };
enum class Detail { Fewer = 0, Some = 1, More = 2 };

constexpr int kCanvasSize = 1024;
// The longest side the picture is worked on; the canvas is twice that.
constexpr int kWorkingSide = kCanvasSize / 2;
// Lines are drawn this far around their centre line (canvas pixels): 12 px wide.
constexpr int kLineReach = 5;
// The smallest region a finger can colour: a thousandth of the canvas.
constexpr int kMinRegionPixels = (kCanvasSize * kCanvasSize + 999) / 1000;

struct LineArtPicture {
    Mask lines;         // kCanvasSize x kCanvasSize, 1 on a line, rows top first
    int regions = 0;    // the regions a fill can colour, the paper around the picture included
    bool blank = true;  // nothing found in the picture: no line but a photo's frame
};

class LineArtMaker {
public:
    // `rgba`: width x height pixels of 4 bytes, rows top first (read only here).
    LineArtMaker(const std::uint8_t* rgba, int width, int height);

    PictureKind kind() const { return m_kind; }
    // Where the picture lies in the canvas.
    int left() const { return m_left; }
    int top() const { return m_top; }
    int contentWidth() const { return m_colour.r.width * 2; }
    int contentHeight() const { return m_colour.r.height * 2; }

    // One level; never more than `maxRegions` regions (when that many can be had).
    LineArtPicture Make(Detail detail, int maxRegions = INT_MAX) const;
    // The three levels, indexed by Detail, with fewer <= some <= more regions.
    std::array<LineArtPicture, 3> MakeAll() const;

private:
    Mask CentreLines(Detail detail) const;
    Mask Frame() const;
    Mask Render(const Mask& centre) const;

    Colour m_colour;
    Grey m_ink;
    PictureKind m_kind = PictureKind::Drawing;
    int m_left = 0, m_top = 0;
};

}  // namespace lineart
