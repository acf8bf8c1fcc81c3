// Interface art, stickers and confetti: every sprite the scenes name exists
// and has the shape its use needs (see-through corners on round buttons,
// opaque portrait backgrounds, a grey swatch the app can tint).
#include "ContentFiles.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using content_test::LoadPng;
using content_test::ResourcePath;

// Alpha runs from 0, fully see-through, to 255, fully opaque.
int Alpha(const platform::Texture2D& t, int x, int y) { return t.GetPixel32(x, y).a; }

// Tests just the four outermost pixels. Here w and h are the last valid indices, not sizes: 127
// for a picture 128 wide.
bool CornersClear(const platform::Texture2D& t) {
    const int w = t.width() - 1, h = t.height() - 1;
    return Alpha(t, 0, 0) == 0 && Alpha(t, w, 0) == 0 && Alpha(t, 0, h) == 0 && Alpha(t, w, h) == 0;
}

TEST(InterfaceArt, RoundButtonsHaveClearCornersAndASolidMiddle) {
    const char* buttons[] = {"btn_play",     "btn_home",      "btn_undo",       "btn_bin",         "btn_next",
                             "btn_prev",     "btn_sticker",   "btn_look_solid", "btn_look_pencil", "btn_look_glitter",
                             "btn_sound_on", "btn_sound_off", "btn_music_on",   "btn_music_off",   "btn_moregames",
                             "btn_close",    "btn_accept"};
    for (const char* name : buttons) {
        SCOPED_TRACE(name);
        const auto t = LoadPng(std::string("UI/") + name + ".png");
        // ASSERT rather than EXPECT, since the lines below dereference t; the first missing
        // picture therefore ends the whole test, and the names after it go unchecked.
        ASSERT_TRUE(t.has_value());
        EXPECT_GE(t->width(), 128);
        EXPECT_EQ(t->width(), t->height());
        EXPECT_TRUE(CornersClear(*t));
        EXPECT_EQ(Alpha(*t, t->width() / 2, t->height() / 2), 255);
    }
}

TEST(InterfaceArt, BackgroundsAreOpaquePortraitPictures) {
    for (const char* name : {"bg_menu", "bg_levelselect", "bg_coloring"}) {
        SCOPED_TRACE(name);
        const auto t = LoadPng(std::string("UI/") + name + ".png");
        ASSERT_TRUE(t.has_value());
        EXPECT_GE(t->width(), 540);
        // Cross-multiplied to stay in whole numbers, so the ratio must be exact: 540 x 960 gives
        // 8640 on both sides, while 541 x 960 fails.
        EXPECT_EQ(t->width() * 16, t->height() * 9) << "a 9:16 portrait screen";
        int seeThrough = 0;
        // Counts the pixels instead of stopping at the first, so a failure reports how much of the
        // picture is see-through.
        for (const auto& c : t->GetPixels32()) seeThrough += c.a != 255 ? 1 : 0;
        EXPECT_EQ(seeThrough, 0);
    }
}

TEST(InterfaceArt, SwatchIsGreyForTintingAndItsOverlaysFitOverIt) {
    const auto swatch = LoadPng("UI/swatch.png");
    ASSERT_TRUE(swatch.has_value());
    EXPECT_TRUE(CornersClear(*swatch));
    int coloured = 0, light = 0, shown = 0;
    for (const auto& c : swatch->GetPixels32()) {
        // The colour stored in a fully clear pixel is never seen, so it counts neither for nor
        // against the swatch. Half-clear edge pixels do count.
        if (c.a == 0) continue;
        ++shown;
        coloured += c.r != c.g || c.g != c.b ? 1 : 0;
        // Red alone can stand for brightness because the check on `coloured` requires all three
        // channels to be equal.
        light += c.r >= 230 ? 1 : 0;
    }
    EXPECT_EQ(coloured, 0) << "a tinted swatch must show the colour itself";
    // Strictly more than half: of 101 visible pixels at least 51 must be light. A fully clear
    // swatch fails too, as 0 is not greater than 0.
    EXPECT_GT(light, shown / 2) << "mostly white, so the tint shows at full strength";

    for (const char* name : {"swatch_selected", "overlay_pencil", "overlay_glitter"}) {
        SCOPED_TRACE(name);
        const auto t = LoadPng(std::string("UI/") + name + ".png");
        ASSERT_TRUE(t.has_value());
        // Equal sizes let an overlay lie on the swatch pixel for pixel, without scaling.
        EXPECT_EQ(t->width(), swatch->width());
        EXPECT_EQ(t->height(), swatch->height());
        EXPECT_TRUE(CornersClear(*t));
    }
}

TEST(InterfaceArt, LogoPanelsAndFramesExist) {
    for (const char* name : {"logo", "panel", "thumb_frame"}) {
        SCOPED_TRACE(name);
        const auto t = LoadPng(std::string("UI/") + name + ".png");
        ASSERT_TRUE(t.has_value());
        EXPECT_TRUE(CornersClear(*t));
    }
    const auto frame = LoadPng("UI/thumb_frame.png");
    ASSERT_TRUE(frame.has_value());
    // 210 is the thumbnail size LineArtTest.cpp requires (kThumbSize), so the frame is never
    // smaller than the picture it surrounds.
    EXPECT_GE(frame->width(), 210);
    EXPECT_EQ(Alpha(*frame, frame->width() / 2, frame->height() / 2), 0) << "the thumbnail shows through";
}

TEST(InterfaceArt, ConfettiPiecesAreNumberedAndStickersAreCutOut) {
    // Counts up from 1 and stops at the first missing number. With 1, 2 and 4.png it ends at 2
    // while the folder holds three files, so the size comparison fails; so does a stray file of
    // any other name.
    int pieces = 0;
    while (platform::Files::Exists(ResourcePath("Confetti/" + std::to_string(pieces + 1) + ".png"))) ++pieces;
    EXPECT_GE(pieces, 4);
    EXPECT_EQ(platform::Files::ListFiles(ResourcePath("Confetti")).size(), static_cast<size_t>(pieces))
        << "pieces must be numbered 1..n without gaps";
    for (int i = 1; i <= pieces; ++i) {
        const auto t = LoadPng("Confetti/" + std::to_string(i) + ".png");
        ASSERT_TRUE(t.has_value()) << i;
        EXPECT_TRUE(CornersClear(*t)) << i;
    }

    // Stickers are found by listing the folder, not by number, so a new one is checked without
    // touching this test.
    const auto stickers = platform::Files::ListFiles(ResourcePath("Stickers"));
    EXPECT_GE(stickers.size(), 6u);
    for (const std::string& file : stickers) {
        SCOPED_TRACE(file);
        ASSERT_TRUE(file.ends_with(".png"));
        const auto t = LoadPng("Stickers/" + file);
        ASSERT_TRUE(t.has_value());
        EXPECT_TRUE(CornersClear(*t));
        EXPECT_EQ(Alpha(*t, t->width() / 2, t->height() / 2), 255);
    }
}

}  // namespace
