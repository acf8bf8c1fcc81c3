// The play scene's picture components in the real sticker scene: the picture
// reader shows the saved coloured picture or, when that file is missing,
// unreadable or of another size, the line art (logged); the first-time
// check fires once per picture; the rate count records the picture until the
// prompt was answered; with no current picture neither does anything; the
// confetti starts and stops on its events only while active, and with no
// pieces leaves its template alone.
#include <gtest/gtest.h>

#include <filesystem>

#include "LaunchFixture.h"
#include "coloring/ColoringPersister.h"
#include "coloring/ConfettiController.h"
#include "coloring/PtdDoneLevelCheck.h"
#include "platform/CanvasGroup.h"
#include "platform/Files.h"
#include "platform/Image.h"
#include "platform/Log.h"
#include "platform/Scene.h"
#include "prompts/RatePersister.h"

namespace launchtest {
namespace {

using platform::Color32;
using platform::Texture2D;
using Puddlefern::Coloring::ConfettiController;

class StickerSceneComponentsTest : public LaunchTest {
protected:
    void SetUp() override {
        LaunchTest::SetUp();
        Copy("scenes/Sticker.json", {});
        pftest::Scope().LogSink([this](platform::LogLevel level, const std::string& line) {
            if (level == platform::LogLevel::Error) m_errors.push_back(line);
        });
    }
    // The object that shows the picture and carries the picture's components.
    platform::GameObject* Picture() {
        return m_runtime->ActiveScene()->Find("Canvas/Root/Main/Board/PictureArea/PictureHolder/Picture");
    }
    const platform::Sprite* Shown() {
        platform::GameObject* pic = Picture();
        auto* image = pic ? pic->GetComponent<platform::Image>() : nullptr;
        return image ? image->sprite.get() : nullptr;
    }
    ConfettiController* Shower() {
        platform::GameObject* c = m_runtime->ActiveScene()->Find("Canvas/Root/Main/Confetti");
        return c ? c->GetComponent<ConfettiController>() : nullptr;
    }
    bool ConfettiFalling() {
        ConfettiController* ctrl = Shower();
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
        bool error;  // a file there that cannot be shown; a picture never coloured has none
    };
    const Case cases[] = {
        {"saved picture", red.EncodeToPNG(), true, false},
        {"missing", {}, false, false},
        {"not a png", {'n', 'o', 'p', 'e'}, false, true},
        {"wrong size", Texture2D(16, 16).EncodeToPNG(), false, true},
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
        EXPECT_EQ(!m_errors.empty(), c.error) << "an unusable file is logged";
    }
}

TEST_F(StickerSceneComponentsTest, FirstTimeOncePerPictureAndTheCountStopsOnceAnswered) {
    Launch();
    auto* p = Coloring();
    p->CurrentLevelIndex = 2;
    Open("Sticker");
    EXPECT_TRUE(ConfettiFalling()) << "the first time";
    EXPECT_EQ(p->GetTotalSelectedLevel(), 1);
    // Leaving for another scene makes the next Open a second visit to picture 2.
    Open("Game");
    Open("Sticker");
    EXPECT_FALSE(ConfettiFalling()) << "not again for the same picture";

    // A new picture and an answered prompt together show that the answer stops the count, which
    // stays at 1, but not the first-time confetti.
    p->CurrentLevelIndex = 3;
    Persisters()->GetPersister<RateGameSystem::RatePersister>()->SetStopRateGame(true);
    Open("Sticker");
    EXPECT_TRUE(ConfettiFalling()) << "another picture";
    EXPECT_EQ(p->GetTotalSelectedLevel(), 1) << "no count once the prompt was answered";
}

TEST_F(StickerSceneComponentsTest, ConfettiStartsAndStopsOnItsEventsAndOnlyWhileActive) {
    Launch();
    Coloring()->CurrentLevelIndex = 1;
    Open("Sticker");
    Open("Game");
    Open("Sticker");  // the second visit: nothing falls
    ConfettiController* ctrl = Shower();
    ASSERT_NE(ctrl, nullptr);
    ASSERT_EQ(ctrl->Pieces().size(), 150u);
    ASSERT_FALSE(ctrl->IsAnimated());
    ASSERT_NE(Picture(), nullptr);
    auto* check = Picture()->GetComponent<Puddlefern::Coloring::PtdDoneLevelCheck>();
    ASSERT_NE(check, nullptr);
    const auto start = [&] { check->BroadcastEvent(check->m_isOnFirstTime); };
    const auto stop = [&] { ctrl->BroadcastEvent(Quorvin::Pretend::BaseSenderEv("confetti", "confetti_done")); };
    const auto shown = [&] {
        int n = 0;
        for (const auto& p : ctrl->Pieces()) n += p->gameObject()->activeSelf();
        return n;
    };
    const auto positions = [&] {
        std::vector<platform::Vector2> out;
        for (const auto& p : ctrl->Pieces()) out.push_back(p->transform()->anchoredPosition());
        return out;
    };

    // Switched off, a start changes nothing.
    ctrl->SetIsActive(false);
    start();
    EXPECT_FALSE(ctrl->IsAnimated());
    EXPECT_EQ(shown(), 0);
    ctrl->SetIsActive(true);

    start();
    EXPECT_TRUE(ctrl->IsAnimated());
    EXPECT_EQ(shown(), 150);
    Run(0.5f);

    // Switched off while falling: a stop changes nothing and nothing moves.
    ctrl->SetIsActive(false);
    const auto falling = positions();
    stop();
    Run(0.2f);
    EXPECT_TRUE(ctrl->IsAnimated());
    EXPECT_EQ(shown(), 150);
    EXPECT_EQ(positions(), falling);
    ctrl->SetIsActive(true);

    // A stop puts every piece above the area, hidden, and keeps it there.
    stop();
    EXPECT_FALSE(ctrl->IsAnimated());
    EXPECT_EQ(shown(), 0);
    const float top = ctrl->transform()->rect().height / 2;
    const auto parked = positions();
    for (const auto& p : parked) EXPECT_GE(p.y, top + 30 - 1);
    Run(0.2f);
    EXPECT_EQ(positions(), parked);
    stop();  // a second stop while stopped draws new places, still above
    for (const auto& p : positions()) EXPECT_GE(p.y, top + 30 - 1);

    // The next start shows them falling from there.
    const auto before = positions();
    start();
    EXPECT_EQ(shown(), 150);
    EXPECT_EQ(positions(), before);
    Run(0.1f);
    const auto after = positions();
    for (std::size_t i = 0; i < after.size(); ++i) EXPECT_LT(after[i].y, before[i].y) << i;
}

TEST_F(StickerSceneComponentsTest, ConfettiWithNoPiecesLeavesItsTemplateAsAuthored) {
    Copy("scenes/Sticker.json", {{R"("m_total": 150)", R"("m_total": 0)"}});
    Launch();
    Coloring()->CurrentLevelIndex = 1;
    Open("Sticker");
    ConfettiController* ctrl = Shower();
    ASSERT_NE(ctrl, nullptr);
    EXPECT_TRUE(ctrl->Pieces().empty());
    EXPECT_TRUE(ctrl->IsAnimated()) << "the first time still starts it";
    platform::GameObject* piece = m_runtime->ActiveScene()->Find("Canvas/Root/Main/Confetti/ConfettiPiece");
    ASSERT_NE(piece, nullptr) << "the template keeps its name";
    EXPECT_TRUE(piece->activeSelf());
    EXPECT_EQ(piece->GetComponent<platform::Image>()->sprite, nullptr);
    m_errors.clear();  // the line art stands in for the unsaved picture
    Run(0.5f);
    EXPECT_TRUE(m_errors.empty()) << "an animated shower of no pieces runs quietly";
}

TEST_F(StickerSceneComponentsTest, WithNoCurrentPictureNothingIsCelebratedOrRecorded) {
    Launch();
    const std::string before = platform::Files::ReadAllText(m_dir + "/data/coloring.txt").value_or("");
    Coloring()->CurrentLevelIndex = -1;
    Open("Sticker");
    EXPECT_EQ(SceneName(), "Sticker");
    EXPECT_FALSE(ConfettiFalling());
    EXPECT_EQ(Coloring()->GetTotalSelectedLevel(), 0);
    Persisters()->SaveAll();
    EXPECT_EQ(platform::Files::ReadAllText(m_dir + "/data/coloring.txt").value_or(""), before)
        << "no first-time flag and no record for a picture that is not there";
}

TEST_F(StickerSceneComponentsTest, TheShowerFadesOutOverItsLastSecondBeforeItStops) {
    Launch();
    Coloring()->CurrentLevelIndex = 2;
    Open("Sticker");
    auto* group = m_runtime->ActiveScene()->Find("Canvas/Root/Main/Confetti")->GetComponent<platform::CanvasGroup>();
    ASSERT_NE(group, nullptr);
    Run(2.5f);
    EXPECT_TRUE(ConfettiFalling());
    EXPECT_FLOAT_EQ(group->alpha, 1.0f);
    Run(1.0f);
    EXPECT_TRUE(ConfettiFalling()) << "still falling while it fades";
    EXPECT_GT(group->alpha, 0.1f);
    EXPECT_LT(group->alpha, 0.9f);
    Run(0.6f);
    EXPECT_FALSE(ConfettiFalling()) << "the stop event follows the fade";
}

}  // namespace
}  // namespace launchtest
