#include "platform/Texture2D.h"
#include "platform/software/SoftwareRenderer.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <span>
#include <string>

using namespace platform;

namespace {

constexpr Color32 kRed{255, 0, 0, 255};
constexpr Color32 kBlack{0, 0, 0, 255};

// Corners run bottom left, top left, top right, bottom right, with y upwards. The rotated quads
// built by hand below go round the same way.
DrawQuad Box(float x0, float y0, float x1, float y1, Color c) {
    DrawQuad q;
    q.corners[0] = {x0, y0};
    q.corners[1] = {x0, y1};
    q.corners[2] = {x1, y1};
    q.corners[3] = {x1, y0};
    q.color = c;
    return q;
}

DrawList Black() {
    DrawList l;
    l.clearColor = Color::black();
    return l;
}

// Every pixel of `r` equals `inside` where `in(x, y)` holds and `outside` elsewhere.
template <class F>
void ExpectMask(const SoftwareRenderer& r, F in, Color32 inside, Color32 outside) {
    for (int y = 0; y < r.height(); ++y)
        for (int x = 0; x < r.width(); ++x) {
            Color32 want = in(x, y) ? inside : outside;
            Color32 got = r.Pixel(x, y);
            // ASSERT_EQ leaves this function at the first wrong pixel, so a bad mask gives one
            // message and not one per pixel. The casts print the channels as numbers; bytes would
            // be streamed as characters.
            ASSERT_EQ(got, want) << "pixel " << x << "," << y << " got " << int(got.r) << "," << int(got.g) << ","
                                 << int(got.b) << "," << int(got.a);
        }
}

}  // namespace

TEST(SoftwareRenderer, FlatQuadCoversPixelsWhoseCentresAreInsideBottomRowFirst) {
    SoftwareRenderer r(8, 8);
    DrawList l = Black();
    // The right edge at 5.4 misses the centre 5.5 of column 5, while the top at 2.6 still takes in
    // the centre 2.5 of row 2.
    l.quads.push_back(Box(2, 0, 5.4f, 2.6f, Color(1, 0, 0, 1)));  // centres x 2.5..4.5, y 0.5..2.5
    r.Draw(l);
    ExpectMask(
        r, [](int x, int y) { return x >= 2 && x <= 4 && y <= 2; }, kRed, kBlack);
    int w = 0, h = 0;
    std::vector<std::uint8_t> px = r.ReadPixels(w, h);
    ASSERT_EQ(w, 8);
    ASSERT_EQ(h, 8);
    // Four bytes to a pixel and eight pixels to a row: column 2 starts at byte 8 in row 0 and at
    // byte 232 in row 7. The quad fills rows 0 to 2, so a buffer read from the top would swap the
    // two values.
    EXPECT_EQ(px[(0 * 8 + 2) * 4 + 0], 255) << "the first row read is the bottom one";
    EXPECT_EQ(px[(7 * 8 + 2) * 4 + 0], 0);
}

TEST(SoftwareRenderer, TextureTimesTintWithPointAndBilinearSampling) {
    // Apply is not called here: each renderer below is new, and its first draw has to take the
    // texels as they stand.
    Texture2D tex(2, 1);
    tex.SetPixel32(0, 0, {200, 100, 40, 255});
    tex.SetPixel32(1, 0, {0, 255, 0, 255});
    // Four pixels across a two-texel texture: centres at u = 1/8, 3/8, 5/8, 7/8.
    DrawQuad q = Box(0, 0, 4, 1, Color(0.5f, 1, 1, 1));
    q.texture = &tex;
    DrawList l = Black();
    l.quads.push_back(q);

    // The quad holds a pointer to the texture, so a mode set after the list was filled still
    // counts for the next Draw.
    tex.filterMode = FilterMode::Point;
    SoftwareRenderer point(4, 1);
    point.Draw(l);
    EXPECT_EQ(point.Pixel(0, 0), (Color32{100, 100, 40, 255}));  // red halved: 200 * 128 / 255
    EXPECT_EQ(point.Pixel(1, 0), (Color32{100, 100, 40, 255}));
    EXPECT_EQ(point.Pixel(2, 0), (Color32{0, 255, 0, 255}));
    EXPECT_EQ(point.Pixel(3, 0), (Color32{0, 255, 0, 255}));

    tex.filterMode = FilterMode::Bilinear;
    SoftwareRenderer smooth(4, 1);
    smooth.Draw(l);
    // Edges clamp to the edge texel; inside, 3/4 : 1/4 mixes (red 150 -> 75 after the tint, green 64).
    EXPECT_EQ(smooth.Pixel(0, 0), (Color32{100, 100, 40, 255}));
    // The centre lies at 3/8 * 2 - 0.5 = 0.25 between the texel centres, so texel 0 weighs 3/4 and
    // texel 1 weighs 1/4. Green is 75 + 63.75 = 138.75, rounded to 139; blue is 40 * 3/4 = 30.
    EXPECT_EQ(smooth.Pixel(1, 0), (Color32{75, 139, 30, 255}));
    // The weights are mirrored: red is 200 / 4 = 50 and 25 after the tint, green 25 + 191.25 =
    // 216.25.
    EXPECT_EQ(smooth.Pixel(2, 0), (Color32{25, 216, 10, 255}));
    EXPECT_EQ(smooth.Pixel(3, 0), (Color32{0, 255, 0, 255}));
}

