// What the UI hands the render device: drawing order across canvases, alpha
// of canvas groups, mask clipping, sliced images, and no drawing at all for
// an unchanged frame.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <memory>
#include <vector>

#include "platform/Canvas.h"
#include "platform/CanvasGroup.h"
#include "platform/GameObject.h"
#include "platform/Image.h"
#include "platform/Mask.h"
#include "platform/RectTransform.h"
#include "platform/Runtime.h"
#include "platform/Scene.h"
#include "platform/Sprite.h"
#include "platform/Texture2D.h"
#include "platform/UiRenderer.h"

namespace {

using namespace platform;

// Builds small UI scenes on a 1000x1000 screen and checks what comes out of them: the quad list
// from Build(), the draws that Run() sends to a recording device, or the corners that layout
// gives. The device paints nothing; it counts Draw calls and keeps a copy of the last list, so a
// skipped frame can be told from an empty one. The fixture starts each test with a fresh runtime,
// renderer and root canvas, and its helpers add more canvases and square images. Run() compares a
// frame with what was drawn before, so the sequence of edits and Run() calls matters in the tests
// that count draws.
struct FakeDevice : RenderDevice {
    int draws = 0;
    DrawList last;
    Vector2 OutputSize() const override { return {1000, 1000}; }
    void Draw(const DrawList& list) override {
        ++draws;
        last = list;
    }
    // There is no picture to read back, so the size is 0x0 and the buffer empty.
    std::vector<std::uint8_t> ReadPixels(int& w, int& h) override {
        w = h = 0;
        return {};
    }
};

class UiRendererTest : public ::testing::Test {
protected:
    // The scene must exist before MakeCanvas asks for the active one, and the screen size must be
    // set before MakeCanvas lays the canvas out.
    UiRendererTest() {
        runtime.NewEmptyScene("Test");
        runtime.SetScreenSize({1000, 1000});
        canvas = MakeCanvas("Canvas", 0);
    }
    // Constant pixel size keeps one canvas unit equal to one screen pixel, so the tests can work
    // out expected corners directly from positions and sizes. Layout runs here so that the canvas
    // already has its rectangle when children are added.
    GameObject* MakeCanvas(const char* name, int order) {
        GameObject* c = runtime.ActiveScene()->CreateObject(name);
        c->AddComponent<Canvas>()->sortingOrder = order;
        c->AddComponent<CanvasScaler>()->uiScaleMode = CanvasScaler::ScaleMode::ConstantPixelSize;
        runtime.LayoutRootCanvases();
        return c;
    }
    // The position is the offset from the parent's centre, with y growing upwards. Directly under
    // the canvas, position (0, 0) and size 100 cover 450..550 on both axes.
    Image* Box(const char* name, GameObject* parent, Vector2 pos, float size, Color color) {
        GameObject* g = runtime.ActiveScene()->CreateObject(name, parent);
        g->transform()->SetAnchoredPosition(pos);
        g->transform()->SetSizeDelta({size, size});
        auto* img = g->AddComponent<Image>();
        img->color = color;
        return img;
    }

