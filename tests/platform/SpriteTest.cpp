/*
 * Creates sprites over textures built in memory and checks the derived pivot and UV values, how a
 * rect that does not fit is cut down, and that a null texture gives a null sprite with one logged
 * error.
 */
#include "platform/Log.h"
#include "platform/Sprite.h"

#include <gtest/gtest.h>

using namespace platform;

TEST(Sprite, KeepsTextureRectPivotAndName) {
    auto tex = std::make_shared<Texture2D>(200, 100);
    tex->name = "atlas";
    LogCapture log;
    auto s = Sprite::Create(tex, Rect(50, 20, 100, 40), Vector2(0.25f, 0.5f));
    ASSERT_TRUE(s);
    EXPECT_EQ(log.Lines().size(), 0u);
    EXPECT_EQ(s->texture(), tex);
    EXPECT_EQ(s->rect(), Rect(50, 20, 100, 40));
    EXPECT_EQ(s->pivot(), Vector2(0.25f, 0.5f));
    // The pivot is a fraction of the rect, not of the texture: 0.25 * 100 and 0.5 * 40.
    EXPECT_EQ(s->PivotPixels(), Vector2(25, 20));
    EXPECT_EQ(s->UvRect(), Rect(0.25f, 0.2f, 0.5f, 0.4f));
    EXPECT_EQ(s->name, "atlas");
}

TEST(Sprite, RectOutsideTheTextureIsClippedAndLogged) {
    auto tex = std::make_shared<Texture2D>(64, 32);
    struct Case {
        Rect in, out;
    };
    // In the first case x runs from -10 to 20, so 0 to 20 remains. A negative width becomes 0.
    const Case cases[] = {
        {Rect(-10, 0, 30, 32), Rect(0, 0, 20, 32)},
        {Rect(50, 20, 30, 30), Rect(50, 20, 14, 12)},
        {Rect(100, 100, 5, 5), Rect(64, 32, 0, 0)},
        {Rect(10, 10, -5, 4), Rect(10, 10, 0, 4)},
    };
    for (const auto& c : cases) {
        LogCapture log;
        auto s = Sprite::Create(tex, c.in, Vector2(0.5f, 0.5f));
        ASSERT_TRUE(s);
        EXPECT_EQ(s->rect(), c.out);
        EXPECT_EQ(log.ErrorCount(), 1);
    }
}

TEST(Sprite, NoTextureGivesNothing) {
    LogCapture log;
    EXPECT_EQ(Sprite::Create(nullptr, Rect(0, 0, 1, 1), Vector2()), nullptr);
    EXPECT_EQ(log.ErrorCount(), 1);
}