// Bilinear sampling, by hand: a texture drawn at twice its size puts every
// pixel centre a quarter or three quarters between texel centres, exactly in
// fixed point, so each pixel is (a * (256 - w) + b * w + 128) >> 8 across and
// then up, with edge texels repeated past the edge: inside and at the edges alike.
// Texels of every colour, and patches of two colours (four equal texels, and
// three equal beside a fourth, in every position).
TEST(SoftwareRenderer, BilinearMixesTheFourNearestTexelsRounded) {
    for (const bool patches : {false, true}) {
        SCOPED_TRACE(patches ? "two colours" : "every colour");
        constexpr int kTw = 7, kTh = 5;
        Texture2D tex(kTw, kTh);
        unsigned seed = 12345;
        auto next = [&] { return static_cast<std::uint8_t>((seed = seed * 1103515245u + 12345u) >> 23); };
        for (int y = 0; y < kTh; ++y)
            for (int x = 0; x < kTw; ++x) {
                const bool other = (x == 2 && y == 1) || (x >= 4 && y >= 2) || (x == 0 && y == 4);
                tex.SetPixel32(x, y,
                               patches ? (other ? Color32{30, 200, 90, 255} : Color32{250, 20, 140, 255})
                                       : Color32{next(), next(), next(), 255});
            }
        tex.Apply();
        DrawList l = Black();
        DrawQuad q = Box(0, 0, 2 * kTw, 2 * kTh, Color::white());
        q.texture = &tex;
        l.quads.push_back(q);
        SoftwareRenderer r(2 * kTw, 2 * kTh);
        r.Draw(l);
        auto mix = [](unsigned a, unsigned b, unsigned w) { return (a * (256 - w) + b * w + 128) >> 8; };
        for (int py = 0; py < 2 * kTh; ++py)
            for (int px = 0; px < 2 * kTw; ++px) {
                // Texel coordinate (centres at integers) px / 2 - 1 / 4, as quarters.
                const int qx = 2 * px - 1, qy = 2 * py - 1;
                const int x0 = qx < 0 ? -1 : qx / 4, y0 = qy < 0 ? -1 : qy / 4;
                const unsigned wx = static_cast<unsigned>((qx - 4 * x0) * 64),
                               wy = static_cast<unsigned>((qy - 4 * y0) * 64);
                auto at = [&](int x, int y) { return tex.GetPixel32(std::clamp(x, 0, kTw - 1), std::clamp(y, 0, kTh - 1)); };
                const Color32 a = at(x0, y0), b = at(x0 + 1, y0), c = at(x0, y0 + 1), d = at(x0 + 1, y0 + 1);
                const Color32 want{static_cast<std::uint8_t>(mix(mix(a.r, b.r, wx), mix(c.r, d.r, wx), wy)),
                                   static_cast<std::uint8_t>(mix(mix(a.g, b.g, wx), mix(c.g, d.g, wx), wy)),
                                   static_cast<std::uint8_t>(mix(mix(a.b, b.b, wx), mix(c.b, d.b, wx), wy)), 255};
                ASSERT_EQ(r.Pixel(px, py), want) << "pixel " << px << "," << py;
            }
    }
}