    Runtime runtime;
    FakeDevice device;
    // Must stay below runtime and device: members are initialised in declaration order and
    // destroyed in reverse, and the renderer is built from those two.
    UiRenderer renderer{runtime, device};
    GameObject* canvas = nullptr;
};

TEST_F(UiRendererTest, OrderAlphaAndClipReachTheDevice) {
    GameObject* front = MakeCanvas("Front", 3);
    front->SetSiblingIndex(0);  // first in the scene, drawn last by its sort order
    Box("Top", front, {0, 0}, 10, {0, 0, 1, 1});
    Image* a = Box("A", canvas, {0, 0}, 100, {1, 0, 0, 1});
    a->gameObject()->AddComponent<CanvasGroup>()->alpha = 0.5f;
    Image* child = Box("Child", a->gameObject(), {0, 0}, 50, {0, 1, 0, 0.5f});
    Image* window = Box("Window", canvas, {200, 0}, 100, {1, 1, 1, 1});
    window->gameObject()->AddComponent<Mask>()->showMaskGraphic = false;
    Box("Clipped", window->gameObject(), {0, 0}, 300, {1, 1, 0, 1});

    // Expected order: A, Child and Clipped from the canvas with sort order 0, then Top from the
    // one with order 3. Window still masks its child but adds no quad itself.
    DrawList list = renderer.Build();
    ASSERT_EQ(list.quads.size(), 4u) << "the mask's own graphic is hidden";
    EXPECT_FLOAT_EQ(list.quads[0].color.a, 0.5f);
    // 0.5 from the group on the parent times the child's own 0.5.
    EXPECT_FLOAT_EQ(list.quads[1].color.a, 0.25f) << "group alpha multiplies the child's alpha";
    // Corner 0 is the lower left and corner 2 the upper right; A is 100 wide around 500, so it
    // spans 450..550.
    EXPECT_FLOAT_EQ(list.quads[0].corners[0].x, 450);
    EXPECT_FLOAT_EQ(list.quads[0].corners[2].y, 550);
    EXPECT_TRUE(list.quads[2].clipped);
    // The clip is Window's rectangle, not the child's: centred at (700, 500) and 100 wide, it
    // starts at (650, 450). The child alone would span 550..850 across.
    EXPECT_EQ(list.quads[2].clip, (Rect{650, 450, 100, 100}));
    EXPECT_EQ(list.quads[3].color.b, 1.0f) << "the higher canvas draws last";
    (void)child;

    // A group alpha of 0 removes both A and Child, leaving Clipped and Top.
    a->gameObject()->GetComponent<CanvasGroup>()->alpha = 0;
    EXPECT_EQ(renderer.Build().quads.size(), 2u) << "invisible quads are dropped";
}

TEST_F(UiRendererTest, UnchangedFramesAreNotDrawnAndChangesAre) {
    auto tex = std::make_shared<Texture2D>(4, 4);
    Image* img = Box("Picture", canvas, {0, 0}, 100, {1, 1, 1, 1});
    img->sprite = Sprite::Create(tex, Rect{0, 0, 4, 4}, {0.5f, 0.5f});
    renderer.Run(0);
    renderer.Run(0);
    EXPECT_EQ(device.draws, 1);

    img->color = {1, 0, 0, 1};
    renderer.Run(0);
    EXPECT_EQ(device.draws, 2);

    tex->SetPixel(1, 1, {0, 0, 0, 1});
    renderer.Run(0);
    EXPECT_EQ(device.draws, 2) << "pixels count once applied";
    tex->Apply();
    renderer.Run(0);
    EXPECT_EQ(device.draws, 3);

    img->transform()->SetAnchoredPosition({5, 0});
    renderer.Run(0);
    EXPECT_EQ(device.draws, 4);
    // The list becomes empty, yet it must still be drawn once, or the device would go on showing
    // the image that was just hidden.
    img->gameObject()->SetActive(false);
    renderer.Run(0);
    EXPECT_EQ(device.draws, 5);
    EXPECT_TRUE(device.last.quads.empty());
}

// Pixels loaded to be decoded when used: those of the frame's drawn images
// are decoded before the device sees them (or when a scene is loaded, for
// its first frame); a hidden or see-through image's never are, until it shows.
TEST_F(UiRendererTest, OnlyTheSpritesAFrameDrawsAreDecoded) {
    Texture2D pattern(3, 2);
    pattern.SetPixel32(2, 1, {10, 20, 30, 255});
    const std::vector<std::uint8_t> png = pattern.EncodeToPNG();
    auto image = [&](const char* name, Vector2 pos) {
        // Each image gets a texture of its own, so one image's decode cannot clear the pending
        // state of another. The texture starts as 1x1 while the sprite's rectangle already has the
        // 3x2 size of the PNG.
        auto tex = std::make_shared<Texture2D>(1, 1);
        EXPECT_TRUE(tex->LoadImageWhenUsed(png));
        Image* img = Box(name, canvas, pos, 50, {1, 1, 1, 1});
        img->sprite = Sprite::Create(tex, Rect{0, 0, 3, 2}, {0.5f, 0.5f});
        return img;
    };
    Image* shown = image("Shown", {0, 0});
    Image* second = image("Second", {100, 0});
    Image* hidden = image("Hidden", {200, 0});
    hidden->gameObject()->SetActive(false);
    Image* clear = image("Clear", {300, 0});
    clear->color.a = 0;
    // A scene just loaded: what its first frame is to draw is decoded, nothing drawn yet.
    renderer.SceneLoaded();
    EXPECT_EQ(device.draws, 0);
    EXPECT_FALSE(shown->sprite->texture()->PixelsPending());
    EXPECT_TRUE(hidden->sprite->texture()->PixelsPending());
    renderer.Run(0);
    ASSERT_EQ(device.draws, 1);
    ASSERT_EQ(device.last.quads.size(), 2u);
    for (Image* img : {shown, second}) {
        // Asked before GetPixel32, so that a decode set off by reading the pixel could not hide
        // one the frame had missed.
        EXPECT_FALSE(img->sprite->texture()->PixelsPending());
        EXPECT_EQ(img->sprite->texture()->GetPixel32(2, 1), (Color32{10, 20, 30, 255}));
    }
    EXPECT_TRUE(hidden->sprite->texture()->PixelsPending());
    EXPECT_TRUE(clear->sprite->texture()->PixelsPending());
    hidden->gameObject()->SetActive(true);
    renderer.Run(0);
    EXPECT_FALSE(hidden->sprite->texture()->PixelsPending()) << "decoded when it first shows";
    EXPECT_TRUE(clear->sprite->texture()->PixelsPending());
}

// Quads that cannot reach a pixel are left out of the list, and so are their
// sprites' decodes: wholly off the screen or outside their mask (a scrolled
// list's hidden rows). One that shows even in part stays.
TEST_F(UiRendererTest, QuadsOffTheScreenOrOutsideTheirMaskAreLeftOutAndNotDecoded) {
    const std::vector<std::uint8_t> png = Texture2D(2, 2).EncodeToPNG();
    auto image = [&](const char* name, GameObject* parent, Vector2 pos) {
        // The separate texture also identifies the image later, when its quad is looked up in the
        // drawn list.
        auto tex = std::make_shared<Texture2D>(1, 1);
        EXPECT_TRUE(tex->LoadImageWhenUsed(png));
        Image* img = Box(name, parent, pos, 100, {1, 1, 1, 1});
        img->sprite = Sprite::Create(tex, Rect{0, 0, 2, 2}, {0.5f, 0.5f});
        return img;
    };
    Image* window = Box("Window", canvas, {0, 0}, 200, {1, 1, 1, 1});
    window->gameObject()->AddComponent<Mask>()->showMaskGraphic = false;
    // The mask covers 400..600 on both axes. The box at y 140 spans 590..690, so a strip of 10
    // pixels remains. The boxes below and right of the mask lie on the screen (y 150..250 and x
    // 850..950), so only the mask can exclude them. At x -520 the box spans -70..30 and shows 30
    // pixels; the last two start at 1150 across and 1350 up, beyond the 1000 pixel screen.
    struct Case {
        const char* name;
        GameObject* parent;
        Vector2 pos;
        bool drawn;
    } cases[] = {
        {"inside the mask", window->gameObject(), {0, 0}, true},
        {"half out of the mask", window->gameObject(), {0, 140}, true},
        {"below the mask", window->gameObject(), {0, -300}, false},
        {"right of the mask", window->gameObject(), {400, 0}, false},
        {"half off the screen", canvas, {-520, 300}, true},
        {"off the screen", canvas, {700, 0}, false},
        {"above the screen", canvas, {0, 900}, false},
    };
    std::vector<Image*> images;
    for (const Case& c : cases) images.push_back(image(c.name, c.parent, c.pos));
    renderer.Run(0);
    ASSERT_EQ(device.draws, 1);
    std::size_t drawn = 0;
    for (std::size_t i = 0; i < std::size(cases); ++i) {
        SCOPED_TRACE(cases[i].name);
        const Texture2D* tex = images[i]->sprite->texture().get();
        const bool listed = std::any_of(device.last.quads.begin(), device.last.quads.end(),
                                        [tex](const DrawQuad& q) { return q.texture == tex; });
        EXPECT_EQ(listed, cases[i].drawn);
        EXPECT_EQ(tex->PixelsPending(), !cases[i].drawn);
        drawn += cases[i].drawn ? 1 : 0;
    }
    // Catches quads that match no case, such as one for the window's own hidden graphic.
    EXPECT_EQ(device.last.quads.size(), drawn);
    // Scrolled into the mask, a hidden one shows and is decoded for that frame.
    images[2]->transform()->SetAnchoredPosition({0, 0});
    // Index 2 is the case "below the mask", now moved to the mask's centre.
    renderer.Run(0);
    EXPECT_FALSE(images[2]->sprite->texture()->PixelsPending());
}

TEST_F(UiRendererTest, MissingSpriteDrawsNothingButNoSpriteDrawsItsColour) {
    Image* missing = Box("Missing", canvas, {0, 0}, 100, {1, 1, 1, 1});
    // A missing sprite is still a sprite object, unlike the null sprite of Flat. Both boxes cover
    // the same area, so the single untextured green quad shows which one was left out.
    missing->sprite = Sprite::Missing("UI/nothing");
    Box("Flat", canvas, {0, 0}, 100, {0, 1, 0, 1});
    DrawList list = renderer.Build();
    ASSERT_EQ(list.quads.size(), 1u);
    EXPECT_EQ(list.quads[0].texture, nullptr);
    EXPECT_EQ(list.quads[0].color.g, 1.0f);
}

}  // namespace

