// Undo of fills: solid fills come back in one press, pencil and glitter in
// two (first solid in their own colour, then the earlier colour).
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "coloring/ColoringFill.h"
#include "coloring/ColoringUndoController.h"
#include "platform/Texture2D.h"

namespace {

using namespace Puddlefern::Coloring;
using platform::Color;
using platform::Texture2D;

// 16x8 white paper with a dark line down column 8: two regions.
Texture2D Paper() {
    Texture2D t(16, 8);
    for (int y = 0; y < 8; ++y)
        for (int x = 0; x < 16; ++x) t.SetPixel(x, y, x == 8 ? Color{0.1f, 0.1f, 0.1f, 1} : Color{1, 1, 1, 1});
    return t;
}

// Looks only at columns 0 to 7, the region left of the dark line. Each colour channel may be off
// by up to 0.01, and alpha must reach 0.99 unless `opaque` is false, so a see-through pixel does
// not pass for a solid one.
bool RegionIs(const Texture2D& t, Color c, bool opaque = true) {
    for (int y = 0; y < 8; ++y)
        for (int x = 0; x < 8; ++x) {
            Color p = t.GetPixel(x, y);
            if (std::abs(p.r - c.r) > 0.01f || std::abs(p.g - c.g) > 0.01f || std::abs(p.b - c.b) > 0.01f) return false;
            if (opaque && p.a < 0.99f) return false;
        }
    return true;
}

struct Canvas {
    Texture2D tex = Paper();
    ColoringFill fill;
    ColoringUndoController undo;
    void Tap(Color c, TextureType look) {
        // Read before Fill overwrites the pixel, because this is the colour that undoing the step
        // has to bring back.
        Color prev = tex.GetPixel(2, 2);
        fill.Fill(tex, 2, 2, c, look);
        undo.AddStep(2, 2, prev, c, look);
        tex.Apply();
    }
};

const Color kRed{1, 0, 0, 1}, kGreen{0, 1, 0, 1}, kBlue{0, 0, 1, 1}, kWhite{1, 1, 1, 1};

TEST(ColoringUndo, RegionsComeBackPressByPress) {
    struct Case {
        const char* name;
        std::vector<std::pair<Color, TextureType>> taps;
        // Its length is also the number of presses, so after the last entry the record list must
        // be empty.
        std::vector<Color> afterEachUndo;  // the region's colour, opaque
    };
    // The third case traced: red goes over white, then pencil green over red. The first press
    // leaves solid green, the second takes the pencil record back to red, and the third takes the
    // red record back to white.
    const std::vector<Case> cases = {
        {"solid red, one undo", {{kRed, TextureType::Solid}}, {kWhite}},
        {"glitter blue takes two undos", {{kBlue, TextureType::Glitter}}, {kBlue, kWhite}},
        {"solid red then pencil green", {{kRed, TextureType::Solid}, {kGreen, TextureType::Pencil}}, {kGreen, kRed, kWhite}},
    };
    for (const auto& tc : cases) {
        Canvas c;
        for (auto [color, look] : tc.taps) c.Tap(color, look);
        for (size_t i = 0; i < tc.afterEachUndo.size(); ++i) {
            c.undo.Undo(c.fill, c.tex);
            EXPECT_TRUE(RegionIs(c.tex, tc.afterEachUndo[i])) << tc.name << ", undo " << i + 1;
        }
        EXPECT_TRUE(c.undo.records().empty()) << tc.name;
        EXPECT_TRUE(c.tex.GetPixel(12, 2) == kWhite) << "the other region is untouched";
    }
}

TEST(ColoringUndo, EmptyListDoesNothingNotEvenApply) {
    Canvas c;
    // Compared with its value before the press, not with zero, so the check does not depend on how
    // the paper was made.
    auto before = c.tex.UpdateCount();
    c.undo.Undo(c.fill, c.tex);
    EXPECT_EQ(c.tex.UpdateCount(), before);
    EXPECT_TRUE(RegionIs(c.tex, kWhite));
}

TEST(ColoringUndo, GreyPixelsAreRememberedAsWhiteAndAlphaAsOpaque) {
    struct Case {
        Color prev;
        Color remembered;
    };
    // The first colour's channels lie at most 0.04 apart and it turns white; the second's reach
    // 0.06 and it is kept. The third keeps its red and only its alpha is raised to 1.
    const std::vector<Case> cases = {
        {{0.5f, 0.52f, 0.48f, 1}, kWhite},                 // an anti-aliased edge
        {{0.8f, 0.8f, 0.86f, 1}, {0.8f, 0.8f, 0.86f, 1}},  // just over the grey threshold
        {{1, 0, 0, 0.3f}, {1, 0, 0, 1}},                   // a pencil pixel
    };
    for (const auto& tc : cases) {
        ColoringUndoController u;
        u.AddStep(3, 4, tc.prev, kBlue, TextureType::Pencil);
        const auto& step = u.records().back()->m_colorStep;
        EXPECT_FLOAT_EQ(step.m_prev.r, tc.remembered.r);
        EXPECT_FLOAT_EQ(step.m_prev.b, tc.remembered.b);
        EXPECT_FLOAT_EQ(step.m_prev.a, 1);
        EXPECT_EQ(u.records().back()->m_textureStep.m_x, 3.0f);
        EXPECT_FALSE(u.isUndoingColor());
    }
}

TEST(ColoringUndo, ANewFillAfterAHalfUndoneOneStartsAfresh) {
    Canvas c;
    c.Tap(kBlue, TextureType::Glitter);
    c.undo.Undo(c.fill, c.tex);  // glitter turned solid blue, record kept
    EXPECT_TRUE(c.undo.isUndoingColor());
    // Tap reads the solid blue left by the half undo, so the red record's earlier colour is blue,
    // not white. Adding the step also ends the half-undone state.
    c.Tap(kRed, TextureType::Solid);
    EXPECT_FALSE(c.undo.isUndoingColor());
    c.undo.Undo(c.fill, c.tex);
    EXPECT_TRUE(RegionIs(c.tex, kBlue));
    // As that state was ended, the glitter record does not go straight on to white. Blue therefore
    // shows after two presses running, and white needs a third.
    c.undo.Undo(c.fill, c.tex);  // the glitter record's first step again
    EXPECT_TRUE(RegionIs(c.tex, kBlue));
    c.undo.Undo(c.fill, c.tex);
    EXPECT_TRUE(RegionIs(c.tex, kWhite));
}

}  // namespace