TEST(SoftwareRenderer, RotatedQuadCoversItsDiamond) {
    SoftwareRenderer r(16, 16);
    DrawList l = Black();
    // A square of side 4 * sqrt(2) turned 45 degrees: corners 4 px from the centre.
    // The centre is off the pixel grid so that no pixel centre lies on an edge.
    const float cx = 8.25f, cy = 8.1f;
    DrawQuad q;
    q.corners[0] = {cx, cy - 4};  // bottom-left corner of the square, now at the bottom
    q.corners[1] = {cx - 4, cy};
    q.corners[2] = {cx, cy + 4};
    q.corners[3] = {cx + 4, cy};
    q.color = Color(1, 0, 0, 1);
    l.quads.push_back(q);
    r.Draw(l);
    int count = 0;
    auto inside = [&](int x, int y) {
        // Here |dx| ends in .25 or .75 and |dy| in .4 or .6, so their sum ends in .15, .35, .65 or
        // .85. It never equals 4, where float rounding would decide the answer.
        bool in = std::fabs(static_cast<float>(x) + 0.5f - cx) + std::fabs(static_cast<float>(y) + 0.5f - cy) < 4;
        return in;
    };
    ExpectMask(r, inside, kRed, kBlack);
    for (int y = 0; y < 16; ++y)
        for (int x = 0; x < 16; ++x) count += inside(x, y);
    // The count comes from the predicate, not from the renderer. It guards against a predicate and
    // a renderer that agree on a wrong shape.
    EXPECT_EQ(count, 32);  // area of the diamond: (4 * sqrt(2))^2
}

TEST(SoftwareRenderer, ClipRectKeepsPixelCentresInside) {
    SoftwareRenderer r(8, 8);
    DrawList l = Black();
    DrawQuad q = Box(0, 0, 8, 8, Color(1, 0, 0, 1));
    q.clipped = true;
    // Column 2 has its centre exactly on the left edge and is kept; column 5 has its centre on the
    // right edge and is dropped.
    q.clip = Rect(2.5f, 1, 3, 4);  // centres x in [2.5, 5.5), y in [1, 5)
    l.quads.push_back(q);
    r.Draw(l);
    ExpectMask(
        r, [](int x, int y) { return x >= 2 && x <= 4 && y >= 1 && y <= 4; }, kRed, kBlack);
}

TEST(SoftwareRenderer, SourceOverBlending) {
    // An alpha of 0.5 becomes 128 and leaves 127 / 255 of what was there. In the first case red is
    // 128 + 127 = 255, while green and blue are 0 + 127. The second case shows that stored colour
    // is already multiplied by alpha: full red at half alpha over nothing reads 128, not 255.
    struct Case {
        Color clear, quad;
        Color32 want;
    } cases[] = {
        {Color::white(), Color(1, 0, 0, 0.5f), {255, 127, 127, 255}},    // 255 * 127 / 255 of the white shows
        {Color::clear(), Color(1, 0, 0, 0.5f), {128, 0, 0, 128}},        // over nothing: alpha is the source's
        {Color(0, 0, 1, 1), Color(1, 1, 0, 0.25f), {64, 64, 191, 255}},  // a = 64: 255 * 64 / 255, 255 * 191 / 255
        {Color::white(), Color(0, 0, 0, 0), {255, 255, 255, 255}},       // fully transparent draws nothing
    };
    for (const Case& c : cases) {
        SoftwareRenderer r(2, 2);
        DrawList l;
        l.clearColor = c.clear;
        l.quads.push_back(Box(0, 0, 2, 2, c.quad));
        r.Draw(l);
        EXPECT_EQ(r.Pixel(1, 1), c.want) << "quad alpha " << c.quad.a << " over clear alpha " << c.clear.a;
    }
}

