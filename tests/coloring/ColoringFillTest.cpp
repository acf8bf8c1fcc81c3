// The flood fill: pixel classes at the 102/103 edge, 4-connectivity, the span
// walk of solid fills against the breadth-first walk (and both against a
// plain queue-and-flags fill), and the random rules of pencil and glitter.
#include "coloring/ColoringFill.h"

#include "core/MathExtensions.h"

#include "platform/Guid.h"
#include "platform/Random.h"
#include "platform/Texture2D.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <deque>
#include <map>
#include <random>
#include <set>
#include <string>
#include <vector>

using platform::Color;
using platform::Color32;
using platform::Guid;
using platform::Texture2D;
using platform::TextureFormat;
using Puddlefern::Coloring::ColoringFill;
using Puddlefern::Coloring::TextureType;

namespace {

constexpr Color32 kWhite{255, 255, 255, 255};
constexpr Color32 kLine{0, 0, 0, 255};
constexpr Color32 kRed{255, 0, 0, 255};
const Color kRedF = Color::FromColor32(kRed);

// The pencil and glitter speck alphas 0.1 .. 0.4 as stored bytes.
const std::set<int> kSpeckAlphas = {26, 51, 77, 102};

// '.' white, '#' black line, 'g' grey 102 (still line), 'h' grey 103 (light),
// 't' white with alpha 0, 'R' red. The first text row is the top of the picture.
const std::map<char, Color32> kPalette = {
    {'.', kWhite}, {'#', kLine}, {'g', {102, 102, 102, 255}}, {'h', {103, 103, 103, 255}}, {'t', {255, 255, 255, 0}},
    {'R', kRed}};

Texture2D Picture(const std::vector<std::string>& rows, TextureFormat format = TextureFormat::RGBA32) {
    const int h = static_cast<int>(rows.size());
    const int w = static_cast<int>(rows[0].size());
    Texture2D tex(w, h, format);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x)
            tex.SetPixel32(x, y, kPalette.at(rows[static_cast<size_t>(h - 1 - y)][static_cast<size_t>(x)]));
    return tex;
}

std::vector<std::string> Render(const Texture2D& tex) {
    std::vector<std::string> rows;
    for (int y = tex.height() - 1; y >= 0; --y) {
        std::string row;
        for (int x = 0; x < tex.width(); ++x) {
            char ch = '?';
            for (const auto& [k, c] : kPalette)
                if (tex.GetPixel32(x, y) == c) ch = k;
            row += ch;
        }
        rows.push_back(row);
    }
    return rows;
}

bool SameBytes(const Texture2D& a, const Texture2D& b) {
    return a.RawSize() == b.RawSize() && std::memcmp(a.RawData(), b.RawData(), a.RawSize()) == 0;
}

// The rolls of a textured fill: per pixel one q in [0, 396), r = q / 4 + 1
// (1 .. 99) and k = q % 4 + 1 (1 .. 4), q = (u * 396) >> 16 for 16-bit u.
// The u come from two xorshift128+ streams stepped together, eight per step:
// the four 16-bit quarters of stream 0's output, low first, then of stream
// 1's. Their state is four SplitMix64 outputs seeded from two draws of the
// fill's generator; a fifth gives the pencil's first k from its top two bits.
class Rolls {
public:
    Rolls() {
        platform::Random rng = Quorvin::MathExtensions::GetRandom();
        std::uint64_t seed = (static_cast<std::uint64_t>(rng.NextDouble() * 0x1p53) << 11) ^
                             static_cast<std::uint64_t>(rng.NextDouble() * 0x1p53);
        for (auto& word : m_state) word = SplitMix(seed);
        m_firstK = static_cast<int>(SplitMix(seed) >> 62) + 1;
    }
    struct Roll {
        int r, k;
    };
    Roll Next() {
        if (m_next == 8) {
            for (int g = 0; g < 2; ++g) {
                std::uint64_t s1 = m_state[g];
                const std::uint64_t s0 = m_state[2 + g];
                const std::uint64_t out = s0 + s1;
                m_state[g] = s0;
                s1 ^= s1 << 23;
                m_state[2 + g] = s1 ^ s0 ^ (s1 >> 18) ^ (s0 >> 5);
                for (int i = 0; i < 4; ++i) m_u[4 * g + i] = static_cast<std::uint16_t>(out >> (16 * i));
            }
            m_next = 0;
        }
        const int q = static_cast<int>((std::uint32_t{m_u[m_next++]} * 396) >> 16);
        return {q / 4 + 1, q % 4 + 1};
    }
    int FirstK() const { return m_firstK; }

private:
    static std::uint64_t SplitMix(std::uint64_t& x) {
        std::uint64_t z = (x += 0x9E3779B97F4A7C15ull);
        z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
        z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
        return z ^ (z >> 31);
    }
    std::uint64_t m_state[4];
    std::uint16_t m_u[8] = {};
    int m_next = 8;
    int m_firstK = 0;
};

