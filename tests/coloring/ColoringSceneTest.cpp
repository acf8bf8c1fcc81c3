// The "Game" scene as shipped, driven through its components: palette pages
// wrap and slide, look buttons map to looks and overlays, taps map to
// texture pixels, the reset pop-up's buttons act after their squeeze, and a
// fill is saved after a second of quiet, or told about once when it cannot be.
#include <gtest/gtest.h>

#include <cerrno>

#include "coloring/ColorPick.h"
#include "coloring/ColoringLevel.h"
#include "coloring/ColoringObject.h"
#include "coloring/ColoringPickerController.h"
#include "coloring/ColoringSaveNotice.h"
#include "coloring/ColoringTypes.h"
#include "coloring/ColoringUIController.h"
#include "coloring/TexturePickerController.h"
#include "platform/BackgroundWriter.h"
#include "platform/Files.h"
#include "platform/GameObject.h"
#include "platform/Image.h"
#include "platform/Log.h"
#include "platform/RectTransform.h"
#include "platform/Resources.h"
#include "platform/Runtime.h"
#include "platform/Scene.h"
#include "platform/TypeRegistry.h"
#include "platform/Text.h"
#include "support/TempDir.h"
#include "support/TestScope.h"

namespace {

using namespace Puddlefern::Coloring;

// Loads the real scene into a runtime, then presses its buttons by calling the components directly
// and checks the state they leave behind. Scene time moves only when a test steps frames, so
// slides, squeezes and the autosave delay play out in simulated sixtieths of a second. The four
// components sit on one object and work on the same level: the swatch and look chosen through the
// pickers are read back from it. The raw pointers to them are fetched once, after loading, and are
// good only while that scene stays loaded.
class GameSceneTest : public ::testing::Test {
protected:
    GameSceneTest() {
        // A data folder of its own: a picture saved there by an earlier run
        // would open instead of the plain line art.
        pftest::Scope().DataPath(m_data.path());
        // Types are registered before the load, so that the scene's components can be created and
        // the lookups below find them.
        RegisterGameTypes(registry);
        runtime.SetRegistry(registry);
        runtime.SetAssetsRoot(PF_ASSETS_DIR);
        // The static resource loader is given the root separately from the runtime; the canvas
        // test loads its comparison sprite through it.
        platform::Resources::SetAssetsRoot(PF_ASSETS_DIR);
        runtime.SetScreenSize({540, 960});
        // EXPECT and not ASSERT: a fatal assertion returns from the function, which GoogleTest
        // does not allow in a constructor.
        EXPECT_TRUE(runtime.LoadBuildList());
        EXPECT_TRUE(runtime.LoadSceneNow("Game"));
        // Test bodies start from a scene that has already run, with the first swatch chosen.
        Frames(2);
        platform::GameObject* hub = runtime.ActiveScene()->Find("Level");
        level = hub->GetComponent<ColoringLevel>();
        colors = hub->GetComponent<ColoringPickerController>();
        looks = hub->GetComponent<TexturePickerController>();
        ui = hub->GetComponent<ColoringUIController>();
    }
    void Frames(int n) {
        // 60 steps make one second of scene time, so 6 frames are 0.1 s and 70 are about 1.17 s,
        // however long the test really takes.
        for (int i = 0; i < n; ++i) runtime.Step(1.0f / 60);
    }

