// Undo of fills: solid fills come back in one press, pencil and glitter in
// two (first solid in their own colour, then the earlier colour).
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "coloring/ColoringFill.h"
#include "coloring/ColoringStroke.h"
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

// Looks at columns 0 to 7 only, the region left of the dark line. Colours may be off by 0.01 per
// channel. The alpha check tells a solid fill from a pencil or glitter one in the same colour,
// since those leave see-through pixels.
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
        // Read before the fill, because afterwards the pixel already holds the new colour and the
        // step would have nothing earlier to return to.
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
        // One entry per press, so its length is also the number of presses that must empty the
        // record list.
        std::vector<Color> afterEachUndo;  // the region's colour, opaque
    };
    // In the last case the pencil fill remembers red as its earlier colour. The first press makes
    // the region solid green, the second red, and the third undoes the red fill back to white
    // paper.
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
        // Pixel (12, 2) lies right of the line in column 8, so a refill that leaked across it
        // would show here.
        EXPECT_TRUE(c.tex.GetPixel(12, 2) == kWhite) << "the other region is untouched";
    }
}

TEST(ColoringUndo, EmptyListDoesNothingNotEvenApply) {
    Canvas c;
    // The count is taken after the canvas is built, so only an update made by the undo press
    // itself could change it.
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
    // The first colour's channels lie 0.04 apart and it becomes white; the second's lie 0.06 apart
    // and it is kept. The third keeps its red but loses its 0.3 alpha, so undoing to it gives a
    // solid colour.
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
    // The region is solid blue at this point, so the red step remembers blue. The half-undone
    // glitter record stays below it in the list.
    c.Tap(kRed, TextureType::Solid);
    EXPECT_FALSE(c.undo.isUndoingColor());
    c.undo.Undo(c.fill, c.tex);
    EXPECT_TRUE(RegionIs(c.tex, kBlue));
    // The new fill dropped the half-undone state, so this press repeats the solid blue refill and
    // changes nothing visible. Only the next one brings back white.
    c.undo.Undo(c.fill, c.tex);  // the glitter record's first step again
    EXPECT_TRUE(RegionIs(c.tex, kBlue));
    c.undo.Undo(c.fill, c.tex);
    EXPECT_TRUE(RegionIs(c.tex, kWhite));
}

}  // namespace