// The fill written the plain way: a queue that may hold a point several
// times, a grid of visited flags, float colours in and out. The reference
// for what every walk must write.
void PlainFill(Texture2D& tex, int sx, int sy, Color color, TextureType look) {
    const int w = tex.width(), h = tex.height();
    auto fillable = [&](int x, int y) {
        if (x < 0 || y < 0 || x >= w || y >= h) return false;
        Color32 c = tex.GetPixel32(x, y);
        return c.r > 102 || c.g > 102 || c.b > 102;
    };
    if (!fillable(sx, sy)) return;
    Rolls rolls;
    float alpha = static_cast<float>(rolls.FirstK()) * 0.1f;
    std::deque<ColoringFill::Point> queue{{sx, sy}};
    std::vector<bool> visited(static_cast<size_t>(w * h), false);
    while (!queue.empty()) {
        ColoringFill::Point p = queue.front();
        queue.pop_front();
        if (queue.size() > static_cast<size_t>(w * h)) return;
        if (visited[static_cast<size_t>(p.y * w + p.x)]) continue;
        Color c = color;
        if (look == TextureType::Pencil) {
            Rolls::Roll roll = rolls.Next();
            if (roll.r > 89) alpha = static_cast<float>(roll.k) * 0.1f;
            c.a = alpha;
        } else if (look == TextureType::Glitter) {
            Rolls::Roll roll = rolls.Next();
            if (roll.r > 89) c.a = static_cast<float>(roll.k) * 0.1f;
        }
        tex.SetPixel(p.x, p.y, c);
        visited[static_cast<size_t>(p.y * w + p.x)] = true;
        const ColoringFill::Point next[4] = {{p.x + 1, p.y}, {p.x - 1, p.y}, {p.x, p.y + 1}, {p.x, p.y - 1}};
        for (const auto& n : next)
            if (fillable(n.x, n.y)) queue.push_back(n);
    }
}

class ColoringFillTest : public ::testing::Test {
protected:
    ColoringFillTest() { portable.UsePortableCode(true); }
    void TearDown() override { Guid::SetTestSeed(std::nullopt); }
    ColoringFill fill;
    ColoringFill portable;  // the plain C++ code alone, as on targets without SSE2
};

// The box a texture has marked for upload since its last Apply, as "x0,y0-x1,y1".
std::string MarkedBox(Texture2D& tex) {
    tex.Apply();
    platform::TexelBox b;
    if (!tex.TakeUploadBox(b)) return "none";
    return std::to_string(b.xMin) + "," + std::to_string(b.yMin) + "-" + std::to_string(b.xMax) + "," +
           std::to_string(b.yMax);
}

TEST_F(ColoringFillTest, PixelIsLightWhenAnyColourChannelIsAbove102) {
    struct Case {
        Color32 pixel;
        bool fillable;
    } cases[] = {
        {{102, 102, 102, 255}, false}, {{103, 0, 0, 255}, true},   {{0, 103, 0, 255}, true},
        {{0, 0, 103, 255}, true},      {{0, 0, 0, 255}, false},    {{102, 102, 102, 0}, false},
        {{255, 255, 255, 0}, true},    {{102, 0, 255, 255}, true}, {{101, 102, 100, 255}, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << int(c.pixel.r) << "," << int(c.pixel.g) << "," << int(c.pixel.b) << ","
                                        << int(c.pixel.a));
        Texture2D tex(1, 1);
        tex.SetPixel32(0, 0, c.pixel);
        EXPECT_EQ(ColoringFill::IsFillable(tex, 0, 0), c.fillable);
        for (TextureType look : {TextureType::Solid, TextureType::Pencil}) {
            Texture2D t = tex;
            fill.Fill(t, 0, 0, kRedF, look);
            EXPECT_EQ(t.GetPixel32(0, 0) != c.pixel, c.fillable);
        }
    }
}

