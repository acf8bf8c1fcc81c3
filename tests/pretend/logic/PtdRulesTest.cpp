// Rule components through the frame loop: counter, sequence, random
// numbers, puzzle, text, activator and toggle, and the container strip.
#include <gtest/gtest.h>

#include <climits>
#include <set>

#include "platform/Guid.h"
#include "platform/Image.h"
#include "platform/Sprite.h"
#include "platform/Text.h"
#include "pretend/PtdTouchFixture.h"
#include "pretend/logic/PtdCounter.h"
#include "pretend/logic/PtdRandomNumber.h"
#include "pretend/logic/PtdSelectionWithContainer.h"
#include "pretend/logic/PtdSequential.h"
#include "support/SceneQueries.h"

namespace ptdtest {
namespace {

using namespace Quorvin::Pretend;

class PtdRulesTest : public PtdTouchFixture {
protected:
    void TearDown() override {
        platform::Guid::SetTestSeed(std::nullopt);
        PtdTouchFixture::TearDown();
    }
    void Start() { Launch("PtdRules.json"); }
    void SendAs(const std::string& sender, const std::string& eventId) {
        Comp<PtdTestRecorder>("Ear")->BroadcastEvent(BaseSenderEv(sender, eventId));
        Frames(1);
    }
    // Sends and returns what was heard after the sent event itself.
    Strings Reply(const std::string& eventId) {
        Heard();
        SendAs("ear", eventId);
        Strings h = Heard();
        if (!h.empty() && h.front() == eventId) h.erase(h.begin());
        return h;
    }
    bool Shown(const std::string& name) const {
        platform::GameObject* g = pftest::Find(*m_runtime, name);
        return g && g->activeSelf();
    }
};

TEST_F(PtdRulesTest, CounterCountsReportsAndFiresAtItsLimit) {
    Start();
    struct Case {
        const char* ev;
        Strings reply;
        int count;
    };
    const Case cases[] = {
        {"plus", {"tick1"}, 1},          {"plus", {"tick2"}, 2}, {"plus", {"full", "tick3"}, 3},  // at the maximum
        {"plus", {"full", "tick4"}, 4},                                                           // and again above it
        {"zero", {"empty", "tick0"}, 0},                    // reset with delta 0 reaches zero
        {"minus", {"tick-1"}, -1},       {"max5", {}, -1},  // a new maximum, no count
        {"zero", {"empty", "tick0"}, 0},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(Reply(c.ev), c.reply) << c.ev;
        EXPECT_EQ(Comp<PtdCounter>("Counter")->Count(), c.count) << c.ev;
    }
    for (int i = 0; i < 4; ++i) Reply("plus");
    EXPECT_EQ(Reply("plus"), (Strings{"full", "tick5"}));  // the new maximum holds
    // Switched off, it neither counts nor reports.
    Reply("counter_off");
    EXPECT_TRUE(Reply("plus").empty());
    EXPECT_EQ(Comp<PtdCounter>("Counter")->Count(), 5);
}

TEST_F(PtdRulesTest, SequenceStepsThroughItsObjectsAndEnds) {
    Start();
    auto* seq = Comp<PtdSequential>("Steps");
    EXPECT_TRUE(Shown("Step0"));
    EXPECT_FALSE(Shown("Step1"));
    EXPECT_FALSE(Shown("Step2"));
    EXPECT_TRUE(Reply("prev").empty());  // at step 0: nothing
    EXPECT_EQ(seq->StepIndex(), 0);
    Seconds(0.5f);

    Reply("next");
    EXPECT_TRUE(Shown("Step1"));
    EXPECT_TRUE(Shown("Step0"));  // still playing its done tween
    EXPECT_TRUE(seq->IsPlaying());
    Reply("next");  // ignored while playing
    EXPECT_EQ(seq->StepIndex(), 1);
    Seconds(0.5f);
    EXPECT_FALSE(Shown("Step0"));
    EXPECT_FALSE(seq->IsPlaying());

    Reply("next");
    Seconds(0.5f);
    EXPECT_TRUE(Shown("Step2"));
    EXPECT_FALSE(Shown("Step1"));
    EXPECT_EQ(Reply("next"), Strings{"last"});
    EXPECT_TRUE(Shown("Step2"));
    Seconds(0.5f);
    EXPECT_FALSE(Shown("Step2"));  // past the end the last step goes
    EXPECT_TRUE(Reply("next").empty());
    EXPECT_EQ(seq->StepIndex(), 3);

    // Back from past the end: the last step is current again and stays.
    Reply("prev");
    EXPECT_EQ(seq->StepIndex(), 2);
    Seconds(1.0f);
    EXPECT_TRUE(Shown("Step2"));
    Reply("prev");
    Seconds(0.5f);
    EXPECT_TRUE(Shown("Step1"));
    EXPECT_FALSE(Shown("Step2"));
}

TEST_F(PtdRulesTest, RandomNumbersStayInTheirRange) {
    std::set<std::string> starts;
    for (int seed = 1; seed <= 12; ++seed) {
        platform::Guid::SetTestSeed(static_cast<std::uint64_t>(seed));
        Start();
        const Strings heard = Heard();
        ASSERT_EQ(heard.size(), 1u);
        starts.insert(heard[0]);
        EXPECT_TRUE(heard[0] == "ev_startrandom1" || heard[0] == "ev_startrandom2" || heard[0] == "ev_startrandom3")
            << heard[0];
    }
    EXPECT_GT(starts.size(), 1u);
    // An inverted range (6 down to 4) is drawn as 4 to 6; the top of int works.
    std::set<std::string> rolls;
    for (int i = 0; i < 40; ++i) {
        const Strings r = Reply("roll");
        ASSERT_EQ(r.size(), 1u);
        rolls.insert(r[0]);
    }
    EXPECT_EQ(rolls, (std::set<std::string>{"rolled4", "rolled5", "rolled6"}));
    for (int i = 0; i < 20; ++i) {
        const Strings r = Reply("roll_big");
        ASSERT_EQ(r.size(), 1u);
        EXPECT_TRUE(r[0] == "big2147483646" || r[0] == "big2147483647") << r[0];
    }
    struct Case {
        int min, max;
    };
    const Case cases[] = {{INT_MIN, INT_MAX}, {INT_MAX, INT_MAX}, {INT_MIN, INT_MIN}, {5, -5}};
    for (const Case& c : cases)
        for (int i = 0; i < 50; ++i) {
            const int n = PtdRandomNumber::GetRandom(c.min, c.max);
            EXPECT_GE(n, std::min(c.min, c.max));
            EXPECT_LE(n, std::max(c.min, c.max));
        }
}

TEST_F(PtdRulesTest, PuzzleFiresOnceWhenSolved) {
    Start();
    Heard();
    const Vector2 lock = Centre("Lock");
    Tap(lock);
    EXPECT_EQ(Heard(), Strings{"click0"});
    Tap(lock);
    EXPECT_EQ(Heard(), (Strings{"click1", "solved"}));
    Tap(lock);
    Tap(lock);  // solved again at step 1: no second event
    EXPECT_EQ(Heard(), (Strings{"click0", "click1"}));
}

TEST_F(PtdRulesTest, TextActivatorAndToggleReact) {
    Start();
    auto* label = pftest::Find(*m_runtime, "Label")->GetComponent<platform::Text>();
    EXPECT_EQ(Reply("say"), Strings{"shown"});
    EXPECT_EQ(label->text(), "first");  // the first matching entry acts
    Reply("say_hi");
    EXPECT_EQ(label->text(), "Hello");

    Reply("bulb_off");
    EXPECT_FALSE(Shown("Bulb"));
    EXPECT_TRUE(Shown("Lamp"));
    Reply("bulb_toggle");  // toggles the owner's object, not the bulb
    EXPECT_FALSE(Shown("Lamp"));
    Reply("lamp_on");  // a hidden object's components still hear events
    EXPECT_TRUE(Shown("Lamp"));
    Reply("lamp_off");
    EXPECT_FALSE(Shown("Lamp"));
    Reply("flip");
    EXPECT_FALSE(Shown("Switch"));
    Reply("flip");
    EXPECT_TRUE(Shown("Switch"));
}

TEST_F(PtdRulesTest, ContainerStripNamesItsContainersAndSendsTheTappedOne) {
    Start();
    auto* shelf = Comp<PtdSelectionWithContainer>("Shelf");
    ASSERT_EQ(shelf->Containers().size(), 10u);
    float x = -450;
    for (const auto& c : shelf->Containers()) {
        c->transform()->SetAnchoredPosition({x, 0});
        x += 100;
    }
    EXPECT_EQ(shelf->Containers()[0]->name(), "balloon");
    EXPECT_EQ(shelf->Containers()[1]->name(), "car");
    auto* pic = shelf->Containers()[1]->GetChild(0)->GetComponent<platform::Image>();
    EXPECT_EQ(pic->sprite->name, "car");
    EXPECT_FLOAT_EQ(pic->transform()->sizeDelta().x, 80);
    Heard();
    const Vector2 c = Centre("Shelf");
    Tap(c + Vector2{-350, 20} * 0.5f);
    EXPECT_EQ(Heard(), Strings{"car"});
    Tap(c + Vector2{-450, -190} * 0.5f);     // within 200 of balloon
    Tap(c + Vector2{560, 0} * 0.5f);         // 110 beyond the last box
    Tap(c + Vector2{-450, 199 + 1} * 0.5f);  // just out of reach of every box
    EXPECT_EQ(Heard(), (Strings{"balloon", "sun"}));
}

TEST_F(PtdRulesTest, ADragScrollsTheContainerStripWithinItsLimitsAndPicksNothing) {
    Start();
    ExpectDragsScrollTheStripWithinItsLimits("Shelf");
}

}  // namespace
}  // namespace ptdtest