namespace {

TEST_F(UiRendererTest, ARootCanvasHeldByAPlainObjectIsAScreenOverlay) {
    // A system object placed and scaled somewhere holds a prompt's canvas.
    GameObject* system = runtime.ActiveScene()->CreateObject("System");
    // Were this offset and scale passed on to the canvas, the panel would be shifted and three
    // times too large.
    system->transform()->SetAnchoredPosition({300, 200});
    system->transform()->SetLocalScale({3, 3, 1});
    GameObject* prompt = runtime.ActiveScene()->CreateObject("Prompt", system);
    prompt->AddComponent<Canvas>()->sortingOrder = 10;
    prompt->AddComponent<CanvasScaler>();  // scales 1080x1920 units to the screen
    // This canvas was not made by MakeCanvas, so it has to be laid out here before the corners are
    // read.
    runtime.LayoutRootCanvases();
    Image* panel = Box("Panel", prompt, {0, 0}, 1080, {1, 1, 1, 1});
    Vector2 c[4];
    panel->transform()->GetWorldCorners(c);
    // Screen 1000x1000 against 1080x1920 matched half way: scale sqrt(1000/1080 * 1000/1920).
    const float s = std::sqrt(1000.0f / 1080 * 1000.0f / 1920);
    // The scale is 1000 / 1440, about 0.694, so half the panel is 540 * 0.694 = 375 pixels and it
    // spans 125..875.
    EXPECT_NEAR(c[0].x, 500 - 540 * s, 0.01);
    EXPECT_NEAR(c[2].y, 500 + 540 * s, 0.01);
    Vector2 local;
    // The opposite direction, from screen to local: the middle of the screen must land on the
    // panel's centre.
    ASSERT_TRUE(panel->transform()->ScreenPointToLocal({500, 500}, local));
    EXPECT_NEAR(local.x, 0, 0.01);
}

}  // namespace