TEST_F(ColoringFillTest, RegionsAreFourConnectedAndBoundedByLines) {
    struct Case {
        const char* what;
        std::vector<std::string> before;
        int x, y;
        std::vector<std::string> after;
    } cases[] = {
        {"a diagonal break in a one-pixel line holds",
         {"...#....", "..#.....", ".#......", "#......."},
         0,
         3,
         {"RRR#....", "RR#.....", "R#......", "#......."}},
        {"an enclosed box fills only inside",
         {"......", ".####.", ".#..#.", ".#..#.", ".####.", "......"},
         2,
         2,
         {"......", ".####.", ".#RR#.", ".#RR#.", ".####.", "......"}},
        {"grey 102 is line, 103 is light, transparent white is reached",
         {"..g..", "tth..", "..g.."},
         4,
         0,
         {"RRgRR", "RRRRR", "RRgRR"}},
        {"a region that is the whole picture", {"...", "..."}, 1, 1, {"RRR", "RRR"}},
        {"a seed on a line changes nothing", {".#.", ".#."}, 1, 0, {".#.", ".#."}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        for (bool spans : {true, false}) {
            Texture2D tex = Picture(c.before);
            if (spans)
                fill.Fill(tex, c.x, c.y, kRedF, TextureType::Solid);
            else
                fill.FillBreadthFirst(tex, c.x, c.y, kRedF, TextureType::Solid);
            EXPECT_EQ(Render(tex), c.after) << (spans ? "span walk" : "breadth-first walk");
        }
    }
}

TEST_F(ColoringFillTest, SeedsOutsideTheTextureChangeNothing) {
    const Texture2D original = Picture({"...", "..."});
    for (auto [x, y] : {std::pair{-1, 0}, {3, 0}, {0, 2}, {0, -1}, {-100000, 5}})
        for (TextureType look : {TextureType::Solid, TextureType::Pencil, TextureType::Glitter}) {
            Texture2D tex = original;
            fill.Fill(tex, x, y, kRedF, look);
            EXPECT_TRUE(SameBytes(tex, original)) << x << "," << y;
        }
    Texture2D tex = original;
    fill.Fill(tex, 1, 1, kRedF, static_cast<TextureType>(3));
    EXPECT_TRUE(SameBytes(tex, original)) << "a look outside the three";
}

// Random line art: light and dark pixels at densities near where regions
// turn into long, branching mazes, with channels close to the threshold,
// random alphas, widths around the 64-pixel words of the walks' bit rows.
Texture2D RandomPicture(std::mt19937& gen, TextureFormat format) {
    static const int widths[] = {1, 2, 5, 63, 64, 65, 127, 128, 129, 200};
    const int w = widths[gen() % std::size(widths)];
    const int h = 1 + static_cast<int>(gen() % 90);
    const double light = std::uniform_real_distribution<double>(0.5, 0.8)(gen);
    Texture2D tex(w, h, format);
    auto channel = [&](bool high) {
        int v = static_cast<int>(gen() % 6);
        if (v == 0) return static_cast<std::uint8_t>(high ? 103 : 102);
        return static_cast<std::uint8_t>(high ? 103 + gen() % 153 : gen() % 103);
    };
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            bool isLight = std::bernoulli_distribution(light)(gen);
            Color32 c{channel(false), channel(false), channel(false),
                      static_cast<std::uint8_t>(gen() % 4 ? 255 : gen() % 256)};
            if (isLight) (gen() % 3 == 0 ? c.r : gen() % 2 ? c.g : c.b) = channel(true);
            tex.SetPixel32(x, y, c);
        }
    // Now and then a long wall or an open band, so some regions cross many words.
    if (gen() % 2) {
        int y = static_cast<int>(gen() % static_cast<unsigned>(h));
        for (int x = 0; x < w; ++x) tex.SetPixel32(x, y, gen() % 2 ? kWhite : kLine);
    }
    return tex;
}