// Undo and redo over fills and strokes. After each step the picture is
// either exactly as after an earlier step (0: the fresh picture) or, after a
// new textured fill, textured in the expected colour.
namespace {

using platform::Color32;
using platform::Vector2;

// `art` stays the untouched picture, while fills and strokes go to the copy in `tex`.
struct History {
    std::shared_ptr<Texture2D> art = std::make_shared<Texture2D>(Paper());
    Texture2D tex = *art;
    ColoringFill fill;
    ColoringStroke brush;
    ColoringUndoController undo;
    History() { brush.SetLineArt(art); }
    void Tap(Color c, TextureType look) {
        Color prev = tex.GetPixel(2, 2);
        fill.Fill(tex, 2, 2, c, look);
        undo.AddStep(2, 2, prev, c, look);
    }
    void Stroke(Vector2 from, Vector2 to) {
        ColoringStroke::Brush b;
        b.color = kBlue;
        b.diameter = 3;
        b.stayInside = false;
        brush.Begin(tex, from, b);
        brush.MoveTo(tex, to);
        undo.AddStroke(brush.End(tex));
    }
    // Puts the fresh picture back and drops the redo steps, but keeps the undo records. Presses
    // after a reset therefore still walk through the old steps.
    void Reset() {
        tex = *art;
        undo.ClearRedo();
    }
};

// Exact comparison, alpha included and without tolerance. Both lists must come from pictures of
// the same size, as only the length of `a` is used.
bool SamePixels(const std::vector<Color32>& a, const std::vector<Color32>& b) {
    for (size_t i = 0; i < a.size(); ++i)
        if (a[i].r != b[i].r || a[i].g != b[i].g || a[i].b != b[i].b || a[i].a != b[i].a) return false;
    return true;
}

// Every pixel of the left region must have the colour, and at least one must be see-through, so a
// solid fill of the same colour fails.
bool Textured(const Texture2D& t, Color c) {
    bool seeThrough = false;
    for (int y = 0; y < 8; ++y)
        for (int x = 0; x < 8; ++x) {
            Color p = t.GetPixel(x, y);
            if (std::abs(p.r - c.r) > 0.01f || std::abs(p.g - c.g) > 0.01f || std::abs(p.b - c.b) > 0.01f) return false;
            seeThrough = seeThrough || p.a < 0.99f;
        }
    return seeThrough;
}

TEST(ColoringUndo, RedoTakesBackUndoPressesUntilANewStep) {
    enum Op { Red, Green, PencilGreen, GlitterBlue, StrokeLeft, StrokeRight, Undo, Redo, Reset };
    struct Step {
        Op op;
        // -2 asks only that the step changed the picture at all.
        int sameAs;           // the step whose picture this one matches; -1: see `textured`
        Color textured = {};  // the left region's colour, with see-through pixels
    };
    struct Case {
        const char* name;
        std::vector<Step> steps;
    };
    // Steps count from 1. In the textured case, step 1 draws pencil green and step 2 is the solid
    // green left by the first undo. Two redos from white therefore show picture 2, then picture 1.
    // A redo with nothing left repeats the current picture, as in the last step of the strokes
    // case. After a reset, two undos show no change on the fresh paper, yet the redos rebuild
    // pictures 1 and 2.
    const std::vector<Case> cases = {
        {"solid fill", {{Red, -2}, {Undo, 0}, {Redo, 1}, {Undo, 0}, {Redo, 1}}},
        {"strokes, one press each",
         {{StrokeLeft, -2}, {StrokeRight, -2}, {Undo, 1}, {Undo, 0}, {Redo, 1}, {Redo, 2}, {Redo, 2}}},
        {"a textured fill's two presses come back one by one",
         {{PencilGreen, -2}, {Undo, -2}, {Undo, 0}, {Redo, 2}, {Redo, 1}, {Undo, 2}, {Undo, 0}}},
        {"fill, stroke over it, fill again",
         // Undoing the second fill refills its whole region red, over the stroke too.
         {{Red, -2}, {StrokeLeft, -2}, {Green, -2}, {Undo, 1}, {Undo, 1}, {Undo, 0}, {Redo, 1}, {Redo, 2}, {Redo, 3}}},
        {"a new step clears redo",
         {{Red, -2},
          {StrokeRight, -2},
          {Undo, 1},
          {Undo, 0},
          {GlitterBlue, -1, kBlue},
          {Redo, 5},
          {Undo, -2},
          {Undo, 0},
          {Redo, 7}}},
        {"a new stroke clears redo", {{Red, -2}, {Undo, 0}, {StrokeRight, -2}, {Redo, 3}, {Undo, 0}}},
        {"undo after a reset", {{Red, -2}, {StrokeRight, -2}, {Reset, 0}, {Undo, 0}, {Undo, 0}, {Redo, 1}, {Redo, 2}}},
        {"a reset clears redo", {{Red, -2}, {Undo, 0}, {Reset, 0}, {Redo, 0}}},
    };
    for (const auto& tc : cases) {
        History h;
        // Starting with the fresh picture makes index 0 the paper and index n the result of step
        // n.
        std::vector<std::vector<Color32>> pictures{h.tex.GetPixels32()};
        for (size_t i = 0; i < tc.steps.size(); ++i) {
            const Step& s = tc.steps[i];
            switch (s.op) {
                case Red: h.Tap(kRed, TextureType::Solid); break;
                case Green: h.Tap(kGreen, TextureType::Solid); break;
                case PencilGreen: h.Tap(kGreen, TextureType::Pencil); break;
                case GlitterBlue: h.Tap(kBlue, TextureType::Glitter); break;
                // A stroke over (2, 2) would make the next tap remember blue instead of the fill's
                // colour.
                case StrokeLeft: h.Stroke({5, 1}, {6.5f, 6}); break;  // clear of the tapped pixel (2, 2)
                case StrokeRight: h.Stroke({10, 2}, {15, 5}); break;
                case Undo: h.undo.Undo(h.fill, h.tex); break;
                case Redo: h.undo.Redo(h.fill, h.tex); break;
                case Reset: h.Reset(); break;
            }
            pictures.push_back(h.tex.GetPixels32());
            const std::string at = std::string(tc.name) + ", step " + std::to_string(i + 1);
            if (s.sameAs >= 0) {
                EXPECT_TRUE(SamePixels(pictures.back(), pictures[static_cast<size_t>(s.sameAs)])) << at;
            } else if (s.sameAs == -1) {
                EXPECT_TRUE(Textured(h.tex, s.textured)) << at;
            } else {
                // The new picture has already been pushed, so `pictures[i]` is the one before this
                // step.
                EXPECT_FALSE(SamePixels(pictures.back(), pictures[i])) << at << " changed nothing";
            }
        }
    }
}

TEST(ColoringUndo, AHalfUndoneTexturedFillRedoesToItsLook) {
    History h;
    h.Tap(kGreen, TextureType::Glitter);
    const std::vector<Color32> drawn = h.tex.GetPixels32();
    h.undo.Undo(h.fill, h.tex);
    EXPECT_TRUE(RegionIs(h.tex, kGreen));
    // The record never left the list after one press, so a single redo completes it and leaves
    // nothing more to redo.
    h.undo.Redo(h.fill, h.tex);
    EXPECT_TRUE(Textured(h.tex, kGreen));
    EXPECT_TRUE(SamePixels(h.tex.GetPixels32(), drawn)) << "the same sparkle, not a new one";
    EXPECT_FALSE(h.undo.isUndoingColor());
    EXPECT_FALSE(h.undo.CanRedo());
    h.undo.Undo(h.fill, h.tex);  // the two-step undo as before
    EXPECT_TRUE(RegionIs(h.tex, kGreen));
    h.undo.Undo(h.fill, h.tex);
    EXPECT_TRUE(RegionIs(h.tex, kWhite));
}

TEST(ColoringUndo, MemoryStaysUnderItsBoundDroppingTheOldestSteps) {
    // At four bytes a pixel, a 128x128 picture takes 64 KiB, so the bound would hold only four
    // full copies. Keeping more than ten records requires smaller steps.
    constexpr std::size_t kBound = 256 * 1024;
    auto art = std::make_shared<Texture2D>(128, 128);
    for (int y = 0; y < 128; ++y)
        for (int x = 0; x < 128; ++x) art->SetPixel32(x, y, {255, 255, 255, 255});
    Texture2D tex = *art;
    ColoringStroke brush;
    brush.SetLineArt(art);
    ColoringFill fill;
    ColoringUndoController undo(nullptr, kBound);
    std::vector<Color32> beforeLast;
    for (int i = 0; i < 1000; ++i) {
        ColoringStroke::Brush b;
        // Neighbouring strokes differ in colour, so a missing or extra undo shows in the pixels.
        b.color = Color{static_cast<float>(i % 7) / 7.0f, static_cast<float>(i % 3) / 3.0f, 1, 1};
        b.diameter = 8;
        if (i == 999) beforeLast = tex.GetPixels32();
        brush.Begin(tex, {static_cast<float>(i % 100), 5}, b);
        brush.MoveTo(tex, {static_cast<float>(127 - i % 100), 120});
        undo.AddStroke(brush.End(tex));
        // Checked after every stroke, so old steps must be dropped as new ones arrive, not in a
        // later clean-up.
        ASSERT_LE(undo.Bytes(), kBound) << "after stroke " << i + 1;
    }
    EXPECT_GT(undo.records().size(), 10u);
    EXPECT_LT(undo.records().size(), 1000u);
    undo.Undo(fill, tex);
    EXPECT_TRUE(SamePixels(tex.GetPixels32(), beforeLast)) << "the newest stroke undoes exactly";
    while (!undo.records().empty()) undo.Undo(fill, tex);
    // The bound must also hold once every remaining record has been undone.
    EXPECT_LE(undo.Bytes(), kBound);
}

}  // namespace