TEST(SoftwareRenderer, RefreshesOnlyAppliedRowsOfACachedTexture) {
    Texture2D tex(4, 8);
    for (int y = 0; y < 8; ++y)
        for (int x = 0; x < 4; ++x) tex.SetPixel32(x, y, {0, 0, 255, 255});
    tex.Apply();
    tex.filterMode = FilterMode::Point;
    DrawQuad q = Box(0, 0, 4, 8, Color::white());
    q.texture = &tex;
    DrawList l = Black();
    l.quads.push_back(q);
    SoftwareRenderer r(4, 8);
    r.Draw(l);
    // The counter runs on over the renderer's draws: 8 rows for the first, none for the second, 2
    // after the Apply and 2 for the new size, hence 8, 10 and 12.
    EXPECT_EQ(r.stats().uploadedRows, 8) << "first sight uploads the whole texture";

    // This edit stays pending across the next draw. The later Apply has to bring it along with the
    // one in row 4.
    tex.SetPixel32(1, 3, {255, 0, 0, 255});
    r.Draw(l);
    EXPECT_EQ(r.Pixel(1, 3), (Color32{0, 0, 255, 255})) << "a change without Apply is not shown";

    tex.SetPixel32(2, 4, {255, 0, 0, 255});
    tex.Apply();
    r.Draw(l);
    EXPECT_EQ(r.stats().uploadedRows, 10) << "rows 3 and 4 only";
    EXPECT_EQ(r.Pixel(1, 3), kRed);
    EXPECT_EQ(r.Pixel(2, 4), kRed);
    EXPECT_EQ(r.stats().cachedTextures, 1);

    // The object is the same, so the quad's pointer still holds, but the size and format are new
    // and the old eight rows no longer count.
    tex.Reinitialize(2, 2, TextureFormat::RGB24);
    r.Draw(l);
    EXPECT_EQ(r.stats().uploadedRows, 12) << "a new size is uploaded whole";
    EXPECT_EQ(r.Pixel(0, 0), kBlack);
}

TEST(SoftwareRenderer, DegenerateAndHugeQuadsAreSafe) {
    // The second quad alone may leave a mark: it ends at y = 2, so rows 0 and 1 turn red. If the
    // first were painted, it would show in row 2, whose centre 2.5 lies between 1 and 3. If the
    // one with the NaN corner were painted, it would redden rows 2 and 3.
    SoftwareRenderer r(4, 4);
    DrawList l = Black();
    l.quads.push_back(Box(1, 1, 1, 3, Color(1, 0, 0, 1)));             // no width
    l.quads.push_back(Box(-1e9f, -1e9f, 1e9f, 2, Color(1, 0, 0, 1)));  // far off screen on three sides
    DrawQuad nan = Box(0, 0, 4, 4, Color(1, 0, 0, 1));
    nan.corners[3].x = NAN;
    l.quads.push_back(nan);
    r.Draw(l);
    ExpectMask(
        r, [](int, int y) { return y < 2; }, kRed, kBlack);
}