Color RandomColor(std::mt19937& gen) {
    static const Color fixed[] = {Color(1, 0, 0, 1), Color(0.2f, 0.3f, 0.4f, 1), Color(1, 1, 1, 0.5f),
                                  Color(0.4f, 0.4f, 0.4f, 1), Color(0.41f, 0, 0, 0)};
    if (gen() % 2) return fixed[gen() % std::size(fixed)];
    std::uniform_real_distribution<float> u(0, 1);
    return Color(u(gen), u(gen), u(gen), u(gen));
}

TEST_F(ColoringFillTest, SolidSpanWalkWritesWhatTheBreadthFirstWalkWrites) {
    std::mt19937 gen(20240611);
    int filled = 0;
    for (int round = 0; round < 400; ++round) {
        const TextureFormat format = round % 5 == 4 ? TextureFormat::RGB24 : TextureFormat::RGBA32;
        Texture2D original = RandomPicture(gen, format);
        const Color color = RandomColor(gen);
        // Mostly seeds on light pixels; some anywhere, a few outside.
        int x = 0, y = 0;
        for (int tries = 0; tries < (round % 4 ? 20 : 1); ++tries) {
            x = static_cast<int>(gen() % static_cast<unsigned>(original.width() + 2)) - 1;
            y = static_cast<int>(gen() % static_cast<unsigned>(original.height() + 2)) - 1;
            if (ColoringFill::IsFillable(original, x, y)) break;
        }
        SCOPED_TRACE(testing::Message() << "round " << round << ": " << original.width() << "x" << original.height()
                                        << " seed " << x << "," << y);
        Texture2D spans = original, breadth = original, plain = original;
        original.Apply();
        spans.Apply();
        int ignore0, ignore1;
        spans.TakeUploadRows(ignore0, ignore1);

        fill.Fill(spans, x, y, color, TextureType::Solid);
        fill.FillBreadthFirst(breadth, x, y, color, TextureType::Solid);
        PlainFill(plain, x, y, color, TextureType::Solid);
        ASSERT_TRUE(SameBytes(spans, breadth));
        ASSERT_TRUE(SameBytes(spans, plain));
        {
            // The plain C++ code of both walks writes the same and marks the same rows.
            Texture2D portableSpans = original, portableBreadth = original, check = original;
            MarkedBox(portableSpans);
            MarkedBox(portableBreadth);
            MarkedBox(check);
            portable.Fill(portableSpans, x, y, color, TextureType::Solid);
            portable.FillBreadthFirst(portableBreadth, x, y, color, TextureType::Solid);
            ASSERT_TRUE(SameBytes(portableSpans, plain));
            ASSERT_TRUE(SameBytes(portableBreadth, plain));
            fill.Fill(check, x, y, color, TextureType::Solid);
            EXPECT_EQ(MarkedBox(portableSpans), MarkedBox(check));
            check = original;
            MarkedBox(check);
            fill.FillBreadthFirst(check, x, y, color, TextureType::Solid);
            EXPECT_EQ(MarkedBox(portableBreadth), MarkedBox(check));
            EXPECT_EQ(portable.LastScratchBytes(), fill.LastScratchBytes());
        }

        // The box marked for upload covers every changed pixel and no more than
        // the region (the pixels the plain fill in a colour of its own reaches).
        platform::TexelBox changedBox, regionBox;
        Texture2D region = original;
        PlainFill(region, x, y, Color(0.123f, 0.987f, 0.456f, 0.5f), TextureType::Solid);
        const int bpp = original.BytesPerPixel();
        for (int r = 0; r < original.height(); ++r)
            for (int c = 0; c < original.width(); ++c) {
                const size_t at = (static_cast<size_t>(r) * static_cast<size_t>(original.width()) + static_cast<size_t>(c)) *
                                  static_cast<size_t>(bpp);
                if (std::memcmp(original.RawData() + at, spans.RawData() + at, static_cast<size_t>(bpp)) != 0)
                    changedBox.Add({c, r, c, r});
                if (std::memcmp(original.RawData() + at, region.RawData() + at, static_cast<size_t>(bpp)) != 0)
                    regionBox.Add({c, r, c, r});
            }
        spans.Apply();
        if (!changedBox.Empty()) {
            ++filled;
            platform::TexelBox marked;
            ASSERT_TRUE(spans.TakeUploadBox(marked));
            EXPECT_LE(marked.xMin, changedBox.xMin);
            EXPECT_LE(marked.yMin, changedBox.yMin);
            EXPECT_GE(marked.xMax, changedBox.xMax);
            EXPECT_GE(marked.yMax, changedBox.yMax);
            if (bpp == 4) {
                EXPECT_EQ(marked, regionBox);
            }
        }
    }
    EXPECT_GT(filled, 250);  // the rounds must mostly be real fills to mean anything
}