namespace {

TEST_F(UiRendererTest, ASlicedImageKeepsItsCornersAndStretchesTheRest) {
    auto tex = std::make_shared<Texture2D>(100, 80);
    Image* panel = Box("Panel", canvas, {0, 0}, 300, {1, 1, 1, 1});
    panel->transform()->SetSizeDelta({300, 200});
    panel->sprite = Sprite::Create(tex, {0, 0, 100, 80}, {0.5f, 0.5f});
    // Left and bottom borders, then right and top ones, in sprite pixels. They cut the image into
    // three columns and three rows, with quad 0 at the lower left, 4 in the middle and 8 at the
    // upper right.
    panel->borderMin = {20, 10};
    panel->borderMax = {30, 40};
    DrawList list = renderer.Build();
    ASSERT_EQ(list.quads.size(), 9u);
    // Screen centre (500, 500): the panel spans 350..650 by 400..600.
    const DrawQuad& lowerLeft = list.quads[0];
    EXPECT_FLOAT_EQ(lowerLeft.corners[0].x, 350);
    EXPECT_FLOAT_EQ(lowerLeft.corners[2].x, 370);  // 20 units: the left border at one unit a pixel
    EXPECT_FLOAT_EQ(lowerLeft.corners[2].y, 410);
    // Texture coordinates are fractions of the 100x80 texture: 20 / 100 and 10 / 80.
    EXPECT_FLOAT_EQ(lowerLeft.uv.width, 0.2f);
    EXPECT_FLOAT_EQ(lowerLeft.uv.height, 0.125f);
    const DrawQuad& upperRight = list.quads[8];
    EXPECT_FLOAT_EQ(upperRight.corners[0].x, 620);
    EXPECT_FLOAT_EQ(upperRight.corners[0].y, 560);
    EXPECT_FLOAT_EQ(upperRight.uv.x + upperRight.uv.width, 1.0f);
    const DrawQuad& middle = list.quads[4];
    // 300 less the borders of 20 and 30; in the texture the same column is only 50 of 100 pixels.
    EXPECT_FLOAT_EQ(middle.corners[2].x - middle.corners[0].x, 250);  // stretched
    EXPECT_FLOAT_EQ(middle.uv.width, 0.5f);

    // Smaller than its borders: they shrink together, nothing overlaps.
    panel->transform()->SetSizeDelta({25, 100});
    list = renderer.Build();
    // The side borders need 50 units but only 25 are there, so both are halved to 10 and 15 and
    // the middle column has no width. The height of 100 still holds all three rows, which gives 2
    // * 3 quads.
    ASSERT_EQ(list.quads.size(), 6u) << "no middle column left";
    EXPECT_FLOAT_EQ(list.quads[0].corners[2].x - list.quads[0].corners[0].x, 10);
}

}  // namespace
