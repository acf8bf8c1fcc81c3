// The play scene's picture components in the real sticker scene: the picture
// reader shows the saved coloured picture or, when that file is missing,
// unreadable or of another size, the line art (logged); the first-time
// check fires once per picture; the rate count records the picture until the
// prompt was answered.
#include <gtest/gtest.h>

#include <filesystem>

#include "LaunchFixture.h"
#include "coloring/ColoringPersister.h"
#include "coloring/ConfettiController.h"
#include "platform/Files.h"
#include "platform/Image.h"
#include "platform/Log.h"
#include "platform/Scene.h"
#include "prompts/RatePersister.h"

namespace launchtest {
namespace {

using platform::Color32;
using platform::Texture2D;

class StickerSceneComponentsTest : public LaunchTest {
protected:
    void SetUp() override {
        LaunchTest::SetUp();
        Copy("scenes/Sticker.json", {});
        pftest::Scope().LogSink([this](platform::LogLevel level, const std::string& line) {
            if (level == platform::LogLevel::Error) m_errors.push_back(line);
        });
    }
    const platform::Sprite* Shown() {
        platform::GameObject* pic =
            m_runtime->ActiveScene()->Find("Canvas/Root/Main/Board/PictureArea/PictureHolder/Picture");
        auto* image = pic ? pic->GetComponent<platform::Image>() : nullptr;
        return image ? image->sprite.get() : nullptr;
    }
    bool ConfettiFalling() {
        platform::GameObject* c = m_runtime->ActiveScene()->Find("Canvas/Root/Main/Confetti");
        auto* ctrl = c ? c->GetComponent<Puddlefern::Coloring::ConfettiController>() : nullptr;
        return ctrl && ctrl->IsAnimated();
    }
    std::vector<std::string> m_errors;
};

TEST_F(StickerSceneComponentsTest, TheReaderShowsTheSavedPictureOrTheLineArt) {
    Texture2D red(1024, 1024);
    for (int y = 0; y < 1024; ++y)
        for (int x = 0; x < 1024; ++x) red.SetPixel32(x, y, {230, 40, 40, 255});
    struct Case {
        const char* name;
        std::vector<std::uint8_t> file;  // empty: no file
        bool coloured;
    };
    const Case cases[] = {
        {"saved picture", red.EncodeToPNG(), true},
        {"missing", {}, false},
        {"not a png", {'n', 'o', 'p', 'e'}, false},
        {"wrong size", Texture2D(16, 16).EncodeToPNG(), false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::filesystem::remove(m_dir + "/data/texture0_0.png");
        if (!c.file.empty()) {
            ASSERT_TRUE(platform::Files::WriteAllBytes(m_dir + "/data/texture0_0.png", c.file));
        }
        Launch();
        Coloring()->CurrentLevelIndex = 0;
        m_errors.clear();
        Open("Sticker");
        const platform::Sprite* shown = Shown();
        ASSERT_NE(shown, nullptr);
        ASSERT_NE(shown->texture(), nullptr);
        EXPECT_EQ(shown->texture()->width(), 1024);
        EXPECT_EQ(shown->rect().width, 1024) << "the whole picture";
        const Color32 px = shown->texture()->GetPixel32(512, 700);
        EXPECT_EQ(px.r > 200 && px.g < 90, c.coloured);
        EXPECT_EQ(m_errors.empty(), c.coloured) << "a fallback is logged";
    }
}

TEST_F(StickerSceneComponentsTest, FirstTimeOncePerPictureAndTheCountStopsOnceAnswered) {
    Launch();
    auto* p = Coloring();
    p->CurrentLevelIndex = 2;
    Open("Sticker");
    EXPECT_TRUE(ConfettiFalling()) << "the first time";
    EXPECT_EQ(p->GetTotalSelectedLevel(), 1);
    Open("Game");
    Open("Sticker");
    EXPECT_FALSE(ConfettiFalling()) << "not again for the same picture";

    p->CurrentLevelIndex = 3;
    Persisters()->GetPersister<RateGameSystem::RatePersister>()->SetStopRateGame(true);
    Open("Sticker");
    EXPECT_TRUE(ConfettiFalling()) << "another picture";
    EXPECT_EQ(p->GetTotalSelectedLevel(), 1) << "no count once the prompt was answered";
}

}  // namespace
}  // namespace launchtest