// A renderer that repaints only the damage must give, after every change, the
// pixels of a fresh renderer drawing the same list whole.
TEST(SoftwareRenderer, RepaintingTheDamageGivesTheFullRepaintsPixels) {
    constexpr int kW = 61, kH = 47;
    Texture2D art(13, 9);
    // Colours vary with x and y so that a sample taken one texel off shows up; 12 * 19 = 228 and 8
    // * 27 = 216 still fit a byte. Column 4 is see-through and lets the clear colour reach the
    // screen.
    for (int y = 0; y < 9; ++y)
        for (int x = 0; x < 13; ++x)
            art.SetPixel32(x, y,
                           {static_cast<std::uint8_t>(x * 19), static_cast<std::uint8_t>(y * 27),
                            static_cast<std::uint8_t>(200 - x * 7), static_cast<std::uint8_t>(x == 4 ? 90 : 255)});
    art.Apply();
    Texture2D glyphs(8, 8);
    for (int y = 0; y < 8; ++y)
        for (int x = 0; x < 8; ++x) glyphs.SetPixel32(x, y, {40, 40, 90, static_cast<std::uint8_t>((x + y) % 3 * 120)});
    glyphs.Apply();

    DrawList l = Black();
    DrawQuad background = Box(-3.3f, -2.1f, 64.7f, 49.2f, Color::white());  // scaled up past every edge
    background.texture = &art;
    l.quads.push_back(background);
    DrawQuad card = Box(8.2f, 6.6f, 40.5f, 30.1f, Color(1, 0.9f, 0.8f, 0.75f));
    card.texture = &art;
    card.uv = {0.2f, 0.1f, 0.5f, 0.7f};
    l.quads.push_back(card);
    DrawQuad text = Box(12, 10, 20, 18, Color::white());  // texel on pixel
    text.texture = &glyphs;
    l.quads.push_back(text);
    DrawQuad turned;  // a rotated flat diamond, clipped
    turned.corners[0] = {30, 5};
    turned.corners[1] = {20, 15};
    turned.corners[2] = {30, 25};
    turned.corners[3] = {40, 15};
    turned.color = Color(0.2f, 0.8f, 0.3f, 0.6f);
    turned.clipped = true;
    // The clip spans x 22 to 52 and y 8 to 38, so it cuts the diamond, which spans 20 to 40 and 5
    // to 25, on the left and at the bottom. The later, larger clip uncovers both parts.
    turned.clip = Rect(22, 8, 30, 30);
    l.quads.push_back(turned);

    SoftwareRenderer r(kW, kH);
    // The new renderer has no earlier pixels to reuse, so it paints the list as it stands now in
    // full. r itself is not drawn here, so its LastDamage still tells of the step's own draw.
    auto expectAsFresh = [&](const char* step) {
        SoftwareRenderer fresh(r.width(), r.height());
        fresh.Draw(l);
        for (int y = 0; y < r.height(); ++y)
            for (int x = 0; x < r.width(); ++x)
                ASSERT_EQ(r.Pixel(x, y), fresh.Pixel(x, y)) << step << ": pixel " << x << "," << y;
    };
    // Boxes are half open, with x1 and y1 one past the end. Pixels shared by two boxes would be
    // counted twice.
    auto area = [](std::span<const SoftwareRenderer::PixelBox> boxes) {
        int sum = 0;
        for (const auto& b : boxes) sum += (b.x1 - b.x0) * (b.y1 - b.y0);
        return sum;
    };
    r.Draw(l);
    expectAsFresh("first draw");
    EXPECT_EQ(area(r.LastDamage()), kW * kH) << "the first draw paints everything";

    r.Draw(l);
    EXPECT_TRUE(r.LastDamage().empty()) << "the same list repaints nothing";

    // The changes pile up on one list and one renderer in the order given, so the quad indices in
    // them hold only at their place in that order. The list starts as background, card, text,
    // diamond.
    struct Step {
        const char* name;
        std::function<void()> change;
        bool local;  // repaints less than the screen
    };
    const Step steps[] = {
        {"the text moves by a fraction",
         [&] {
             // The left edge goes from 12 to 14.25, so pixel centres no longer meet texel centres.
             // Both the old place and the new one have to be repainted.
             for (auto& c : l.quads[2].corners) c.x += 2.25f;
         },
         true},
        {"the card is recoloured", [&] { l.quads[1].color = Color(0.5f, 1, 1, 0.9f); }, true},
        {"the clip grows", [&] { l.quads[3].clip = Rect(18, 4, 40, 30); }, true},
        {"texels of the glyphs change",
         [&] {
             glyphs.SetPixel32(3, 3, {255, 0, 0, 255});
             glyphs.Apply();
         },
         true},
        {"the glyphs are sampled by nearest texel", [&] { glyphs.filterMode = FilterMode::Point; }, true},
        {"a quad is added in the middle",
         [&] { l.quads.insert(l.quads.begin() + 1, Box(50, 30, 58, 44, Color(1, 0, 0, 0.5f))); }, true},
        {"a quad is removed", [&] { l.quads.erase(l.quads.begin() + 2); }, true},
        {"two far corners change at once",
         [&] {
             // The two boxes sit in opposite corners. One box round both would take about 59 * 45
             // = 2655 pixels, over the local limit of 61 * 47 / 2 = 1433, so the damage has to
             // stay in separate boxes.
             l.quads.push_back(Box(1, 1, 5, 4, Color(0, 0, 1, 1)));
             l.quads.insert(l.quads.begin() + 1, Box(55, 40, 60, 46, Color(0, 1, 0, 0.5f)));
         },
         true},
        {"the background's texels change",
         [&] {
             art.SetPixel32(6, 4, {0, 255, 255, 255});
             art.Apply();
         },
         false},
        {"the clear colour changes", [&] { l.clearColor = Color(0.1f, 0.2f, 0.3f, 1); }, false},
        {"the screen is resized", [&] { r.Resize(40, 52); }, false},
    };
    for (const Step& s : steps) {
        s.change();
        r.Draw(l);
        expectAsFresh(s.name);
        // Steps not marked local are judged by their pixels alone; how much they repaint is left
        // open.
        if (s.local) {
            EXPECT_GT(area(r.LastDamage()), 0) << s.name;
            EXPECT_LT(area(r.LastDamage()), r.width() * r.height() / 2) << s.name;
        }
    }
}