TEST_F(ColoringFillTest, TexturedLooksWriteInThePlainBreadthFirstOrder) {
    std::mt19937 gen(77);
    for (int round = 0; round < 150; ++round) {
        Texture2D original = RandomPicture(gen, round % 7 == 6 ? TextureFormat::RGB24 : TextureFormat::RGBA32);
        const Color color = RandomColor(gen);
        const int x = static_cast<int>(gen() % static_cast<unsigned>(original.width()));
        const int y = static_cast<int>(gen() % static_cast<unsigned>(original.height()));
        const TextureType look = round % 2 ? TextureType::Pencil : TextureType::Glitter;
        SCOPED_TRACE(testing::Message() << "round " << round << " look " << int(look));
        Texture2D ours = original, plain = original, plainCode = original;
        MarkedBox(ours);
        MarkedBox(plainCode);
        Guid::SetTestSeed(1000 + static_cast<std::uint64_t>(round));
        fill.Fill(ours, x, y, color, look);
        Guid::SetTestSeed(1000 + static_cast<std::uint64_t>(round));
        PlainFill(plain, x, y, color, look);
        ASSERT_TRUE(SameBytes(ours, plain));
        // The plain C++ code draws the same rolls and hands them out in the
        // same order: from the same seed, the same pixels and rows.
        Guid::SetTestSeed(1000 + static_cast<std::uint64_t>(round));
        portable.Fill(plainCode, x, y, color, look);
        ASSERT_TRUE(SameBytes(plainCode, ours));
        EXPECT_EQ(MarkedBox(plainCode), MarkedBox(ours));
    }
}

// The small random pictures above never hold more than a few hundred pixels
// in the walk's queue at once. Open paper with dark specks and a few long
// walls, seeded in the middle, holds a few thousand (the front of the walk
// grows as it spreads, past what the queue starts with), and a snake of a corridor one pixel wide (walls in every
// other column, joined to the next one alternately at the bottom and the
// top) holds one or two: the queue grows and is moved back at its
// checkpoints, and walks the pixels queued a moment before within a batch.
TEST_F(ColoringFillTest, TexturedLooksKeepThePlainOrderWhenTheQueueGrowsOrRunsLow) {
    std::mt19937 gen(5);
    struct Case {
        const char* what;
        int w, h;
        ColoringFill::Point seed;
        bool snake;
        TextureType look;
    } cases[] = {{"open paper", 900, 800, {450, 400}, false, TextureType::Pencil},
                 {"snake", 96, 300, {0, 0}, true, TextureType::Pencil},
                 {"snake", 96, 300, {0, 0}, true, TextureType::Glitter}};
    for (const Case& c : cases) {
        Texture2D original(c.w, c.h);
        std::vector<Color32> px(static_cast<size_t>(c.w) * static_cast<size_t>(c.h), kWhite);
        for (int y = 0; y < c.h; ++y)
            for (int x = 0; x < c.w; ++x) {
                const bool wall = c.snake ? (x % 4 == 1 && y > 0) || (x % 4 == 3 && y < c.h - 1)
                                          : gen() % 50 == 0 || (x == 100 && y > 40) || (y == 500 && x < 600);
                if (wall) px[static_cast<size_t>(y) * static_cast<size_t>(c.w) + static_cast<size_t>(x)] = kLine;
            }
        px[static_cast<size_t>(c.seed.y) * static_cast<size_t>(c.w) + static_cast<size_t>(c.seed.x)] = kWhite;
        original.SetPixels32(px);
        SCOPED_TRACE(testing::Message() << c.what << ", look " << int(c.look));
        Texture2D ours = original, plainCode = original, plain = original;
        Guid::SetTestSeed(31);
        fill.Fill(ours, c.seed.x, c.seed.y, kRedF, c.look);
        Guid::SetTestSeed(31);
        portable.Fill(plainCode, c.seed.x, c.seed.y, kRedF, c.look);
        Guid::SetTestSeed(31);
        PlainFill(plain, c.seed.x, c.seed.y, kRedF, c.look);
        EXPECT_TRUE(SameBytes(ours, plain));
        EXPECT_TRUE(SameBytes(plainCode, plain));
        if (c.snake) {
            EXPECT_EQ(plain.GetPixel32(c.w - 2, c.h - 1).g, 0) << "the snake was followed to its end";
        }
    }
}

