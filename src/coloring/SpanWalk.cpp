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

// The segments waiting to be scanned. The walk sweeps rows: it takes every
// segment of the row at hand, then those of the next row in the direction it
// is going; only when that has none does it go back to the latest segment
// found elsewhere (an overhang), from where it sweeps on in that segment's
// direction. So a row's pixels are mostly written while its texels are
// still in the caches from classifying it, rather than one branch of the
// region at a time with the other branches' rows long gone from the caches.
class WaitingSegments {
public:
    WaitingSegments() {
        for (auto* list : {&m_a, &m_b, &m_elsewhere}) list->reserve(256);
    }
    WaitingSegments(const WaitingSegments&) = delete;
    WaitingSegments& operator=(const WaitingSegments&) = delete;

    std::size_t Count() const { return m_a.size() + m_b.size() + m_elsewhere.size(); }
    std::size_t Bytes() const { return (m_a.capacity() + m_b.capacity() + m_elsewhere.capacity()) * sizeof(Segment); }

    void Add(const Segment& s) { (s.r == m_nextRow ? *m_next : m_elsewhere).push_back(s); }

    // The next segment to scan (there is one).
    Segment Take() {
        if (m_now->empty()) {
            if (m_next->empty()) {
                const Segment s = m_elsewhere.back();
                m_elsewhere.pop_back();
                m_dir = s.dr < 0 ? -1 : 1;
                m_nextRow = s.r + m_dir;
                return s;
            }
            std::swap(m_now, m_next);
            m_nextRow += m_dir;
        }
        const Segment s = m_now->back();
        m_now->pop_back();
        return s;
    }

private:
    std::vector<Segment> m_a, m_b;
    std::vector<Segment>* m_now = &m_a;   // of the row at hand
    std::vector<Segment>* m_next = &m_b;  // of row m_nextRow, the next in the walk's direction
    std::vector<Segment> m_elsewhere;     // of other rows, the latest last
    int m_nextRow = -1, m_dir = 1;        // no row at hand yet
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

    WaitingSegments waiting;
    waiting.Add({sy + 1, sx + 1, sx + 1, 0});
    int rMin = sy + 1, rMax = sy + 1, cMin = sx + 1, cMax = sx + 1;
    bool guard = false;
    auto push = [&](int r, int cl, int cr, int dr) {
        if (r < 1 || r > h) return;
        if (waiting.Count() >= limit) {  // the guard against runaway growth
            guard = true;
            return;
        }
        waiting.Add({r, cl, cr, dr});
    };
    while (waiting.Count() && !guard) {
        const Segment s = waiting.Take();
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
    if (guard) platform::Log::Error("fill stopped: its waiting spans outgrew the texture");
    tex.MarkChanged(platform::TexelBox{cMin - 1, rMin - 1, cMax - 1, rMax - 1});
    return bits.Bytes() + waiting.Bytes();
}

}  // namespace

std::size_t WalkSpans(Texture2D& tex, int x, int y, platform::Color color, bool portable, bool& changed) {
    const std::uint32_t value = Pack(color.ToColor32());
    return tex.BytesPerPixel() == 4 ? Walk<4>(tex, x, y, value, portable, changed)
                                    : Walk<3>(tex, x, y, value, portable, changed);
}

}  // namespace Puddlefern::Coloring::FillParts
