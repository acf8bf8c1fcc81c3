#include "coloring/BreadthFirstWalk.h"

#include <algorithm>
#include <vector>

#include "coloring/CandidateBytes.h"
#include "coloring/FillLooks.h"
#include "core/MathExtensions.h"
#include "platform/Log.h"

namespace Puddlefern::Coloring::FillParts {

using platform::Texture2D;

namespace {

// The walk loop does as little as it can per pixel, because it runs once per
// pixel of the region:
// - Every neighbour test is taken without a branch: the neighbour's byte is
//   read and its "not reached" bit cleared, and its offset is written to the
//   queue and kept only when the bit was set. Which neighbours are new is
//   close to a coin toss, and mispredicted branches would cost more.
// - The queue is a plain array that the live part is moved back to the front
//   of (or that grows) at checkpoints, every kBatch pixels, where the next
//   batch of look values is drawn too; between checkpoints nothing is checked
//   but the rows, two comparisons: the classified rows always form one run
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
    const std::uint8_t* code = codes + kBatch;  // empty: the first checkpoint fills it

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
    std::uint32_t inLo = 0, inHi = 0;  // empty: the first pixel sets them

    auto take = [&](std::uint32_t at) {
        const std::uint8_t was = map[at];
        map[at] = static_cast<std::uint8_t>(was & 0xFEu);
        buf[tail] = at;
        tail += was & 1u;
    };

    take(seed);
    bool guard = false;
    while (head != tail) {
        if (code == codes + kBatch) [[unlikely]] {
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
        // A round: the pixels queued by now, no more than the batch has
        // codes left for, walked without a check between them.
        const std::uint8_t* const roundEnd =
            code + std::min<std::size_t>(tail - head, static_cast<std::size_t>(codes + kBatch - code));
        do {
            const std::uint32_t at = buf[head++];
            if (at < inLo || at >= inHi) [[unlikely]] {
                const int r = state.RowOf(at);
                if (r == lo) state.Classify(--lo);
                if (r == hi) state.Classify(++hi);
                inLo = static_cast<std::uint32_t>(lo + 1) * stride;
                inHi = static_cast<std::uint32_t>(hi) * stride;
            }
            map[at] = *code++;
            take(at + 1);  // right, left, up, down
            take(at - 1);
            take(at + stride);
            take(at - stride);
        } while (code != roundEnd);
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