// Where a change falls inside an upright picture whose texels are all opaque,
// what lies under the picture is not painted; once a texel of it is not
// opaque (made so in the same draw or before), or the picture is tinted
// translucent or turned, what lies under it shows as a full repaint shows it.
TEST(SoftwareRenderer, WhatLiesUnderAnOpaquePictureShowsOnceATexelIsSeeThrough) {
    constexpr int kW = 64, kH = 48;
    for (const bool point : {false, true}) {
        SCOPED_TRACE(point ? "nearest texel" : "bilinear");
        unsigned seed = 777;
        auto next = [&] { return static_cast<std::uint8_t>((seed = seed * 1103515245u + 12345u) >> 23); };
        Texture2D under(5, 4), picture(9, 7);
        for (int y = 0; y < 4; ++y)
            for (int x = 0; x < 5; ++x) under.SetPixel32(x, y, {next(), next(), next(), 255});
        for (int y = 0; y < 7; ++y)
            for (int x = 0; x < 9; ++x) picture.SetPixel32(x, y, {next(), next(), next(), 255});
        picture.filterMode = point ? FilterMode::Point : FilterMode::Bilinear;
        under.Apply();
        picture.Apply();
        DrawList l = Black();
        DrawQuad back = Box(0, 0, kW, kH, Color::white());
        back.texture = &under;
        l.quads.push_back(back);
        l.quads.push_back(Box(10, 8, 54, 40, Color(0.9f, 0.95f, 1, 1)));  // the card
        DrawQuad shown = Box(10, 8, 54, 40, Color::white());
        shown.texture = &picture;
        l.quads.push_back(shown);
        l.quads.push_back(Box(26, 18, 38, 30, Color(1, 0, 0, 0.4f)));  // a marker over texel (4, 3)

        SoftwareRenderer r(kW, kH);
        r.Draw(l);
        auto expectAsFresh = [&](const char* step) {
            SoftwareRenderer fresh(kW, kH);
            fresh.Draw(l);
            for (int y = 0; y < kH; ++y)
                for (int x = 0; x < kW; ++x)
                    ASSERT_EQ(r.Pixel(x, y), fresh.Pixel(x, y)) << step << ": pixel " << x << "," << y;
        };
        const struct {
            const char* name;
            std::function<void()> change;
        } steps[] = {
            {"all opaque", [] {}},
            {"a texel made see-through",
             [&] {
                 picture.SetPixel32(4, 3, {200, 40, 40, 100});
                 picture.Apply();
             }},
            {"it stays see-through", [] {}},
            {"opaque again",
             [&] {
                 picture.SetPixel32(4, 3, {200, 40, 40, 255});
                 picture.Apply();
             }},
            {"it stays opaque", [] {}},
            {"tinted translucent", [&] { l.quads[2].color = Color(1, 1, 1, 0.8f); }},
            {"turned a little",
             [&] {
                 l.quads[2].color = Color::white();
                 l.quads[2].corners[1].x -= 1.5f;
                 l.quads[2].corners[2].x -= 1.5f;
             }},
        };
        for (const auto& s : steps) {
            s.change();
            // The change is drawn with a move of the marker, then the marker moves back and forth.
            for (const float dx : {0.5f, 1.0f, -1.0f}) {
                for (auto& c : l.quads[3].corners) c.x += dx;
                r.Draw(l);
                expectAsFresh(s.name);
            }
        }
    }
}

