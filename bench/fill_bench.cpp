// Flood fill and picture-save figures, each against a reference measured in
// the same run: fills against a memcpy of the picture buffer, cold and warm
// (and the breadth-first fill written plainly), saves against libpng at its
// defaults. Pictures: generated line art, a maze, and harder art with shaded
// paper, anti-aliased strokes, many small regions and speckles.
// Prints medians over repeated runs; the picture is restored, untimed,
// before each fill.
#include "coloring/ColoringFill.h"
#include "coloring/ColoringSaveTexture.h"

#include "platform/Files.h"
#include "platform/Guid.h"
#include "platform/Log.h"
#include "platform/ProcessScope.h"
#include "platform/Random.h"
#include "platform/Texture2D.h"

#include <malloc.h>
#include <png.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <deque>
#include <filesystem>
#include <functional>
#include <new>
#include <optional>
#include <queue>
#include <random>
#include <string>
#include <vector>

#include "support/MedianTime.h"

using platform::Color;
using platform::Color32;
using platform::Texture2D;
using Puddlefern::Coloring::ColoringFill;
using Puddlefern::Coloring::TextureType;

// ---------------------------------------------------------------- heap watch

// Live and peak bytes on the heap, so a fill's extra memory is measured
// rather than taken from the fill's own account.
static std::atomic<long long> g_live{0};
static std::atomic<long long> g_peak{0};

static void* Track(void* p) {
    if (!p) throw std::bad_alloc();
    long long now = g_live += static_cast<long long>(malloc_usable_size(p));
    long long peak = g_peak.load();
    while (now > peak && !g_peak.compare_exchange_weak(peak, now)) {
    }
    return p;
}
void* operator new(std::size_t n) { return Track(std::malloc(n ? n : 1)); }
void* operator new[](std::size_t n) { return Track(std::malloc(n ? n : 1)); }
void operator delete(void* p) noexcept {
    if (!p) return;
    g_live -= static_cast<long long>(malloc_usable_size(p));
    std::free(p);
}
void operator delete[](void* p) noexcept { operator delete(p); }
void operator delete(void* p, std::size_t) noexcept { operator delete(p); }
void operator delete[](void* p, std::size_t) noexcept { operator delete(p); }

