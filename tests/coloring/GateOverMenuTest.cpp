// The grown-ups' gate over the shipped menu, tapped as a child taps: a wrong
// answer's card and the half second after it closes take every tap, so none
// reaches the play button below; a deliberate tap after that does.
#include "LaunchFixture.h"

#include "platform/LinkOpener.h"
#include "prompts/GrownUpsGate.h"

namespace launchtest {
namespace {

using Prompts::GrownUpsGate;

class GateOverMenuTest : public LaunchTest {
protected:
    void SetUp() override {
        LaunchTest::SetUp();
        Copy("templates/Systems/GrownUpsGate.json", {});  // this time the gate asks
    }
};

TEST_F(GateOverMenuTest, TapsOnAWrongAnswerAndJustAfterItNeverReachTheMenu) {
    Launch();
    auto* gate = System<GrownUpsGate>();
    ASSERT_TRUE(gate);
    const platform::Vector2 play = Centre(Find("Play"));
    platform::OpenURL("https://example.org/more");
    ASSERT_TRUE(gate->IsShown());
    const int wrong = std::to_string(gate->Answer())[0] == '9' ? 1 : 9;
    Tap(pftest::FindIn(gate->gameObject(), "Key" + std::to_string(wrong)));
    Run(0.3f);
    TapAt(play);  // on the card, which says "That's not it."
    Run(GrownUpsGate::kWrongSeconds - 0.2f);
    ASSERT_FALSE(gate->IsShown());
    for (int i = 0; i < 3; ++i) {  // just after it closed, anywhere
        TapAt(play + platform::Vector2{static_cast<float>(60 * i), 0});
        Run(0.1f);
    }
    EXPECT_EQ(SceneName(), "Menu");
    Run(GrownUpsGate::kShieldSeconds);
    TapAt(play);
    Run(0.5f);
    EXPECT_EQ(SceneName(), "LevelSelect") << "a deliberate tap later still plays";
    EXPECT_TRUE(m_links.Opened().empty());
}

}  // namespace
}  // namespace launchtest