    // Members are destroyed in reverse order: the runtime goes first, while the registry, the log
    // capture and this folder still exist.
    pftest::TempDir m_data{"pf-game-scene"};
    platform::LogCapture log;  // no engine here: the scene opens on its own
    platform::TypeRegistry registry;
    platform::Runtime runtime;
    ColoringLevel* level = nullptr;
    ColoringPickerController* colors = nullptr;
    TexturePickerController* looks = nullptr;
    ColoringUIController* ui = nullptr;
};

TEST_F(GameSceneTest, PagesWrapAndAPressDuringTheSlideIsIgnored) {
    const int pages = static_cast<int>(colors->pages().size());
    // With only two pages, next and previous would land on the same page and the wrap could not
    // tell them apart.
    ASSERT_GE(pages, 3);
    EXPECT_EQ(colors->maxColorAPage(), 12);
    for (int k = 1; k <= pages; ++k) {
        // With 3 pages the loop expects 1, 2, 0. Had the second press counted, the first round
        // would already end on page 2.
        const int expected = k % pages;  // the last page is followed by the first
        colors->NextPage();
        colors->NextPage();  // during the slide: ignored
        Frames(10);
        EXPECT_EQ(colors->selectedPage(), expected);
        EXPECT_FALSE(colors->selectLock());
        EXPECT_NEAR(colors->pages()[static_cast<size_t>(expected)]->anchoredPosition().x, 0, 0.01);
    }
    // The loop ended on page 0, so one step back has to wrap to the last page.
    colors->PrevPage();
    Frames(10);
    EXPECT_EQ(colors->selectedPage(), pages - 1);
}

TEST_F(GameSceneTest, SwatchesSelectOpaqueColoursAndTheMarkStaysOnItsPage) {
    EXPECT_EQ(colors->selectedColorIndex(), 0) << "the first swatch is chosen at start";
    // Swatch names count from 1 within the page on show, indices from 0: "3" is swatches()[0][2]
    // here, and "1" after the page turn is swatches()[1][0].
    colors->OnPickedColor("3");
    const platform::Color c = level->GetSelectedColor();
    EXPECT_NEAR(c.r, 0xA1 / 255.0f, 1e-4);
    EXPECT_EQ(c.a, 1.0f);
    EXPECT_TRUE(colors->swatches()[0][2]->m_selectedMark->activeSelf());
    EXPECT_FALSE(colors->swatches()[0][0]->m_selectedMark->activeSelf());
    colors->NextPage();
    Frames(10);
    colors->OnPickedColor("1");
    EXPECT_FALSE(colors->swatches()[0][2]->m_selectedMark->activeSelf());
    EXPECT_TRUE(colors->swatches()[1][0]->m_selectedMark->activeSelf());
    colors->OnPickedColor("99");  // no such swatch: nothing changes
    EXPECT_EQ(colors->selectedColorPage(), 1);
    EXPECT_EQ(colors->selectedColorIndex(), 0);
}

TEST_F(GameSceneTest, LookButtonsNumberSolidGlitterPencilAndSetTheOverlays) {
    struct Case {
        int button;
        TextureType look;
        bool glitter, pencil;
    };
    // Solid comes last so that it has to switch off the pencil overlay left by the case before it;
    // run first, it could pass without doing anything.
    const Case cases[] = {{1, TextureType::Glitter, true, false},
                          {2, TextureType::Pencil, false, true},
                          {0, TextureType::Solid, false, false}};
    for (const auto& tc : cases) {
        looks->SelectTexture(tc.button);
        EXPECT_EQ(level->GetSelectedTexture(), tc.look);
        EXPECT_EQ(looks->selectedTextureIndex(), tc.button);
        for (size_t i = 0; i < 3; ++i) EXPECT_EQ(looks->m_texturePick[i]->activeSelf(), int(i) == tc.button);
        const auto* face = looks->m_buttonShow->gameObject()->GetComponent<platform::Image>();
        // The pick mark is a child of its look's button, so the icon is read from the mark's
        // parent.
        const auto* icon = looks->m_texturePick[static_cast<size_t>(tc.button)]->parent()->GetComponent<platform::Image>();
        ASSERT_TRUE(face && icon && icon->sprite);
        EXPECT_EQ(face->sprite, icon->sprite) << "the look button wears the chosen look's icon";
        // Swatches on pages out of view are checked too, since a page slid in later must already
        // show the look.
        for (const auto& page : colors->swatches())
            for (const auto& swatch : page) {
                EXPECT_EQ(swatch->m_glitterTexture->activeSelf(), tc.glitter);
                EXPECT_EQ(swatch->m_pencilTexture->activeSelf(), tc.pencil);
            }
    }
}

TEST_F(GameSceneTest, TheCanvasCentreIsTheTexturesCentreAndResetWaitsForItsButton) {
    ColoringObject* canvas = level->colorObject();
    ASSERT_NE(canvas, nullptr);
    // The width makes column 512 the centre, which the recorded tap position below relies on.
    ASSERT_EQ(canvas->texture()->width(), 1024);
    // Whether the canvas shows the plain line art of the picture it opened, pixel for pixel.
    auto art = platform::Resources::LoadSprite("Coloring/Book1/1");
    ASSERT_TRUE(art && art->texture());
    // Asks the canvas for its texture on each call, because a reset replaces the texture object
    // and a kept pointer would show the old one.
    auto plainLineArt = [&] {
        const platform::Texture2D& a = *art->texture();
        const platform::Texture2D& t = *canvas->texture();
        // Sizes are compared first, so that the loops read both textures within their bounds.
        if (a.width() != t.width() || a.height() != t.height()) return false;
        for (int y = 0; y < a.height(); ++y)
            for (int x = 0; x < a.width(); ++x)
                if (!(a.GetPixel32(x, y) == t.GetPixel32(x, y))) return false;
        return true;
    };
    EXPECT_TRUE(plainLineArt());
    canvas->OnTap(canvas->transform()->position());
    EXPECT_FALSE(plainLineArt()) << "the tap coloured a region";
    ASSERT_EQ(canvas->undoController()->records().size(), 1u);
    EXPECT_EQ(canvas->undoController()->records()[0]->m_colorStep.m_x, 512);
    EXPECT_EQ(canvas->undoController()->records()[0]->m_colorStep.m_y, 512);

    // Kept only to compare addresses: the same pointer after "No" means no reset took place,
    // another one after "Yes" means a new texture was made.
    platform::Texture2D* before = canvas->texture();
    ui->Delete();
    EXPECT_FALSE(ui->m_popup->activeSelf()) << "the pop-up waits for the squeeze";
    Frames(6);
    EXPECT_TRUE(ui->m_popup->activeSelf());
    ui->PressPopupNo();
    Frames(6);
    EXPECT_FALSE(ui->m_popup->activeSelf());
    EXPECT_EQ(canvas->texture(), before) << "no reset";
    EXPECT_FALSE(plainLineArt());
    ui->Delete();
    Frames(6);
    ui->PressPopupYes();
    Frames(6);
    EXPECT_NE(canvas->texture(), before) << "a fresh copy of the line art";
    EXPECT_TRUE(plainLineArt()) << "the colour is gone";
    EXPECT_EQ(canvas->undoController()->records().size(), 1u) << "undo records survive a reset";
}

TEST_F(GameSceneTest, AFillIsSavedAfterASecondOfQuietAndAFullDiskIsToldOncePerVisit) {
    pftest::TempDir data("pf-autosave");
    // Moves the data folder after the scene has opened, so the picture file found below can only
    // come from this test's fills.
    platform::Files::SetPersistentDataPath(data.path());
    ColoringObject* canvas = level->colorObject();
    ColoringSaveNotice* notice = level->m_saveNotice.get();
    ASSERT_TRUE(canvas && notice);
    platform::BackgroundWriter& writer = platform::BackgroundWriter::Current();
    // Keeps names that begin with "texture", so thumbnails do not count. Gives nullopt unless
    // exactly one is left, so the first save shows as a change from nullopt to bytes.
    auto pictureFile = [&] {
        auto files = platform::Files::ListFiles(data.path());
        std::erase_if(files, [](const std::string& f) { return f.rfind("texture", 0) != 0; });
        return files.size() == 1 ? platform::Files::ReadAllBytes(data / files[0]) : std::nullopt;
    };
    // Each step: maybe a fill, then the frames played after it; what is on disk and on screen then.
    struct Step {
        const char* what;
        bool fill;
        int failWith;  // the errno every write fails with (0: none)
        int frames;
        bool written;  // the picture file changed
        bool notice;
    };
    // The steps build on each other. The first plays 30 frames and one more after the flush, about
    // 0.5 s; the second adds 40 without a new fill, which takes the quiet time past one second.
    // The last needs a fill of its own to start another save.
    const Step steps[] = {
        {"half a second after a fill: not yet", true, 0, 30, false, false},
        {"a second of quiet after it: saved", false, 0, 40, true, false},
        {"the device full: kept, and told", true, ENOSPC, 70, false, true},
        {"the notice goes after its seconds", false, ENOSPC, static_cast<int>(notice->m_seconds * 60), false, false},
        {"full again: not told twice on a visit", true, ENOSPC, 70, false, false},
        {"room again: the next fill is saved", true, 0, 70, true, false},
    };
    std::optional<std::vector<std::uint8_t>> before = pictureFile();
    int fills = 0;
    for (const Step& s : steps) {
        SCOPED_TRACE(s.what);
        // The hook is static and outlives the loop body; each step replaces it, and it is cleared
        // at the end so that later tests can write.
        platform::Files::SetWriteHook([&](const std::string&) { return s.failWith; });
        if (s.fill) {
            // Another colour each time, so every fill changes the picture.
            colors->OnPickedColor(++fills % 2 ? "2" : "1");
            canvas->OnTap(canvas->transform()->position());
        }
        Frames(s.frames);
        // Saving happens on a background writer: the flush waits for the file, and the frame after
        // it lets the scene act on the result before the notice is checked.
        writer.Flush();
        Frames(1);
        auto now = pictureFile();
        EXPECT_EQ(now != before, s.written);
        before = now;
        EXPECT_EQ(notice->gameObject()->activeSelf(), s.notice);
    }
    EXPECT_EQ(notice->m_text->text(), "Pictures can't be saved: the device is full");
    EXPECT_TRUE(log.Contains("No space left on device"));
    platform::Files::SetWriteHook({});
}

}  // namespace