// A single-row strip seeded at its left end is walked left to right, so the
// stored alphas are the drawn sequence itself.
std::vector<int> StripAlphas(ColoringFill& fill, int n, Color color, TextureType look) {
    Texture2D tex(n, 1);
    for (int x = 0; x < n; ++x) tex.SetPixel32(x, 0, kWhite);
    fill.Fill(tex, 0, 0, color, look);
    std::vector<int> alphas;
    for (int x = 0; x < n; ++x) {
        Color32 c = tex.GetPixel32(x, 0);
        EXPECT_EQ((Color32{c.r, c.g, c.b, 0}), (Color32{51, 153, 204, 0})) << "red, green, blue are the colour's";
        alphas.push_back(c.a);
    }
    return alphas;
}

TEST_F(ColoringFillTest, PencilKeepsOneAlphaFrom0_1To0_4ForRunsOfAboutTenPixels) {
    Guid::SetTestSeed(7);  // the bounds below are six standard deviations wide; a fixed seed keeps them still
    const int n = Texture2D::kMaxDimension;
    std::vector<int> alphas = StripAlphas(fill, n, Color(0.2f, 0.6f, 0.8f, 1), TextureType::Pencil);
    std::set<int> seen(alphas.begin(), alphas.end());
    EXPECT_EQ(seen, kSpeckAlphas);
    // A new alpha is drawn after 10 of 99 draws, and is a different one 3 times in 4.
    int changes = 0;
    for (int i = 1; i < n; ++i) changes += alphas[static_cast<size_t>(i)] != alphas[static_cast<size_t>(i - 1)];
    const double expected = n * (10.0 / 99) * 0.75;
    EXPECT_NEAR(changes, expected, 6 * std::sqrt(expected));
}

TEST_F(ColoringFillTest, GlitterKeepsTheColoursAlphaOnAboutNinePixelsInTen) {
    Guid::SetTestSeed(8);
    const int n = Texture2D::kMaxDimension;
    std::vector<int> alphas = StripAlphas(fill, n, Color(0.2f, 0.6f, 0.8f, 0.8f), TextureType::Glitter);
    int own = 0;
    std::set<int> specks;
    for (int a : alphas) {
        if (a == 204)
            ++own;
        else
            specks.insert(a);
    }
    EXPECT_EQ(specks, kSpeckAlphas);
    const double p = 89.0 / 99;
    EXPECT_NEAR(static_cast<double>(own) / n, p, 6 * std::sqrt(p * (1 - p) / n));
    // Specks are single pixels drawn independently, not runs.
    int speckPairs = 0;
    for (int i = 1; i < n; ++i)
        speckPairs += alphas[static_cast<size_t>(i)] != 204 && alphas[static_cast<size_t>(i - 1)] != 204;
    EXPECT_NEAR(speckPairs, n * (1 - p) * (1 - p), 6 * std::sqrt(n * (1 - p) * (1 - p)));
}

