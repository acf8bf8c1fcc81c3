// The hints for a child who cannot read, in the real colouring and play
// scenes on a fresh data folder: shown after two quiet seconds, gone at the
// first touch and back after the next quiet spell, and never again once the
// child has filled a region (or placed a sticker), also after a relaunch.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "LaunchFixture.h"
#include "coloring/ColoringCompletion.h"
#include "coloring/HintHand.h"

namespace launchtest {
namespace {

using platform::PointerAction;
using platform::Vector2;
using Puddlefern::Coloring::ColoringCompletion;
using Puddlefern::Coloring::HintHand;

class HintHandTest : public LaunchTest {
protected:
    void SetUp() override {
        LaunchTest::SetUp();
        Copy("scenes/Game.json", {});
        Copy("scenes/Sticker.json", {});
        std::filesystem::create_directory_symlink(std::string(PF_ASSETS_DIR) + "/templates/Coloring",
                                                  m_dir + "/assets/templates/Coloring");
    }
    void OpenPicture(const std::string& scene, int level) {
        Coloring()->CurrentLevelIndex = level;
        Open(scene);
    }
    // A finger held down for a moment somewhere that does nothing, then lifted.
    void Touch(Vector2 at) {
        platform::Input::PushPointer(0, PointerAction::Down, at);
        Run(0.2f);
        platform::Input::PushPointer(0, PointerAction::Up, at);
        m_runtime->Step(kFrame);
    }
};

TEST_F(HintHandTest, TheFillHintWaitsStopsAtATouchAndEndsWithTheFirstFill) {
    Launch();
    OpenPicture("Game", 0);
    HintHand* hint = Get<HintHand>("FillHint");
    ASSERT_NE(hint, nullptr);
    Run(1.5f);
    EXPECT_FALSE(hint->IsShowing()) << "not before two quiet seconds";
    Run(0.8f);
    ASSERT_TRUE(hint->IsShowing());
    Vector2 region;
    ASSERT_TRUE(Get<ColoringCompletion>("Completion")->LargestRegionOnScreen(region));
    Run(HintHand::kTapCycle / 2 - 0.3f);
    const Vector2 tip = Find("FillHand")->transform()->position();
    EXPECT_LT(Vector2::Distance(tip, region), 80.0f) << "the hand taps the largest region";

    Touch({5, 5});
    EXPECT_FALSE(hint->IsShowing()) << "gone at the first touch";
    Run(2.3f);
    EXPECT_TRUE(hint->IsShowing()) << "back after the next quiet spell";

    TapAt(region);
    Run(2.5f);
    EXPECT_FALSE(hint->IsShowing()) << "the first fill ends it";
    EXPECT_TRUE(Coloring()->IsHintDone("fill"));
    OpenPicture("Game", 1);
    Run(2.5f);
    EXPECT_FALSE(Get<HintHand>("FillHint")->IsShowing()) << "also on an untouched picture";
    Persisters()->SaveAll();
    Launch();
    OpenPicture("Game", 2);
    Run(2.5f);
    EXPECT_FALSE(Get<HintHand>("FillHint")->IsShowing()) << "and after a relaunch";
}

TEST_F(HintHandTest, TheStickerHintEndsWithTheFirstStickerPlaced) {
    Launch();
    OpenPicture("Sticker", 0);
    HintHand* hint = Get<HintHand>("StickerHint");
    ASSERT_NE(hint, nullptr);
    Run(2.3f);
    ASSERT_TRUE(hint->IsShowing());
    Vector2 c[4];
    Find("Picture")->transform()->GetWorldCorners(c);
    Drag(pftest::Centre(Find("star")), (c[0] + c[2]) * 0.5f, 8);
    Run(2.5f);
    EXPECT_FALSE(hint->IsShowing());
    EXPECT_TRUE(Coloring()->IsHintDone("sticker"));
    OpenPicture("Sticker", 1);
    Run(2.5f);
    EXPECT_FALSE(Get<HintHand>("StickerHint")->IsShowing()) << "never again, on any picture";
}

}  // namespace
}  // namespace launchtest
