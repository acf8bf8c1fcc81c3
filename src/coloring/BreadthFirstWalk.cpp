#include "coloring/BreadthFirstWalk.h"

#include <algorithm>
#include <cstdint>
#include <vector>

#include "coloring/CandidateBytes.h"
#include "coloring/FillLooks.h"
#include "core/MathExtensions.h"
#include "platform/Log.h"

namespace Puddlefern::Coloring::FillParts {

using platform::Texture2D;

namespace {

// Asks for the cache line at p + delta, which may lie outside the map
// (a prefetch never faults).
inline void Prefetch(const std::uint8_t* p, std::size_t delta) {
    __builtin_prefetch(reinterpret_cast<const void*>(reinterpret_cast<std::uintptr_t>(p) + delta));
}

// Where a round of the walk stands: the next queued pixel, the end of the
// queue, the next look code.
struct Cursor {
    const std::uint32_t* in;
    std::uint32_t* out;
    const std::uint8_t* code;
};

// Walks queued pixels, each taking the next code, until the codes reach
// `end`, the queue runs dry, or a pixel comes up whose neighbours are not
// all in classified rows (its offset outside [inLo, inLo + inSpan)); that
// pixel is left queued.
// Every neighbour is taken without a branch: its byte is read and its "not
// reached" bit cleared, and its offset is written to the queue and kept only
// when the bit was set. Which neighbours are new is close to a coin toss,
// and mispredicted branches would cost more.
inline void Round(Cursor& cur, const std::uint8_t* end, std::uint8_t* const map, const std::size_t stride,
                  const std::uint32_t inLo, const std::uint32_t inSpan) {
    const std::uint32_t* in = cur.in;
    std::uint32_t* out = cur.out;
    const std::uint8_t* code = cur.code;
    while (code != end && in != out) {
        const std::uint32_t at = *in;
        if (at - inLo >= inSpan) [[unlikely]]
            break;
        ++in;
        std::uint8_t* const p = map + at;
        // The rows a few steps up and down, asked for early: in a narrow
        // corridor the walk moves a row every few pixels, and each row's
        // bytes would otherwise come from far caches just when needed.
        Prefetch(p, 4 * stride);
        Prefetch(p, 0 - 4 * stride);
        *p = *code++;
        const std::uint8_t right = p[1], left = p[-1], up = p[stride], down = p[-stride];
        p[1] = static_cast<std::uint8_t>(right & 0xFEu);
        p[-1] = static_cast<std::uint8_t>(left & 0xFEu);
        p[stride] = static_cast<std::uint8_t>(up & 0xFEu);
        p[-stride] = static_cast<std::uint8_t>(down & 0xFEu);
        // Right, left, up, down, each written over the one before unless
        // that one was kept: the places come from sums of the kept bits, so
        // the queue's end moves once a pixel rather than once a neighbour.
        const std::size_t n1 = right & 1u, n2 = n1 + (left & 1u), n3 = n2 + (up & 1u);
        out[0] = at + 1;
        out[n1] = at - 1;
        out[n2] = at + static_cast<std::uint32_t>(stride);
        out[n3] = at - static_cast<std::uint32_t>(stride);
        out += n3 + (down & 1u);
    }
    cur = {in, out, code};
}

// The walk does as little as it can per pixel, because it runs once per
// pixel of the region:
// - The queue is a plain array that the live part is moved back to the front
//   of (or that grows) at checkpoints, every kBatch pixels, where the next
//   batch of look values is drawn too; between checkpoints nothing is checked
//   but the rows, one comparison: the classified rows always form one run
//   lo .. hi around the seed's (a row is classified when a pixel next to it
//   leaves the queue, and those lie in classified rows), and a pixel's
//   neighbours are ready when its offset lies in [inLo, inHi).
// - Every pixel enters the queue at most once, so it never holds more than
//   the texture's pixels; holding more is the guard against runaway growth.
template <int Bpp, class Look>
std::size_t Walk(Texture2D& tex, int sx, int sy, const Palette& palette, bool portable, bool& changed) {
    constexpr std::size_t kBatch = 256;  // a multiple of Rolls::kBatch
    // A new generator per textured fill; a solid one draws nothing.
    platform::Random rng = Look::kRandom ? Quorvin::MathExtensions::GetRandom() : platform::Random(0);
    Look look(rng, portable);
    std::uint8_t codes[kBatch];
    const std::uint8_t* const batchEnd = codes + kBatch;
    const std::uint8_t* code = batchEnd;  // empty: the first checkpoint fills it

    const std::size_t limit = static_cast<std::size_t>(tex.width()) * static_cast<std::size_t>(tex.height());
    CandidateBytes state(tex, portable);
    const std::uint32_t stride = state.Stride();
    std::uint8_t* const map = state.Data();

    std::vector<std::uint32_t> queue(4096);
    std::uint32_t* buf = queue.data();
    std::size_t head = 0, tail = 0;
    std::size_t peakQueue = queue.size();

    const std::uint32_t seed = state.At(sx, sy);
    int lo = state.RowOf(seed), hi = lo;
    state.Classify(lo);
    std::uint32_t inLo = 0, inSpan = 0;  // empty: the first pixel sets them

    map[seed] &= 0xFEu;
    buf[tail++] = seed;
    bool guard = false;
    while (head != tail) {
        if (code == batchEnd) [[unlikely]] {
            look.Next(codes, kBatch);
            code = codes;
            // Room for the batch's pushes, four a pixel, and one spare write.
            if (queue.size() - tail < 4 * kBatch + 4) {
                const std::size_t n = tail - head;
                if (n > limit) {
                    guard = true;
                    break;
                }
                if (n + 4 * kBatch + 4 > queue.size() / 2) {
                    std::vector<std::uint32_t> bigger(queue.size() * 2);
                    std::copy(buf + head, buf + tail, bigger.begin());
                    queue.swap(bigger);
                    peakQueue = std::max(peakQueue, queue.size() + bigger.size());
                } else {
                    std::copy(buf + head, buf + tail, buf);
                }
                buf = queue.data();
                head = 0;
                tail = n;
            }
        }
        // The rest of the batch, pixels queued on the way included.
        Cursor cur{buf + head, buf + tail, code};
        for (;;) {
            Round(cur, batchEnd, map, stride, inLo, inSpan);
            if (cur.code == batchEnd || cur.in == cur.out) break;
            // The next pixel lies next to an unclassified row.
            const int r = state.RowOf(*cur.in);
            // The walk mostly goes on the same way: the row after is asked
            // for now, to be in the caches when it is classified.
            if (r == lo) {
                state.Classify(--lo);
                state.Prefetch(lo - 1);
            }
            if (r == hi) {
                state.Classify(++hi);
                state.Prefetch(hi + 1);
            }
            inLo = static_cast<std::uint32_t>(lo + 1) * stride;
            inSpan = static_cast<std::uint32_t>(hi - lo - 1) * stride;
        }
        head = static_cast<std::size_t>(cur.in - buf);
        tail = static_cast<std::size_t>(cur.out - buf);
        code = cur.code;
    }
    if (guard) platform::Log::Error("fill stopped: its queue outgrew the texture");
    state.WritePixels<Bpp>(tex, lo, hi, palette, changed);
    return state.Bytes() + peakQueue * sizeof(std::uint32_t);
}

template <class Look>
std::size_t WalkLook(Texture2D& tex, int x, int y, platform::Color color, bool portable, bool& changed) {
    const Palette palette(color);
    return tex.BytesPerPixel() == 4 ? Walk<4, Look>(tex, x, y, palette, portable, changed)
                                    : Walk<3, Look>(tex, x, y, palette, portable, changed);
}

}  // namespace

std::size_t WalkBreadthFirst(Texture2D& tex, int x, int y, platform::Color color, TextureType look, bool portable,
                             bool& changed) {
    switch (look) {
        case TextureType::Solid: return WalkLook<SolidLook>(tex, x, y, color, portable, changed);
        case TextureType::Pencil: return WalkLook<PencilLook>(tex, x, y, color, portable, changed);
        case TextureType::Glitter: return WalkLook<GlitterLook>(tex, x, y, color, portable, changed);
    }
    return 0;
}

}  // namespace Puddlefern::Coloring::FillParts