namespace {

// ---------------------------------------------------------------- timing

using Clock = std::chrono::steady_clock;

// Median of `runs` timings of `work`, each after an untimed `prepare`.
double MedianMs(int runs, const std::function<void()>& prepare, const std::function<void()>& work) {
    std::vector<double> t;
    for (int i = 0; i < runs; ++i) {
        prepare();
        auto a = Clock::now();
        work();
        t.push_back(Ms(Clock::now() - a));
    }
    std::sort(t.begin(), t.end());
    return t[t.size() / 2];
}

// Pushes the picture and everything else out of the caches: reads and
// writes a buffer larger than the last-level cache.
volatile std::uint64_t g_evictSink;
void EvictCaches() {
    static std::vector<std::uint64_t> junk((std::size_t{96} << 20) / sizeof(std::uint64_t), 1);
    std::uint64_t sum = 0;
    for (auto& v : junk) sum += v++;
    g_evictSink = sum;
}

// A fill against one memcpy of the whole picture buffer, both starting from
// cold caches (as a tap comes after frames of drawing, not after a copy of
// the picture), and against the same memcpy repeated at once, warm: each run
// times all three in turn, so that the machine's load hits them alike.
// Medians of the fill, of the memcpys, and of the ratios run by run.
struct Paired {
    double fillMs, memcpyMs, ratio, warmMs, warmRatio;
};
Paired TimeAgainstMemcpy(int runs, const Texture2D& picture, std::vector<std::uint8_t>& copy,
                         const std::function<void()>& restore, const std::function<void()>& fill) {
    std::vector<double> f, m, r, w, wr;
    for (int i = 0; i < runs; ++i) {
        EvictCaches();
        auto a = Clock::now();
        std::memcpy(copy.data(), picture.RawData(), picture.RawSize());
        m.push_back(Ms(Clock::now() - a));
        a = Clock::now();
        std::memcpy(copy.data(), picture.RawData(), picture.RawSize());
        w.push_back(Ms(Clock::now() - a));
        restore();
        EvictCaches();
        auto b = Clock::now();
        fill();
        f.push_back(Ms(Clock::now() - b));
        r.push_back(f.back() / m.back());
        wr.push_back(f.back() / w.back());
    }
    return {Median(f), Median(m), Median(r), Median(w), Median(wr)};
}

// ---------------------------------------------------------------- pictures

constexpr Color32 kWhite{255, 255, 255, 255};
constexpr Color32 kInk{0, 0, 0, 255};

Texture2D Blank(int size) {
    Texture2D tex(size, size);
    std::vector<Color32> px(static_cast<size_t>(size) * static_cast<size_t>(size), kWhite);
    tex.SetPixels32(px);
    return tex;
}

// Paints a disc; `keepInk` leaves ink already there alone (fringes).
void Disc(Texture2D& t, float cx, float cy, float r, Color32 c, bool keepInk = false) {
    const int x0 = std::max(0, static_cast<int>(cx - r)), x1 = std::min(t.width() - 1, static_cast<int>(cx + r));
    const int y0 = std::max(0, static_cast<int>(cy - r)), y1 = std::min(t.height() - 1, static_cast<int>(cy + r));
    for (int y = y0; y <= y1; ++y)
        for (int x = x0; x <= x1; ++x) {
            float dx = static_cast<float>(x) - cx, dy = static_cast<float>(y) - cy;
            if (dx * dx + dy * dy > r * r) continue;
            if (keepInk && t.GetPixel32(x, y) == kInk) continue;
            t.SetPixel32(x, y, c);
        }
}

// A thick stroke with a one-pixel light-grey fringe, like anti-aliased ink.
void Stroke(Texture2D& t, float x0, float y0, float x1, float y1, float width) {
    const float len = std::hypot(x1 - x0, y1 - y0);
    const int steps = std::max(1, static_cast<int>(len));
    for (int i = 0; i <= steps; ++i) {
        float f = static_cast<float>(i) / static_cast<float>(steps);
        float x = x0 + (x1 - x0) * f, y = y0 + (y1 - y0) * f;
        Disc(t, x, y, width / 2 + 1, {170, 170, 170, 255}, true);
    }
    for (int i = 0; i <= steps; ++i) {
        float f = static_cast<float>(i) / static_cast<float>(steps);
        Disc(t, x0 + (x1 - x0) * f, y0 + (y1 - y0) * f, width / 2, kInk);
    }
}

void Ring(Texture2D& t, float cx, float cy, float r, float width) {
    const int n = std::max(16, static_cast<int>(r));
    for (int i = 0; i < n; ++i) {
        float a0 = 6.2831853f * static_cast<float>(i) / static_cast<float>(n);
        float a1 = 6.2831853f * static_cast<float>(i + 1) / static_cast<float>(n);
        Stroke(t, cx + r * std::cos(a0), cy + r * std::sin(a0), cx + r * std::cos(a1), cy + r * std::sin(a1), width);
    }
}

// Colouring-book line art: one plain disc (the small region), eight discs cut
// into pieces, open strokes over the background (grass, rays) that make its
// outline ragged. The background is the big region.
struct LineArt {
    Texture2D tex;
    ColoringFill::Point big, small;
};

LineArt MakeLineArt(int size) {
    const float s = static_cast<float>(size);
    const float ink = std::max(2.0f, s / 400);
    Texture2D t = Blank(size);
    std::mt19937 gen(7);
    std::uniform_real_distribution<float> u(0, 1);
    // Eight discs on a ring, each split by two chords.
    for (int i = 0; i < 8; ++i) {
        float a = 6.2831853f * static_cast<float>(i) / 8;
        float cx = s / 2 + 0.33f * s * std::cos(a), cy = s / 2 + 0.33f * s * std::sin(a);
        float r = 0.11f * s;
        Ring(t, cx, cy, r, ink);
        Stroke(t, cx - r, cy, cx + r, cy, ink);
        Stroke(t, cx, cy - r, cx, cy + r * 0.5f, ink);
    }
    // The small region: a plain disc in the middle.
    const float rs = std::sqrt(0.05f / 3.14159265f) * s;
    Ring(t, s / 2, s / 2, rs + ink, ink);
    // Open strokes over the background.
    for (int i = 0; i < 120; ++i) {
        float x = u(gen) * s, y = u(gen) * s;
        float a = u(gen) * 6.2831853f, l = (0.01f + 0.04f * u(gen)) * s;
        Stroke(t, x, y, x + l * std::cos(a), y + l * std::sin(a), ink * 0.6f);
    }
    return {std::move(t), {1, 1}, {size / 2, size / 2}};
}

// A perfect maze of 20-pixel cells with one-pixel walls: one region of long
// corridors covering about 95% of the picture.
LineArt MakeMaze(int size) {
    const int cell = 20;
    const int n = size / cell;
    Texture2D t = Blank(size);
    std::vector<std::uint8_t> seen(static_cast<size_t>(n * n), 0);
    std::vector<std::uint8_t> openE(static_cast<size_t>(n * n), 0), openN(static_cast<size_t>(n * n), 0);
    std::mt19937 gen(11);
    std::vector<int> stack{0};
    seen[0] = 1;
    while (!stack.empty()) {
        int c = stack.back();
        int cx = c % n, cy = c / n;
        int options[4], k = 0;
        if (cx + 1 < n && !seen[static_cast<size_t>(c + 1)]) options[k++] = 0;
        if (cx > 0 && !seen[static_cast<size_t>(c - 1)]) options[k++] = 1;
        if (cy + 1 < n && !seen[static_cast<size_t>(c + n)]) options[k++] = 2;
        if (cy > 0 && !seen[static_cast<size_t>(c - n)]) options[k++] = 3;
        if (!k) {
            stack.pop_back();
            continue;
        }
        int d = options[gen() % static_cast<unsigned>(k)];
        int next = d == 0 ? c + 1 : d == 1 ? c - 1 : d == 2 ? c + n : c - n;
        if (d == 0) openE[static_cast<size_t>(c)] = 1;
        if (d == 1) openE[static_cast<size_t>(next)] = 1;
        if (d == 2) openN[static_cast<size_t>(c)] = 1;
        if (d == 3) openN[static_cast<size_t>(next)] = 1;
        seen[static_cast<size_t>(next)] = 1;
        stack.push_back(next);
    }
    for (int cy = 0; cy < n; ++cy)
        for (int cx = 0; cx < n; ++cx) {
            int c = cy * n + cx;
            int x0 = cx * cell, y0 = cy * cell;
            for (int i = 0; i <= cell; ++i) {
                if (!openE[static_cast<size_t>(c)] && x0 + cell < size && y0 + i < size)
                    t.SetPixel32(x0 + cell, y0 + i, kInk);
                if (!openN[static_cast<size_t>(c)] && y0 + cell < size && x0 + i < size)
                    t.SetPixel32(x0 + i, y0 + cell, kInk);
            }
        }
    return {std::move(t), {1, 1}, {1, 1}};
}

// A comb: one-pixel teeth every four columns with three-pixel gaps between
// them, all rising from the bottom two rows to the top edge (`snake` false:
// every gap opens onto the bottom rows), or alternately from the bottom and
// down from the top (`snake` true: one long corridor through every gap in
// turn). Short runs in every row, and for the snake a walk that goes up and
// down the picture a quarter of its width times.
LineArt MakeComb(int size, bool snake) {
    Texture2D t = Blank(size);
    for (int x = 2; x < size; x += 4) {
        const bool fromTop = !snake || x % 8 == 2;
        for (int y = 0; y < size; ++y)
            if (fromTop ? y >= 2 : y < size - 2) t.SetPixel32(x, y, kInk);
    }
    return {std::move(t), {0, 0}, {0, 0}};
}

// Harder line art, the kind a scanned or painted page gives: shaded paper
// with grain (light pixels off white, varying slowly and a little at random), anti-aliased strokes of grey edge
// pixels on both sides of the threshold, a dense mesh of crossing strokes in
// the middle cutting it into hundreds of small regions, and noise speckles
// (isolated dark pixels that the fill must walk round, and light grey ones
// it must cross). The ragged background around the mesh is the big region.
LineArt MakeHardArt(int size) {
    const float s = static_cast<float>(size);
    Texture2D t(size, size);
    std::mt19937 gen(29);
    std::uniform_real_distribution<float> u(0, 1);
    std::vector<Color32> px(static_cast<size_t>(size) * static_cast<size_t>(size));
    // Paper: a slow shading across the page, as a scan or a painted wash
    // gives, with a little grain on top.
    for (int y = 0; y < size; ++y)
        for (int x = 0; x < size; ++x) {
            const float fx = static_cast<float>(x) / s, fy = static_cast<float>(y) / s;
            const float tone = 238.0f + 8.0f * std::sin(fx * 7.1f + 1.3f) * std::cos(fy * 5.3f) + 6.0f * fy;
            const auto v = static_cast<std::uint8_t>(std::clamp(tone + static_cast<float>(gen() % 3) - 1.0f, 0.0f, 255.0f));
            px[static_cast<size_t>(y) * static_cast<size_t>(size) + static_cast<size_t>(x)] = {
                v, v, static_cast<std::uint8_t>(v - 6), 255};
        }
    // Darkens a pixel to `ink` (0 = black) by coverage c, keeping the darker value.
    auto ink = [&](int x, int y, float c) {
        if (x < 0 || y < 0 || x >= size || y >= size || c <= 0) return;
        Color32& p = px[static_cast<size_t>(y) * static_cast<size_t>(size) + static_cast<size_t>(x)];
        const auto v = static_cast<std::uint8_t>(std::lround(255.0f * (1.0f - std::min(c, 1.0f))));
        if (v < p.r) p = {v, v, v, 255};
    };
    // An anti-aliased stroke: coverage falls off linearly over one pixel at its edges.
    auto stroke = [&](float x0, float y0, float x1, float y1, float width) {
        const float dx = x1 - x0, dy = y1 - y0, len2 = std::max(dx * dx + dy * dy, 1e-6f);
        const int bx0 = static_cast<int>(std::min(x0, x1) - width - 2), bx1 = static_cast<int>(std::max(x0, x1) + width + 2);
        const int by0 = static_cast<int>(std::min(y0, y1) - width - 2), by1 = static_cast<int>(std::max(y0, y1) + width + 2);
        for (int y = std::max(by0, 0); y <= std::min(by1, size - 1); ++y)
            for (int x = std::max(bx0, 0); x <= std::min(bx1, size - 1); ++x) {
                const float px0 = static_cast<float>(x) + 0.5f - x0, py0 = static_cast<float>(y) + 0.5f - y0;
                const float f = std::clamp((px0 * dx + py0 * dy) / len2, 0.0f, 1.0f);
                const float ex = px0 - f * dx, ey = py0 - f * dy;
                ink(x, y, width / 2 + 0.5f - std::sqrt(ex * ex + ey * ey));
            }
    };
    const float w = std::max(1.6f, s / 700);
    // The mesh: long strokes across the middle square.
    const float m0 = 0.2f * s, m1 = 0.8f * s;
    for (int i = 0; i < 60; ++i) {
        const bool across = i % 2 == 0;
        const float a = m0 + (m1 - m0) * u(gen), b = m0 + (m1 - m0) * u(gen);
        if (across)
            stroke(m0, a, m1, b, w);
        else
            stroke(a, m0, b, m1, w);
    }
    // Its frame, closed, so the mesh is cut off from the background.
    stroke(m0, m0, m1, m0, w), stroke(m1, m0, m1, m1, w), stroke(m1, m1, m0, m1, w), stroke(m0, m1, m0, m0, w);
    // Open strokes over the background: grass, rays, scribbles.
    for (int i = 0; i < 300; ++i) {
        float x = u(gen) * s, y = u(gen) * s;
        if (x > m0 - 20 && x < m1 + 20 && y > m0 - 20 && y < m1 + 20) continue;
        const float a = u(gen) * 6.2831853f, l = (0.005f + 0.03f * u(gen)) * s;
        stroke(x, y, x + l * std::cos(a), y + l * std::sin(a), w * 0.7f);
    }
    // Speckles: one pixel in 400, dark or a light grey.
    for (size_t i = 0; i < px.size() / 400; ++i) {
        Color32& p = px[gen() % px.size()];
        const auto v = static_cast<std::uint8_t>(gen() % 2 ? gen() % 90 : 110 + gen() % 100);
        p = {v, v, v, 255};
    }
    px[static_cast<size_t>(size) + 1] = {255, 255, 255, 255};  // the big region's seed
    t.SetPixels32(px);
    // The small region: the mesh cell nearest the middle.
    ColoringFill::Point small{size / 2, size / 2};
    for (int r = 0; r < size / 4 && !ColoringFill::IsFillable(t, small.x, small.y); ++r) small = {size / 2 + r, size / 2};
    return {std::move(t), {1, 1}, small};
}

// ---------------------------------------------------------------- the plain fill

// The breadth-first fill written plainly: a queue with room for every
// pixel, a flag per pixel, float pixel access. The baseline for the speed-up.
void PlainFill(Texture2D& tex, int sx, int sy, Color color, TextureType look) {
    const int w = tex.width(), h = tex.height();
    auto fillable = [&](int x, int y) {
        if (x < 0 || y < 0 || x >= w || y >= h) return false;
        Color32 c = tex.GetPixel32(x, y);
        return c.r > 102 || c.g > 102 || c.b > 102;
    };
    if (!fillable(sx, sy)) return;
    platform::Random rng = platform::Random::NewSeededFromGuid();
    float alpha = static_cast<float>(rng.Next(1, 5)) * 0.1f;
    std::vector<ColoringFill::Point> queue;
    queue.reserve(static_cast<size_t>(w) * static_cast<size_t>(h));
    size_t head = 0;
    queue.push_back({sx, sy});
    std::vector<bool> visited(static_cast<size_t>(w) * static_cast<size_t>(h), false);
    while (head < queue.size()) {
        ColoringFill::Point p = queue[head++];
        if (visited[static_cast<size_t>(p.y) * static_cast<size_t>(w) + static_cast<size_t>(p.x)]) continue;
        Color c = color;
        if (look == TextureType::Pencil) {
            if (rng.Next(1, 100) > 89) alpha = static_cast<float>(rng.Next(1, 5)) * 0.1f;
            c.a = alpha;
        }
        tex.SetPixel(p.x, p.y, c);
        visited[static_cast<size_t>(p.y) * static_cast<size_t>(w) + static_cast<size_t>(p.x)] = true;
        const ColoringFill::Point next[4] = {{p.x + 1, p.y}, {p.x - 1, p.y}, {p.x, p.y + 1}, {p.x, p.y - 1}};
        for (const auto& n : next)
            if (fillable(n.x, n.y)) {
                if (queue.size() == queue.capacity()) return;  // room for w x h entries, as guarded
                queue.push_back(n);
            }
    }
}

long long RegionSize(const Texture2D& before, const Texture2D& after) {
    long long n = 0;
    for (size_t i = 0; i < before.RawSize(); i += 4) n += std::memcmp(before.RawData() + i, after.RawData() + i, 4) != 0;
    return n;
}

// `only`: when not empty, just the regions whose name holds it.
void FillFigures(const std::string& only) {
    const Color paint(0.9f, 0.3f, 0.2f, 1);
    std::printf(
        "== Flood fill (medians). Each fill is timed against a memcpy of the picture buffer from\n"
        "   cold caches and against the same memcpy repeated at once (warm), run by run; the ratios are\n"
        "   medians of those pairs. Targets are on the warm memcpy at 2048x2048: solid on the big\n"
        "   regions, pencil and glitter on every art's big region, the worst arts (maze, combs) included.\n");
    for (int size : {1024, 2048}) {
        const size_t bytes = static_cast<size_t>(size) * static_cast<size_t>(size) * 4;
        std::vector<std::uint8_t> src(bytes, 1), dst(bytes, 0);
        const int runs = size == 2048 ? 25 : 50;
        const double warmMs = MedianMs(
            runs * 2, [] {}, [&] { std::memcpy(dst.data(), src.data(), bytes); });
        std::printf("\n%dx%d  memcpy of the %zu MB picture, repeated with both buffers warm: %.3f ms\n", size, size,
                    bytes >> 20, warmMs);

        LineArt art = MakeLineArt(size);
        LineArt maze = MakeMaze(size);
        LineArt hard = MakeHardArt(size);
        LineArt comb = MakeComb(size, false);
        LineArt snake = MakeComb(size, true);
        // Targets as multiples of the warm memcpy (0: none), judged at 2048x2048.
        struct Region {
            const char* name;
            const Texture2D* pristine;
            ColoringFill::Point seed;
            double solidTarget, texturedTarget;
        } regions[] = {{"big region", &art.tex, art.big, 2, 16},
                       {"5% region", &art.tex, art.small, 0, 0},
                       {"maze", &maze.tex, maze.big, 0, 16},
                       {"comb", &comb.tex, comb.big, 0, 16},
                       {"snake comb", &snake.tex, snake.big, 0, 16},
                       {"hard art, big region", &hard.tex, hard.big, 2, 16},
                       {"hard art, small region", &hard.tex, hard.small, 0, 0}};
        for (const auto& r : regions) {
            if (!only.empty() && std::string(r.name).find(only) == std::string::npos) continue;
            Texture2D work = *r.pristine;
            ColoringFill fill, portable;
            portable.UsePortableCode(true);
            fill.Fill(work, r.seed.x, r.seed.y, paint, TextureType::Solid);
            const long long pixels = RegionSize(*r.pristine, work);
            std::printf("  %-22s %9lld px (%4.1f%%)\n", r.name, pixels,
                        100.0 * static_cast<double>(pixels) / (static_cast<double>(size) * size));
            auto restore = [&] { std::memcpy(work.RawData(), r.pristine->RawData(), bytes); };
            struct Row {
                const char* what;
                std::function<void()> run;
                double warmTarget;  // x the warm memcpy; 0: no target
                int runs;
            } rows[] = {
                {"solid (spans)", [&] { fill.Fill(work, r.seed.x, r.seed.y, paint, TextureType::Solid); }, r.solidTarget,
                 runs},
                {"solid (breadth-first)",
                 [&] { fill.FillBreadthFirst(work, r.seed.x, r.seed.y, paint, TextureType::Solid); }, 0, runs},
                {"pencil", [&] { fill.Fill(work, r.seed.x, r.seed.y, paint, TextureType::Pencil); }, r.texturedTarget, runs},
                {"glitter", [&] { fill.Fill(work, r.seed.x, r.seed.y, paint, TextureType::Glitter); }, r.texturedTarget,
                 runs},
                {"pencil, plain C++ code", [&] { portable.Fill(work, r.seed.x, r.seed.y, paint, TextureType::Pencil); }, 0,
                 runs / 5},
                {"plain breadth-first solid", [&] { PlainFill(work, r.seed.x, r.seed.y, paint, TextureType::Solid); }, 0, 5},
                {"plain breadth-first pencil", [&] { PlainFill(work, r.seed.x, r.seed.y, paint, TextureType::Pencil); }, 0,
                 5},
            };
            for (const auto& row : rows) {
                const Paired t = TimeAgainstMemcpy(row.runs, work, dst, restore, row.run);
                // Extra heap during one more run: the peak above what was live before it.
                restore();
                g_peak = g_live.load();
                const long long base = g_live.load();
                row.run();
                const long long extra = g_peak.load() - base;
                const double warm = t.warmRatio;
                const bool judged = row.warmTarget > 0 && size == 2048;
                char verdict[40] = "";
                if (judged)
                    std::snprintf(verdict, sizeof verdict, " [target <= %gx %s]", row.warmTarget,
                                  warm <= row.warmTarget ? "met" : "MISSED");
                std::printf(
                    "    %-27s %8.3f ms  %6.1fx warm memcpy (%.3f ms)%-24s  %6.2fx cold (%.3f ms)  peak extra %7.1f KB (%.3f B/px)\n",
                    row.what, t.fillMs, warm, t.warmMs, verdict, t.ratio, t.memcpyMs, static_cast<double>(extra) / 1024.0,
                    static_cast<double>(extra) / (static_cast<double>(size) * size));
            }
        }
    }
}

// ---------------------------------------------------------------- saving

// libpng with everything left at its defaults (zlib level 6, filters chosen
// per row), into memory: the reference for the save figures.
std::vector<std::uint8_t> LibpngDefault(const Texture2D& tex) {
    std::vector<std::uint8_t> out;
    png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
    png_infop info = png_create_info_struct(png);
    if (setjmp(png_jmpbuf(png))) {
        png_destroy_write_struct(&png, &info);
        return {};
    }
    png_set_write_fn(
        png, &out,
        [](png_structp p, png_bytep data, png_size_t n) {
            auto* o = static_cast<std::vector<std::uint8_t>*>(png_get_io_ptr(p));
            o->insert(o->end(), data, data + n);
        },
        nullptr);
    png_set_IHDR(png, info, static_cast<png_uint_32>(tex.width()), static_cast<png_uint_32>(tex.height()), 8,
                 PNG_COLOR_TYPE_RGBA, PNG_INTERLACE_NONE, PNG_COMPRESSION_TYPE_DEFAULT, PNG_FILTER_TYPE_DEFAULT);
    png_write_info(png, info);
    const std::size_t rowBytes = static_cast<std::size_t>(tex.width()) * 4;
    for (int y = tex.height() - 1; y >= 0; --y)  // PNG rows top first
        png_write_row(png, tex.RawData() + rowBytes * static_cast<std::size_t>(y));
    png_write_end(png, nullptr);
    png_destroy_write_struct(&png, &info);
    return out;
}

// Colours a picture's regions as a child might: mostly solid, some pencil
// and glitter, one seed every 32 pixels where the region is not coloured yet.
void ColourIn(Texture2D& picture) {
    const Texture2D blank = picture;
    std::mt19937 gen(3);
    ColoringFill fill;
    for (int y = 16; y < picture.height(); y += 32)
        for (int x = 16; x < picture.width(); x += 32) {
            // Only regions not coloured yet: the pixel still has its line-art value.
            if (picture.GetPixel32(x, y) != blank.GetPixel32(x, y) || !ColoringFill::IsFillable(picture, x, y)) continue;
            const Color c(std::uniform_real_distribution<float>(0.45f, 1)(gen),
                          std::uniform_real_distribution<float>(0.45f, 1)(gen),
                          std::uniform_real_distribution<float>(0.45f, 1)(gen), 1);
            const auto look = static_cast<unsigned>(gen() % 10);
            fill.Fill(picture, x, y, c,
                      look < 6   ? TextureType::Solid
                      : look < 8 ? TextureType::Pencil
                                 : TextureType::Glitter);
        }
}

// A shipped picture at `size` (scaled, anti-aliased edges and all), or an
// empty texture when the assets are not at hand.
std::optional<Texture2D> ShippedPicture(int size) {
    const std::string assets = PF_BENCH_ASSETS_DIR;
    auto bytes = platform::Files::ReadAllBytes(assets + "/resources/Coloring/Book1/1.png");
    Texture2D art(1, 1);
    if (!bytes || !art.LoadImage(*bytes)) return std::nullopt;
    art.wrapMode = platform::TextureWrapMode::Clamp;
    Texture2D picture(size, size);
    std::vector<Color32> px(static_cast<size_t>(size) * static_cast<size_t>(size));
    const float n = static_cast<float>(size);
    for (int y = 0; y < size; ++y)
        for (int x = 0; x < size; ++x)
            px[static_cast<size_t>(y) * static_cast<size_t>(size) + static_cast<size_t>(x)] =
                art.GetPixelBilinear((static_cast<float>(x) + 0.5f) / n, (static_cast<float>(y) + 0.5f) / n).ToColor32();
    picture.SetPixels32(px);
    return picture;
}

// `target`: the most the save (picture and thumbnail, encoded and written)
// may take as a share of libpng's default encode of the picture alone.
void SaveOne(const char* what, const Texture2D& picture, bool judged, double target, const std::string& dir) {
    Puddlefern::Coloring::ColoringSaveTexture saver;
    std::vector<std::uint8_t> ref, ours;
    // Interleaved, so that the machine's load hits both alike; medians and
    // the median of the ratios run by run.
    std::vector<double> refMs, encMs, ratio;
    for (int i = 0; i < 7; ++i) {
        auto a = Clock::now();
        ref = LibpngDefault(picture);
        refMs.push_back(Ms(Clock::now() - a));
        a = Clock::now();
        ours = Puddlefern::Coloring::ColoringSaveTexture::EncodePicture(picture);
        encMs.push_back(Ms(Clock::now() - a));
        ratio.push_back(encMs.back() / refMs.back());
    }
    // The picture is saved over its last copy, as the app does after the first save.
    std::vector<double> saveRatio;
    for (int i = 0; i < 7; ++i) {
        auto a = Clock::now();
        (void)LibpngDefault(picture);
        const double r = Ms(Clock::now() - a);
        a = Clock::now();
        if (!saver.SaveTextureToFile(picture, "0", "0")) std::printf("  save failed\n");
        saveRatio.push_back(Ms(Clock::now() - a) / r);
    }
    const double save = MedianMs(
        7, [] {},
        [&] {
            if (!saver.SaveTextureToFile(picture, "0", "0")) std::printf("  save failed\n");
        });
    const double thumb = MedianMs(
        7, [] {}, [&] { (void)Puddlefern::Coloring::ColoringSaveTexture::MakeThumbnail(picture); });
    // Reading the files back: ours against libpng's, through the app's decoder.
    Texture2D back(1, 1);
    std::vector<double> decodeRatio;
    double decOurs = 0, decRef = 0;
    for (int i = 0; i < 7; ++i) {
        auto a = Clock::now();
        const bool okRef = back.LoadImage(ref);
        const double r = Ms(Clock::now() - a);
        a = Clock::now();
        const bool okOurs = back.LoadImage(ours);
        const double o = Ms(Clock::now() - a);
        if (!okRef || !okOurs) std::printf("  a file did not decode\n");
        decodeRatio.push_back(o / r);
        decOurs += o / 7, decRef += r / 7;
    }
    const bool exact =
        back.RawSize() == picture.RawSize() && std::memcmp(back.RawData(), picture.RawData(), picture.RawSize()) == 0;
    const double sizeRatio = static_cast<double>(ours.size()) / static_cast<double>(ref.size());
    const double timeRatio = Median(ratio);
    std::printf("  %s\n", what);
    std::printf("    libpng, default settings, into memory:   %8.2f ms  %8zu bytes\n", Median(refMs), ref.size());
    std::printf(
        "    EncodePicture, into memory:             %8.2f ms  %8zu bytes  = %.3fx libpng's time%s, %.3fx its size%s\n",
        Median(encMs), ours.size(), timeRatio, judged ? (timeRatio <= 0.12 ? " [target met]" : " [TARGET MISSED]") : "",
        sizeRatio, judged ? (sizeRatio <= 1.1 ? " [target met]" : " [TARGET MISSED]") : "");
    const double saveShare = Median(saveRatio);
    std::printf("    SaveTextureToFile, picture and thumbnail written to disk: %.2f ms (thumbnail sampling %.2f ms)\n", save,
                thumb);
    std::printf("      = %.3fx libpng's encode of the picture, target <= %.2fx%s\n", saveShare, target,
                saveShare <= target ? " [target met]" : " [TARGET MISSED]");
    std::printf("    decoding our file: %.2f ms = %.2fx decoding libpng's (%.2f ms); pixels %s\n", decOurs,
                Median(decodeRatio), decRef, exact ? "exact" : "DIFFER");
    (void)dir;
}

void SaveFigures() {
    const std::string dir = (std::filesystem::temp_directory_path() / "pf-fill-bench").string();
    std::filesystem::create_directories(dir);
    platform::Files::SetPersistentDataPath(dir);
    for (int size : {1024, 2048}) {
        std::printf("\n== Saving a coloured %dx%d picture (medians; size targets on the hard art)\n", size, size);
        Texture2D hard = MakeHardArt(size).tex;
        ColourIn(hard);
        SaveOne("hard art, coloured", hard, true, 0.25, dir);
        if (auto shipped = ShippedPicture(size)) {
            ColourIn(*shipped);
            SaveOne("own art (a shipped picture), coloured", *shipped, false, 0.15, dir);
        } else {
            std::printf("  (the shipped picture is not at hand under %s)\n", PF_BENCH_ASSETS_DIR);
        }
    }
    platform::Files::SetPersistentDataPath("");
    std::error_code ec;
    std::filesystem::remove_all(dir, ec);
}

}  // namespace

// With "fills" or "saves" only that half runs; "fills NAME" runs only the
// regions whose name holds NAME.
int main(int argc, char** argv) {
    platform::ProcessScope process;
    process.LogSink([](platform::LogLevel, const std::string&) {});
    const std::string only = argc > 1 ? argv[1] : "";
    if (only != "saves") FillFigures(only == "fills" && argc > 2 ? argv[2] : "");
    if (only != "fills") SaveFigures();
    return 0;
}