// Far along a wide run the texel position a full repaint reaches by stepping
// differs from one rounded afresh, so a repaint that starts there must step too.
TEST(SoftwareRenderer, RepaintFarAlongAWideRunSamplesAsTheFullRepaint) {
    // Seven texels stretch over 1999.34 pixels, about 0.0035 texel a pixel, so a tiny difference
    // in position can tip a blended value.
    Texture2D art(7, 2);
    for (int x = 0; x < 7; ++x) {
        art.SetPixel32(x, 0, {static_cast<std::uint8_t>(x * 40), 0, 255, 255});
        art.SetPixel32(x, 1, {0, static_cast<std::uint8_t>(x * 40), 0, 255});
    }
    art.Apply();
    DrawList l = Black();
    DrawQuad wide = Box(0.37f, 0, 1999.71f, 2, Color::white());
    wide.texture = &art;
    l.quads.push_back(wide);
    SoftwareRenderer r(2000, 2);
    r.Draw(l);
    // From the second pass on, the draw has two pixels of row 0 to put right: the one at x - 7,
    // which goes back to the wide quad alone, and the one at x, where the 0.6 wide overlay takes
    // in the single centre x + 0.5. Restored pixels are not touched again before the final
    // comparison, so a wrong one anywhere along the run still shows.
    for (int x = 0; x < 1990; x += 7) {
        l.quads.resize(1);
        l.quads.push_back(Box(static_cast<float>(x), 0, static_cast<float>(x) + 0.6f, 1, Color(1, 0, 0, 0.5f)));
        r.Draw(l);
    }
    SoftwareRenderer fresh(2000, 2);
    fresh.Draw(l);
    for (int y = 0; y < 2; ++y)
        for (int x = 0; x < 2000; ++x) ASSERT_EQ(r.Pixel(x, y), fresh.Pixel(x, y)) << "pixel " << x << "," << y;
}

// When only some texels of a texture change, only the screen pixels that sample
// them are repainted, and they come out as a full repaint gives them: on quads
// magnified, minified, rotated, mirrored, showing part of the texture, clipped,
// sampled by nearest texel, and with edge texels stretched past the texture.
TEST(SoftwareRenderer, ChangedTexelsRepaintOnlyWhatSamplesThem) {
    constexpr int kW = 97, kH = 83;
    struct Case {
        const char* name;
        DrawQuad quad;
        Rect uv;
        bool point;
    };
    DrawQuad turned;
    turned.corners[0] = {48, 2};
    turned.corners[1] = {8, 40};
    turned.corners[2] = {48, 78};
    turned.corners[3] = {88, 40};
    DrawQuad clipped = Box(3.7f, 5.2f, 90.1f, 77.9f, Color(1, 0.8f, 0.9f, 0.85f));
    clipped.clipped = true;
    clipped.clip = Rect(20, 10, 50, 60);
    const Case cases[] = {
        {"magnified", Box(3.7f, 5.2f, 90.1f, 77.9f, Color::white()), {0, 0, 1, 1}, false},
        {"minified", Box(10, 10, 31.5f, 27.25f, Color::white()), {0, 0, 1, 1}, false},
        {"rotated", turned, {0, 0, 1, 1}, false},
        {"mirrored", Box(5, 6, 91, 80, Color::white()), {1, 1, -1, -1}, false},
        {"part of it", Box(5, 6, 91, 80, Color::white()), {0.25f, 0.3f, 0.5f, 0.4f}, false},
        {"past the edges", Box(5, 6, 91, 80, Color::white()), {-0.5f, -0.25f, 2, 1.5f}, false},
        {"clipped and tinted", clipped, {0, 0, 1, 1}, false},
        {"nearest texel", Box(3.7f, 5.2f, 90.1f, 77.9f, Color::white()), {0, 0, 1, 1}, true},
        {"texel on pixel", Box(7, 9, 7 + 41, 9 + 37, Color::white()), {0, 0, 1, 1}, false},
    };
    // Boxes of texels that change, in a 41x37 texture: inside, on each edge, one texel, everything.
    const TexelBox changes[] = {{10, 12, 14, 15}, {0, 0, 3, 2},     {38, 30, 40, 36}, {20, 0, 20, 36},
                                {0, 18, 40, 18},  {25, 25, 25, 25}, {0, 0, 40, 36}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Texture2D art(41, 37);
        auto paint = [&](const TexelBox& b, int salt) {
            for (int y = b.yMin; y <= b.yMax; ++y)
                for (int x = b.xMin; x <= b.xMax; ++x)
                    art.SetPixel32(x, y,
                                   {static_cast<std::uint8_t>(x * 6 + salt * 31), static_cast<std::uint8_t>(y * 7 + salt),
                                    static_cast<std::uint8_t>(salt * 50),
                                    static_cast<std::uint8_t>((x + y + salt) % 5 ? 255 : 120)});
        };
        paint({0, 0, 40, 36}, 0);
        art.filterMode = c.point ? FilterMode::Point : FilterMode::Bilinear;
        art.Apply();
        DrawList l = Black();
        l.quads.push_back(Box(0, 0, kW, kH, Color(0.3f, 0.5f, 0.7f, 1)));
        DrawQuad q = c.quad;
        q.texture = &art;
        q.uv = c.uv;
        l.quads.push_back(q);
        l.quads.push_back(Box(60, 50, 70, 75, Color(1, 1, 0, 0.5f)));  // something above it
        SoftwareRenderer r(kW, kH);
        r.Draw(l);
        int salt = 1;
        for (const TexelBox& change : changes) {
            paint(change, salt++);
            art.Apply();
            r.Draw(l);
            SoftwareRenderer fresh(kW, kH);
            fresh.Draw(l);
            for (int y = 0; y < kH; ++y)
                for (int x = 0; x < kW; ++x)
                    ASSERT_EQ(r.Pixel(x, y), fresh.Pixel(x, y))
                        << "change " << change.xMin << "," << change.yMin << " pixel " << x << "," << y;
            long long area = 0;
            for (const auto& b : r.LastDamage()) area += static_cast<long long>(b.x1 - b.x0) * (b.y1 - b.y0);
            const bool few = change.xMax - change.xMin < 5 && change.yMax - change.yMin < 5;
            if (few && std::fabs(c.uv.width) == 1) {
                EXPECT_LT(area, kW * kH / 8) << "a few texels changed: change " << change.xMin << "," << change.yMin;
            }
        }
    }
}

