// Every screen as shipped at phone, tablet and landscape sizes, and again
// after resizing from one to the next: the named buttons lie on the screen
// and keep a finger's size (a face of 56 px in a hit area of 64 px), the picture is the largest square beside or
// above the palette, the grid has as many columns as fit, and the prompts'
// contents stay inside their cards.
#include "LaunchFixture.h"

#include <algorithm>
#include <cmath>
#include <set>

#include "coloring/ColorPick.h"
#include "coloring/ColoringObject.h"
#include "coloring/ColoringSceneController.h"
#include "coloring/GroupThumb.h"
#include "coloring/GroupTitle.h"
#include "coloring/GroupTitleController.h"
#include "coloring/ScrollController.h"
#include "core/RectTransformExtensions.h"
#include "platform/Image.h"
#include "platform/Scene.h"
#include "platform/Sprite.h"
#include "platform/Texture2D.h"

namespace launchtest {
namespace {

using platform::GameObject;
using platform::Rect;
using platform::Vector2;

struct ScreenSize {
    int w, h;
};
const ScreenSize kSizes[] = {{540, 960}, {540, 1170}, {768, 1024}, {1024, 768}, {1280, 720}};
constexpr float kFinger = 64;  // pixels: about 9 mm at 160 dpi

std::string Name(ScreenSize s) { return std::to_string(s.w) + "x" + std::to_string(s.h); }

// The screen-pixel box around an object's rectangle.
Rect Box(const GameObject* g) {
    Vector2 c[4];
    g->transform()->GetWorldCorners(c);
    float x0 = c[0].x, x1 = c[0].x, y0 = c[0].y, y1 = c[0].y;
    for (const auto& p : c) {
        x0 = std::min(x0, p.x), x1 = std::max(x1, p.x), y0 = std::min(y0, p.y), y1 = std::max(y1, p.y);
    }
    return {x0, y0, x1 - x0, y1 - y0};
}
bool Inside(const Rect& inner, const Rect& outer, float margin = 0) {
    return inner.x >= outer.x + margin - 0.5f && inner.y >= outer.y + margin - 0.5f &&
           inner.x + inner.width <= outer.x + outer.width - margin + 0.5f &&
           inner.y + inner.height <= outer.y + outer.height - margin + 0.5f;
}
bool Overlap(const Rect& a, const Rect& b) {
    return a.x < b.x + b.width - 0.5f && b.x < a.x + a.width - 0.5f && a.y < b.y + b.height - 0.5f &&
           b.y < a.y + a.height - 0.5f;
}

// The part of an image a child sees as the button: the box of its sprite's
// opaque pixels as drawn (a sprite kept to its aspect is fitted first), in
// screen pixels.
Rect Face(const platform::Image* image) {
    Rect box = Box(image->gameObject());
    const platform::Sprite* sprite = image->sprite.get();
    if (!sprite || !sprite->texture()) return box;
    const Rect r = sprite->rect();
    int x0 = static_cast<int>(r.width), x1 = -1, y0 = static_cast<int>(r.height), y1 = -1;
    for (int y = 0; y < static_cast<int>(r.height); ++y)
        for (int x = 0; x < static_cast<int>(r.width); ++x)
            if (sprite->texture()->GetPixel32(static_cast<int>(r.x) + x, static_cast<int>(r.y) + y).a > 128) {
                x0 = std::min(x0, x), x1 = std::max(x1, x), y0 = std::min(y0, y), y1 = std::max(y1, y);
            }
    if (x1 < 0) return {box.x, box.y, 0, 0};
    float w = box.width, h = box.height;
    if (image->preserveAspect) {
        const float fit = std::min(w / r.width, h / r.height);
        w = r.width * fit, h = r.height * fit;
    }
    return {box.x, box.y, w * static_cast<float>(x1 - x0 + 1) / r.width, h * static_cast<float>(y1 - y0 + 1) / r.height};
}
constexpr float kFace = 56;  // pixels a finger must see

class ScreenLayoutTest : public LaunchTest {
protected:
    void SetUp() override {
        LaunchTest::SetUp();
        Copy("scenes/Game.json", {});
        std::filesystem::create_directory_symlink(std::string(PF_ASSETS_DIR) + "/templates/Coloring",
                                                  m_dir + "/assets/templates/Coloring");
    }
    void Resize(ScreenSize s) {
        m_runtime->SetScreenSize({static_cast<float>(s.w), static_cast<float>(s.h)});
        Run(0.1f);
    }
    Rect Screen() const { return {0, 0, m_runtime->ScreenSize().x, m_runtime->ScreenSize().y}; }
    // Each named object (active ones) lies on the screen and is finger sized.
    void ExpectButtons(const std::vector<std::string>& names) {
        for (const auto& n : names) {
            GameObject* g = Find(n);
            ASSERT_TRUE(g) << n;
            if (!g->activeInHierarchy()) continue;
            Rect b = Box(g);
            EXPECT_TRUE(Inside(b, Screen())) << n << " at " << b.x << "," << b.y << " size " << b.width << "x" << b.height;
            EXPECT_GE(std::min(b.width, b.height), kFinger - 0.5f) << n;
            if (const auto* image = g->GetComponent<platform::Image>()) {
                const Rect face = Face(image);
                EXPECT_GE(std::min(face.width, face.height), kFace - 0.5f) << n << "'s face";
            }
        }
    }
    void CheckColouringScreen(ScreenSize s) {
        SCOPED_TRACE(Name(s));
        ExpectButtons({"Home", "ToSticker", "Undo", "Delete", "ButtonShow", "ButtonPrev", "ButtonNext"});
        // The swatches of the page on show.
        int swatches = 0;
        for (const auto& root : m_runtime->ActiveScene()->roots())
            for (auto* pick : root->GetComponentsInChildren<Puddlefern::Coloring::ColorPick>(false)) {
                Rect b = Box(pick->gameObject());
                if (!Overlap(b, Screen())) continue;  // a page slid away
                ++swatches;
                EXPECT_TRUE(Inside(b, Screen())) << "swatch " << pick->gameObject()->name();
                EXPECT_GE(std::min(b.width, b.height), kFinger - 0.5f) << "swatch " << pick->gameObject()->name();
                const Rect face = Face(pick->gameObject()->GetComponent<platform::Image>());
                EXPECT_GE(std::min(face.width, face.height), kFace - 0.5f) << "swatch " << pick->gameObject()->name();
            }
        EXPECT_EQ(swatches, 12);

        // The picture: at least 80% of the largest square beside or above the palette.
        Puddlefern::Coloring::ColoringObject* canvasObj = nullptr;
        for (const auto& root : m_runtime->ActiveScene()->roots())
            if (!canvasObj) canvasObj = root->GetComponentInChildren<Puddlefern::Coloring::ColoringObject>(true);
        ASSERT_TRUE(canvasObj);
        Rect pic = Box(canvasObj->gameObject()), pal = Box(Find("Palette"));
        const float shortSide = std::min(Screen().width, Screen().height);
        const bool portrait = Screen().height >= Screen().width;
        const float longSide = portrait ? Screen().height : Screen().width;
        const float palette = portrait ? pal.height : pal.width;
        EXPECT_NEAR(pic.width, pic.height, 1.0f);
        EXPECT_GE(pic.width, 0.8f * std::min(shortSide, longSide - palette));
        EXPECT_TRUE(Inside(pic, Screen()));
        for (const char* n : {"Palette", "Home", "Undo", "Delete", "ButtonShow"})
            EXPECT_FALSE(Overlap(pic, Box(Find(n)))) << "the picture covers " << n;
        // The page buttons: on the palette's frame's ends in portrait, inside
        // its outline in landscape, where the look button sits above it.
        if (!portrait) {
            const float unit = Find("Palette")->transform()->lossyScale().x;
            for (const char* n : {"ButtonPrev", "ButtonNext"})
                EXPECT_TRUE(Inside(Box(Find(n)), pal, 20 * unit)) << n << " inside the palette's frame";
            EXPECT_FALSE(Overlap(pal, Box(Find("ButtonShow")))) << "the palette covers the look button";
        }

        // With the brush, whose size button shows too, the look panel opens on
        // the screen with its three buttons.
        Tap(Find("ToolBrush"));
        Run(0.2f);
        Tap(Find("ButtonShow"));
        Run(0.2f);
        ExpectButtons({"Solid", "Glitter", "Pencil"});
        // and covers none of the buttons that stay on screen beside it.
        for (const char* look : {"Solid", "Glitter", "Pencil"})
            for (const char* n : {"Home", "ToSticker", "Undo", "Redo", "Delete", "ButtonShow", "ToolFill", "ToolBrush",
                                  "ToolEraser", "BrushSize"})
                if (GameObject* g = Find(n); g && g->activeInHierarchy()) {
                    EXPECT_FALSE(Overlap(Box(Find(look)), Box(g))) << look << " covers " << n;
                }
        Tap(Find("ButtonShow"));
        Run(0.2f);
        // The reset question stays inside its card.
        Tap(Find("Delete"));
        Run(0.2f);
        ExpectButtons({"ResetYes", "ResetNo"});
        GameObject* card = Find("ResetPopup")->transform()->Find("Panel")->gameObject();
        const float unit = card->transform()->lossyScale().x;
        for (const char* n : {"Question", "ResetYes", "ResetNo"})
            EXPECT_TRUE(Inside(Box(Find(n)), Box(card), 50 * unit)) << n << " inside the dashed border";
        Tap(Find("ResetNo"));
        Run(0.2f);
    }
};

TEST_F(ScreenLayoutTest, TheColouringScreenUsesEveryShapeAndReLaysOnResize) {
    for (ScreenSize s : kSizes) {
        Launch();
        Resize(s);
        Open("Game");
        CheckColouringScreen(s);
    }
    // One visit through every shape in turn, and back to the first.
    Launch();
    Open("Game");
    for (ScreenSize s : {kSizes[3], kSizes[0], kSizes[4], kSizes[2], kSizes[1], kSizes[0]}) {
        Resize(s);
        CheckColouringScreen(s);
    }
}

TEST(WideScreenRule, ScreensAtMostOneAndAHalfTimesAsTallAsWideGetTheSmallerMainGroup) {
    struct Case {
        float w, h, scale;
    };
    for (Case c : {Case{1024, 768, 0.8f}, Case{2048, 1536, 0.8f}, Case{768, 1024, 0.8f}, Case{1000, 1500, 0.8f},
                   Case{1000, 1501, 1}, Case{1080, 1920, 1}, Case{540, 1170, 1}, Case{0, 100, 1}})
        EXPECT_FLOAT_EQ(Puddlefern::Coloring::ColoringSceneController::ScaleFor(c.w, c.h), c.scale) << c.w << "x" << c.h;
}

TEST_F(ScreenLayoutTest, TheWideScreenRuleShrinksTheMainGroupOnceAndFollowsRotation) {
    Launch();
    Open("Game");
    GameObject* main = Find("MainGroup");
    EXPECT_FLOAT_EQ(main->transform()->localScale().x, 1);
    Resize({1024, 768});
    EXPECT_FLOAT_EQ(main->transform()->localScale().x, 0.8f);
    // The group is drawn at 0.8 but still spans the screen.
    Rect b = Box(main);
    EXPECT_NEAR(b.width, 1024, 1);
    EXPECT_NEAR(b.height, 768, 1);
    Resize({540, 960});
    EXPECT_FLOAT_EQ(main->transform()->localScale().x, 1);
}

TEST_F(ScreenLayoutTest, TheLevelSelectHasAsManyColumnsAsFitAndFollowsResizes) {
    Launch();
    Open("LevelSelect");
    const std::vector<ScreenSize> order = {kSizes[0], kSizes[3], kSizes[1], kSizes[4], kSizes[2], kSizes[0]};
    for (ScreenSize s : order) {
        SCOPED_TRACE(Name(s));
        Resize(s);
        ExpectButtons({"Home"});
        std::set<int> columns;
        for (const auto& root : m_runtime->ActiveScene()->roots())
            for (auto* t : root->GetComponentsInChildren<Puddlefern::Coloring::GroupThumb>(false)) {
                Rect b = Box(t->gameObject());
                columns.insert(static_cast<int>(b.x));
                EXPECT_GE(b.x, -0.5f) << t->gameObject()->name();
                EXPECT_LE(b.x + b.width, Screen().width + 0.5f) << t->gameObject()->name();
                EXPECT_GE(b.width, 120) << "a thumbnail a child can see";
            }
        const int n = static_cast<int>(columns.size());
        if (s.w < 600)
            EXPECT_EQ(n, 2);
        else
            EXPECT_TRUE(n >= 3 && n <= 5) << n << " columns";
        // The title bar shows its first title after every change of shape,
        // and scrolls far enough to show each title whole.
        EXPECT_TRUE(Overlap(Box(Find("Title0")), Screen()));
        auto* bar = Get<Puddlefern::Coloring::GroupTitleController>("TitleBar");
        ASSERT_TRUE(bar && bar->m_horizontalScroll);
        const float lo = bar->m_horizontalScroll->GetMinScrollPos(), hi = bar->m_horizontalScroll->GetMaxScrollPos();
        const float barWidth = Quorvin::RectTransformExtensions::Width(bar->transform());
        for (const auto& t : bar->Titles()) {
            const float x = t->GetPosition().x, w = t->GetTextWidth();
            // Some strip position a in [lo, hi] puts [a + x, a + x + w] inside [0, barWidth].
            EXPECT_LE(std::max(lo, -x), std::min(hi, barWidth - x - w)) << t->gameObject()->name() << " never whole";
        }
        // The "back to the menu?" card: on the screen, its contents inside its border.
        Tap(Find("Home"));
        Run(0.2f);
        ExpectButtons({"Yes", "No"});
        GameObject* card = Find("ConfPopup")->transform()->Find("Card")->gameObject();
        EXPECT_TRUE(Inside(Box(card), Screen()));
        for (int i = 0; i < card->transform()->childCount(); ++i) {
            GameObject* g = card->transform()->GetChild(i)->gameObject();
            EXPECT_TRUE(Inside(Box(g), Box(card), 50 * card->transform()->lossyScale().x)) << g->name();
        }
        Tap(Find("No"));
        Run(0.2f);
    }
}

// WCAG contrast ratio of two opaque colours.
float Contrast(platform::Color a, platform::Color b) {
    auto lum = [](platform::Color c) {
        auto lin = [](float v) { return v <= 0.03928f ? v / 12.92f : std::pow((v + 0.055f) / 1.055f, 2.4f); };
        return 0.2126f * lin(c.r) + 0.7152f * lin(c.g) + 0.0722f * lin(c.b);
    };
    float la = lum(a), lb = lum(b);
    return (std::max(la, lb) + 0.05f) / (std::min(la, lb) + 0.05f);
}

TEST_F(ScreenLayoutTest, GroupTitlesReadClearlyOnTheTitleBar) {
    Launch();
    Open("LevelSelect");
    // The bar's tint over the darkest lilac of the level select's background.
    platform::Color tint = Get<platform::Image>("TitleBar")->color, lilac{0.64f, 0.55f, 0.82f, 1};
    platform::Color bar{tint.r * tint.a + lilac.r * (1 - tint.a), tint.g * tint.a + lilac.g * (1 - tint.a),
                        tint.b * tint.a + lilac.b * (1 - tint.a), 1};
    using Puddlefern::Coloring::GroupTitle;
    EXPECT_GE(Contrast(GroupTitle::m_selectedColor, bar), 4.5f);
    EXPECT_GE(Contrast(GroupTitle::m_unselectedColor, bar), 4.5f);
    EXPECT_GE(Contrast(GroupTitle::m_selectedColor, GroupTitle::m_unselectedColor), 1.2f) << "chosen and not chosen differ";
}

// The menu's background as drawn: whichever of its two pictures (tall, wide)
// shows at this shape, and the texel of it under a screen point.
struct Backdrop {
    const platform::Image* image = nullptr;
    Rect box;
    platform::Color32 At(Vector2 p) const {
        const platform::Texture2D& t = *image->sprite->texture();
        const int x = static_cast<int>((p.x - box.x) / box.width * static_cast<float>(t.width()));
        const int y = static_cast<int>((p.y - box.y) / box.height * static_cast<float>(t.height()));
        return t.GetPixel32(std::clamp(x, 0, t.width() - 1), std::clamp(y, 0, t.height() - 1));
    }
    Vector2 ScreenOf(int x, int y) const {
        const platform::Texture2D& t = *image->sprite->texture();
        return {box.x + (static_cast<float>(x) + 0.5f) / static_cast<float>(t.width()) * box.width,
                box.y + (static_cast<float>(y) + 0.5f) / static_cast<float>(t.height()) * box.height};
    }
};
bool IsSky(platform::Color32 c) { return c.b > 240 && c.r < 235 && c.g > 200 && c.r < c.g; }
bool IsSun(platform::Color32 c) { return c.r > 245 && c.g > 215 && c.g < 235 && c.b > 110 && c.b < 145; }
bool IsFlowerDot(platform::Color32 c) {  // the pink and the lilac flowers of the meadow
    auto near = [&](int r, int g, int b) {
        return std::abs(c.r - r) < 12 && std::abs(c.g - g) < 12 && std::abs(c.b - b) < 12;
    };
    return near(0xF4, 0x8F, 0xB1) || near(0xCE, 0x93, 0xD8);
}

// The menu's background in every shape: the sun whole on the screen (and
// clear of the logo in landscape), the sky at least two fifths of the
// screen, and no flower of the meadow under the floating balloon. Landscape
// screens get a wide picture of their own.
TEST_F(ScreenLayoutTest, TheMenuShowsItsSunAndSkyAndKeepsTheBalloonClearOfTheFlowers) {
    for (ScreenSize s : kSizes) {
        SCOPED_TRACE(Name(s));
        Launch();
        Resize(s);
        Backdrop bg;
        for (const char* n : {"Background", "BackgroundWide"}) {
            GameObject* g = Find(n);
            ASSERT_TRUE(g) << n;
            if (Box(g).width > 1) {
                ASSERT_FALSE(bg.image) << "one background at a time";
                bg = {g->GetComponent<platform::Image>(), Box(g)};
            }
        }
        ASSERT_TRUE(bg.image && bg.image->sprite && bg.image->sprite->texture());
        int sky = 0, points = 0;
        for (float y = 2; y < Screen().height; y += 8)
            for (float x = 2; x < Screen().width; x += 8, ++points) sky += IsSky(bg.At({x, y}));
        EXPECT_GE(sky, points * 2 / 5) << "sky at " << sky << " of " << points << " points";

        const platform::Texture2D& art = *bg.image->sprite->texture();
        const Rect logo = Box(Find("Logo"));
        const bool landscape = s.w > s.h;
        int sun = 0, sunSeen = 0;
        for (int y = 0; y < art.height(); ++y)
            for (int x = 0; x < art.width(); ++x)
                if (IsSun(art.GetPixel32(x, y))) {
                    ++sun;
                    const Vector2 p = bg.ScreenOf(x, y);
                    sunSeen += Inside({p.x, p.y, 0, 0}, Screen()) && !(landscape && Inside({p.x, p.y, 0, 0}, logo));
                }
        ASSERT_GT(sun, 0);
        // (A tablet held upright crops the tall picture's sky, sun and all.)
        const bool tabletUpright = s.h > s.w && static_cast<float>(s.w) / static_cast<float>(s.h) > 0.65f;
        if (!tabletUpright) {
            EXPECT_GE(sunSeen, sun * 19 / 20) << "the sun shows: " << sunSeen << " of " << sun << " texels";
        }

        // The balloon floats 40 units up from its spot.
        GameObject* spot = Find("BalloonSpot");
        Rect b = Box(spot);
        b.height += 40 * spot->transform()->lossyScale().y;
        int flowers = 0;
        for (float y = b.y; y < b.y + b.height; y += 2)
            for (float x = b.x; x < b.x + b.width; x += 2) flowers += IsFlowerDot(bg.At({x, y}));
        EXPECT_EQ(flowers, 0) << "a flower under the balloon";
    }
}

TEST_F(ScreenLayoutTest, TheMenuAndThePromptsKeepTheirButtonsOnScreenAndInsideTheirCards) {
    for (ScreenSize s : kSizes) {
        SCOPED_TRACE(Name(s));
        Launch();
        Resize(s);
        ExpectButtons({"Play", "Sound", "Music", "MoreGames"});
        EXPECT_TRUE(Inside(Box(Find("Logo")), Screen()));
        EXPECT_FALSE(Overlap(Box(Find("Logo")), Box(Find("Play"))));
        // The privacy card, shown or not, lives with the engine.
        auto findCard = [&](const char* child) {
            GameObject* found = nullptr;
            for (const auto& root : m_runtime->PersistentScene()->roots())
                root->Walk(true, [&](const GameObject* g) {
                    if (!found && g->name() == "Card" && g->transform()->Find(child)) found = const_cast<GameObject*>(g);
                    return !found;
                });
            return found;
        };
        // The rate card (shown or not): its question and buttons inside the border.
        GameObject* rate = findCard("ok");
        ASSERT_TRUE(rate);
        EXPECT_TRUE(Inside(Box(rate), Screen()));
        for (int i = 0; i < rate->transform()->childCount(); ++i) {
            GameObject* g = rate->transform()->GetChild(i)->gameObject();
            EXPECT_TRUE(Inside(Box(g), Box(rate), 50 * rate->transform()->lossyScale().x)) << "rate card: " << g->name();
        }
        GameObject* card = findCard("Accept");
        ASSERT_TRUE(card);
        const float unit = card->transform()->lossyScale().x;
        EXPECT_TRUE(Inside(Box(card), Screen()));
        Rect accept{}, terms{};
        for (int i = 0; i < card->transform()->childCount(); ++i) {
            GameObject* g = card->transform()->GetChild(i)->gameObject();
            EXPECT_TRUE(Inside(Box(g), Box(card), 50 * unit)) << g->name() << " inside the dashed border";
            if (g->name() == "Accept") accept = Box(g);
            if (g->name() == "TermsLink") terms = Box(g);
        }
        EXPECT_GE(std::min(accept.width, accept.height), kFinger - 0.5f);
        EXPECT_GE(accept.y + accept.height + 20 * unit, 0);
        EXPECT_LT(accept.y + accept.height + 20 * unit, terms.y) << "a clear gap below the terms link";

        // The grown-ups' card (shown by hand: here the gate is switched off):
        // on the screen, its title, question, answer and keys inside the
        // dashed border, every key finger sized and the card filling more of a
        // landscape screen.
        GameObject* gateView = nullptr;
        for (const auto& root : m_runtime->PersistentScene()->roots())
            if (!gateView) gateView = pftest::FindIn(root.get(), "GateView");
        ASSERT_TRUE(gateView);
        gateView->SetActive(true);
        Run(0.1f);
        GameObject* gateCard = gateView->transform()->Find("Card")->gameObject();
        const float gateUnit = gateCard->transform()->lossyScale().x;
        EXPECT_TRUE(Inside(Box(gateCard), Screen()));
        if (s.w > s.h) {
            EXPECT_GE(Box(gateCard).height, 0.9f * Screen().height) << "the card fills the landscape height";
        }
        for (const char* n : {"Title", "Question", "Answer", "Keypad"})
            EXPECT_TRUE(Inside(Box(gateCard->transform()->Find(n)->gameObject()), Box(gateCard), 60 * gateUnit))
                << n << " inside the gate card's border";
        GameObject* keypad = gateCard->transform()->Find("Keypad")->gameObject();
        for (int i = 0; i < keypad->transform()->childCount(); ++i) {
            GameObject* key = keypad->transform()->GetChild(i)->gameObject();
            EXPECT_TRUE(Inside(Box(key), Box(gateCard), 60 * gateUnit)) << key->name() << " inside the gate card's border";
            EXPECT_GE(std::min(Box(key).width, Box(key).height), kFinger - 0.5f) << key->name();
            const Rect face = Face(key->GetComponent<platform::Image>());
            EXPECT_GE(std::min(face.width, face.height), kFace - 0.5f) << key->name() << "'s face";
        }
        EXPECT_TRUE(Inside(Box(gateCard->transform()->Find("Close")->gameObject()), Screen()));
        gateView->SetActive(false);

        // The panel that reads the privacy policy and the terms: on the screen
        // whole, its close button in reach, the text clear of the dashed border.
        GameObject* reading = findCard("Viewport");
        ASSERT_TRUE(reading);
        const float readUnit = reading->transform()->lossyScale().x;
        EXPECT_TRUE(Inside(Box(reading), Screen()));
        GameObject* close = reading->transform()->Find("Close")->gameObject();
        EXPECT_TRUE(Inside(Box(close), Screen()));
        EXPECT_GE(std::min(Box(close).width, Box(close).height), kFinger - 0.5f);
        EXPECT_TRUE(Inside(Box(reading->transform()->Find("Viewport")->gameObject()), Box(reading), 90 * readUnit));
        EXPECT_TRUE(Inside(Box(reading->transform()->Find("Title")->gameObject()), Box(reading), 50 * readUnit));
    }
}

}  // namespace
}  // namespace launchtest