TEST_F(ColoringFillTest, RefillingRewritesSolidAndRedrawsTexturedAlphas) {
    Texture2D tex = Picture({".....", ".###.", ".....", "....."});
    fill.Fill(tex, 0, 0, kRedF, TextureType::Solid);
    const Texture2D once = tex;
    fill.Fill(tex, 0, 0, kRedF, TextureType::Solid);
    EXPECT_TRUE(SameBytes(tex, once));

    Texture2D big(64, 64);
    for (int y = 0; y < 64; ++y)
        for (int x = 0; x < 64; ++x) big.SetPixel32(x, y, kWhite);
    for (TextureType look : {TextureType::Pencil, TextureType::Glitter}) {
        fill.Fill(big, 5, 5, kRedF, look);
        const Texture2D first = big;
        fill.Fill(big, 5, 5, kRedF, look);
        EXPECT_FALSE(SameBytes(big, first)) << "look " << int(look);
    }
}

TEST_F(ColoringFillTest, ReportsWhetherAFillGaveAnyPixelANewValue) {
    for (TextureFormat format : {TextureFormat::RGBA32, TextureFormat::RGB24}) {
        Texture2D tex(48, 48, format);
        for (int y = 0; y < 48; ++y)
            for (int x = 0; x < 48; ++x) tex.SetPixel32(x, y, x == 24 ? kLine : kWhite);
        const bool rgba = format == TextureFormat::RGBA32;
        struct Step {
            const char* what;
            int x;
            TextureType look;
            bool breadthFirst;
            bool changed;
        };
        const Step steps[] = {
            {"solid red on white", 3, TextureType::Solid, false, true},
            {"solid red again", 3, TextureType::Solid, false, false},
            {"solid red again, breadth first", 3, TextureType::Solid, true, false},
            {"a line pixel", 24, TextureType::Solid, false, false},
            // RGB24 keeps no alpha: glitter's specks are the same red there.
            {"glitter red over solid red", 3, TextureType::Glitter, false, rgba},
            {"solid red over glitter red", 3, TextureType::Solid, false, rgba},
            {"pencil red over solid red", 3, TextureType::Pencil, false, rgba},
            {"solid red on the other white side", 30, TextureType::Solid, false, true},
        };
        for (const Step& st : steps) {
            if (st.breadthFirst)
                fill.FillBreadthFirst(tex, st.x, 5, kRedF, st.look);
            else
                fill.Fill(tex, st.x, 5, kRedF, st.look);
            EXPECT_EQ(fill.LastFillChanged(), st.changed) << st.what << (rgba ? " (RGBA)" : " (RGB)");
        }
        fill.Fill(tex, -1, 5, kRedF, TextureType::Solid);
        EXPECT_FALSE(fill.LastFillChanged()) << "outside the texture";
    }
}

TEST_F(ColoringFillTest, ADarkColourTurnsTheRegionIntoLine) {
    Texture2D tex = Picture({"...#...", "...#..."});
    fill.Fill(tex, 0, 0, Color(0.4f, 0.4f, 0.4f, 1), TextureType::Solid);
    EXPECT_FALSE(ColoringFill::IsFillable(tex, 1, 1));
    const Texture2D dark = tex;
    fill.Fill(tex, 1, 1, kRedF, TextureType::Solid);
    EXPECT_TRUE(SameBytes(tex, dark));
    fill.Fill(tex, 5, 0, kRedF, TextureType::Glitter);
    EXPECT_EQ(tex.GetPixel32(6, 1).r, 255) << "the other side still fills";
}

TEST_F(ColoringFillTest, ScratchStaysAtAboutOneBytePerPixelOrLess) {
    // A comb of long thin walls: many spans, one long snake of a region.
    const int w = 512, h = 512;
    Texture2D tex(w, h);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            bool wall = (x % 4 == 2 && (x % 8 == 2 ? y < h - 2 : y > 1));
            tex.SetPixel32(x, y, wall ? kLine : kWhite);
        }
    struct Case {
        TextureType look;
        double bytesPerPixel;
    } cases[] = {{TextureType::Solid, 0.25}, {TextureType::Pencil, 1.1}, {TextureType::Glitter, 1.1}};
    for (const auto& c : cases) {
        Texture2D t = tex;
        fill.Fill(t, 0, 0, kRedF, c.look);
        EXPECT_EQ(t.GetPixel32(w - 1, h - 1).g, 0) << "the snake was followed to its end";
        EXPECT_LE(static_cast<double>(fill.LastScratchBytes()), c.bytesPerPixel * w * h) << "look " << int(c.look);
    }
}

}  // namespace