// A big box painted in bands of rows on several threads gives the pixels of
// one thread painting it whole.
TEST(SoftwareRenderer, PaintingInBandsGivesTheSamePixels) {
    constexpr int kW = 640, kH = 480;  // above the band threshold
    static_assert(static_cast<long long>(kW) * kH >= SoftwareRenderer::kBandPixels);
    Texture2D art(50, 37);
    for (int y = 0; y < 37; ++y)
        for (int x = 0; x < 50; ++x)
            art.SetPixel32(x, y,
                           {static_cast<std::uint8_t>(x * 5), static_cast<std::uint8_t>(y * 7),
                            static_cast<std::uint8_t>((x * y) % 256), static_cast<std::uint8_t>((x + y) % 3 ? 255 : 100)});
    art.Apply();
    DrawList l = Black();
    l.quads.push_back(Box(0, 0, kW, kH, Color(0.9f, 0.8f, 0.7f, 1)));
    DrawQuad q = Box(13.3f, 7.9f, 601.2f, 470.4f, Color(1, 1, 1, 0.9f));
    q.texture = &art;
    l.quads.push_back(q);
    DrawQuad turned;
    turned.corners[0] = {320, 10};
    turned.corners[1] = {100, 240};
    turned.corners[2] = {320, 470};
    turned.corners[3] = {540, 240};
    turned.color = Color(0.1f, 0.6f, 0.9f, 0.5f);
    l.quads.push_back(turned);
    for (int threads : {1, 3, 7}) {
        SoftwareRenderer one(kW, kH), many(kW, kH);
        one.SetBandThreads(0);
        many.SetBandThreads(threads);
        one.Draw(l);
        many.Draw(l);
        for (int y = 0; y < kH; ++y)
            for (int x = 0; x < kW; ++x)
                ASSERT_EQ(many.Pixel(x, y), one.Pixel(x, y)) << threads << " threads: pixel " << x << "," << y;
    }
}
