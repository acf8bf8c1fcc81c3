#include "coloring/SpanWalk.h"

#include <algorithm>
#include <cstring>
#include <vector>

#include "coloring/CandidateBits.h"
#include "coloring/FillPixels.h"
#include "platform/Log.h"

namespace Puddlefern::Coloring::FillParts {

using platform::Texture2D;

namespace {

// Bit row r is to be scanned between columns cl and cr for unreached
// fillable runs; the range is a run just filled in row r - dr (dr 0 for the
// seed). A run found may reach past either end of the range: under those
// overhangs the row it came from is scanned again; the rest of that row is
// the run that led here.
struct Segment {
    int r, cl, cr, dr;
};

template <int Bpp>
bool SpanDiffers(const std::uint8_t* line, int n, std::uint32_t value) {
    for (int i = 0; i < n; ++i)
        if (std::memcmp(line + static_cast<std::size_t>(i) * Bpp, &value, Bpp) != 0) return true;
    return false;
}

template <int Bpp>
std::size_t Walk(Texture2D& tex, int sx, int sy, std::uint32_t value, bool portable, bool& changed) {
    const int w = tex.width();
    const int h = tex.height();
    CandidateBits bits(tex, portable);
    std::uint8_t* data = tex.RawData();
    const std::size_t limit = static_cast<std::size_t>(w) * static_cast<std::size_t>(h);

    std::vector<Segment> stack;
    stack.reserve(256);
    stack.push_back({sy + 1, sx + 1, sx + 1, 0});
    int rMin = sy + 1, rMax = sy + 1, cMin = sx + 1, cMax = sx + 1;
    bool guard = false;
    auto push = [&](int r, int cl, int cr, int dr) {
        if (r < 1 || r > h) return;
        if (stack.size() >= limit) {  // the guard against runaway growth
            guard = true;
            return;
        }
        stack.push_back({r, cl, cr, dr});
    };
    while (!stack.empty() && !guard) {
        const Segment s = stack.back();
        stack.pop_back();
        std::uint64_t* row = bits.Row(s.r);
        int c = s.cl;
        for (;;) {
            c = CandidateBits::NextSet(row, c, s.cr);
            if (c < 0) break;
            const int a = c == s.cl ? CandidateBits::RunStart(row, c) : c;
            const int b = CandidateBits::RunEnd(row, c);
            CandidateBits::ClearRange(row, a, b);
            std::uint8_t* line =
                data +
                (static_cast<std::size_t>(s.r - 1) * static_cast<std::size_t>(w) + static_cast<std::size_t>(a - 1)) * Bpp;
            if constexpr (Bpp == 4) {
                std::uint32_t* px = reinterpret_cast<std::uint32_t*>(line);  // RGBA rows are 4-byte aligned
                // Compared only until the first pixel that changes.
                if (!changed) changed = std::any_of(px, px + (b - a + 1), [value](std::uint32_t p) { return p != value; });
                std::fill(px, px + (b - a + 1), value);
            } else {
                if (!changed) changed = SpanDiffers<Bpp>(line, b - a + 1, value);
                for (int i = 0; i <= b - a; ++i) Put<Bpp>(line, static_cast<std::size_t>(i), value);
            }
            rMin = std::min(rMin, s.r);
            rMax = std::max(rMax, s.r);
            cMin = std::min(cMin, a);
            cMax = std::max(cMax, b);
            if (s.dr == 0) {
                push(s.r + 1, a, b, 1);
                push(s.r - 1, a, b, -1);
            } else {
                push(s.r + s.dr, a, b, s.dr);
                if (a < s.cl) push(s.r - s.dr, a, s.cl - 1, -s.dr);
                if (b > s.cr) push(s.r - s.dr, s.cr + 1, b, -s.dr);
            }
            c = b + 2;  // b + 1 is a clear bit
            if (c > s.cr) break;
        }
    }
    if (guard) platform::Log::Error("fill stopped: its span stack outgrew the texture");
    tex.MarkChanged(platform::TexelBox{cMin - 1, rMin - 1, cMax - 1, rMax - 1});
    return bits.Bytes() + stack.capacity() * sizeof(Segment);
}

}  // namespace

std::size_t WalkSpans(Texture2D& tex, int x, int y, platform::Color color, bool portable, bool& changed) {
    const std::uint32_t value = Pack(color.ToColor32());
    return tex.BytesPerPixel() == 4 ? Walk<4>(tex, x, y, value, portable, changed)
                                    : Walk<3>(tex, x, y, value, portable, changed);
}

}  // namespace Puddlefern::Coloring::FillParts
