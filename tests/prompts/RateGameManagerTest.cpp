// The rate prompt: when it shows (review link, answer, counter), what its
// buttons do, that a press is ignored while its tween runs, and its state
// file across restarts.
#include "PromptFixture.h"

#include "platform/Log.h"
#include "prompts/RateGameManager.h"
#include "prompts/RatePersister.h"

namespace prompttest {
namespace {

using RateGameSystem::RateGameManager;
using RateGameSystem::RatePersister;

constexpr const char* kAndroid = "https://example.org/review-android";
constexpr const char* kAmazon = "https://example.org/review-amazon";

class RateTest : public PromptTest {
protected:
    void SetUp() override {
        PromptTest::SetUp();
        // The shipped prompt with review links and a threshold of 3; the
        // privacy prompt stays out of the way.
        UsePrompt("RateGameManager",
                  {{R"("m_showCounter": 5)", R"("m_showCounter": 3)"},
                   {R"("m_rateGameUrlAndroid": "")", std::string(R"("m_rateGameUrlAndroid": ")") + kAndroid + "\""},
                   {R"("m_rateGameUrlAmazon": "")", std::string(R"("m_rateGameUrlAmazon": ")") + kAmazon + "\""}});
        SetSwitches(false, false);
    }
    RateGameManager* Rate() { return System<RateGameManager>(); }
    RatePersister* Persister() {
        auto* p = System<Quorvin::Serialization::GamePersisters>();
        return p ? p->GetPersister<RatePersister>() : nullptr;
    }
    platform::GameObject* Button(const char* name) { return Find(Rate()->gameObject(), name); }
};

TEST_F(RateTest, FirstStartCreatesTheFileAndTheCounterDecidesOnlyWhenAsked) {
    platform::LogCapture log;
    Launch();
    EXPECT_TRUE(log.Contains("rate data doesnt exist, create new"));
    EXPECT_EQ(StateFile("ratedata.txt"), R"({"m_stopRateGame":false,"m_counter":0})");
    ASSERT_TRUE(Rate());
    EXPECT_EQ(Rate()->Url(), kAndroid);
    EXPECT_FALSE(Rate()->IsShown());

    Rate()->AddCount();
    Rate()->AddCount();
    EXPECT_FALSE(Rate()->IsExceedCounter());
    Rate()->Show(true);  // 2 of 3
    EXPECT_FALSE(Rate()->IsShown());
    EXPECT_EQ(Persister()->RateGameCount(), 2);

    Rate()->Show(false);  // the counter is not asked
    EXPECT_TRUE(Rate()->IsShown());
    EXPECT_EQ(Persister()->RateGameCount(), 0);
    EXPECT_EQ(StateFile("ratedata.txt"), R"({"m_stopRateGame":false,"m_counter":0})");  // saved on show

    // A third count reaches the threshold and Show(true) then shows.
    Run(0.4f);  // the card has popped in
    Tap(Button("close"));
    Run(0.3f);
    EXPECT_FALSE(Rate()->IsShown());
    for (int i = 0; i < 3; ++i) Rate()->AddCount();
    EXPECT_TRUE(Rate()->IsExceedCounter());
    Rate()->Show(true);
    EXPECT_TRUE(Rate()->IsShown());
}

TEST_F(RateTest, ButtonsAnswerForGoodOrJustClose) {
    struct Case {
        const char* button;
        bool stops;
        bool opensLink;
    };
    for (Case c : {Case{"ok", true, true}, Case{"no", true, false}, Case{"close", false, false}}) {
        SCOPED_TRACE(c.button);
        RemoveStateFile("ratedata.txt");
        Launch();
        std::size_t opened = m_links.Opened().size();
        Rate()->Show(false);
        Run(0.4f);
        Tap(Button(c.button));
        // Nothing happens until the press tween has run.
        EXPECT_TRUE(Rate()->IsShown());
        Run(0.3f);
        EXPECT_FALSE(Rate()->IsShown());
        EXPECT_EQ(Rate()->IsStopShowRate(), c.stops);
        EXPECT_EQ(m_links.Opened().size(), opened + (c.opensLink ? 1 : 0));
        if (c.opensLink) {
            EXPECT_EQ(m_links.Opened().back(), kAndroid);
        }

        // An answer holds across a restart; closing lets the prompt come back.
        Launch();
        Rate()->Show(false);
        EXPECT_EQ(Rate()->IsShown(), !c.stops);
        Rate()->Show(true);
        EXPECT_EQ(Rate()->IsShown(), !c.stops);
    }
}

TEST_F(RateTest, APressIsIgnoredWhileItsTweenRuns) {
    Launch();
    Rate()->Show(false);
    Run(0.4f);
    platform::GameObject* ok = Button("ok");
    Tap(ok);
    Tap(ok);  // its tween is still running: ignored, so the link opens once
    Run(0.3f);
    EXPECT_FALSE(Rate()->IsShown());
    EXPECT_EQ(m_links.Opened(), std::vector<std::string>{kAndroid});
}

TEST_F(RateTest, WithoutAReviewLinkThePromptNeverShowsAndTheCounterStays) {
    UsePrompt("RateGameManager", {{R"("m_showCounter": 5)", R"("m_showCounter": 3)"}});  // links empty as shipped
    Launch();
    for (int i = 0; i < 4; ++i) Rate()->AddCount();
    Rate()->Show(false);
    Rate()->Show(true);
    EXPECT_FALSE(Rate()->IsShown());
    EXPECT_EQ(Persister()->RateGameCount(), 4);
}

TEST_F(RateTest, AnAmazonBuildUsesTheAmazonReviewPage) {
    SetSwitches(true, false);
    Launch();
    EXPECT_EQ(Rate()->Url(), kAmazon);
    Rate()->Show(false);
    Run(0.4f);
    Tap(Button("ok"));
    Run(0.3f);
    ASSERT_FALSE(m_links.Opened().empty());
    EXPECT_EQ(m_links.Opened().back(), kAmazon);
}

TEST_F(RateTest, TheCounterSurvivesARestart) {
    Launch();
    Rate()->AddCount();
    Rate()->AddCount();
    ASSERT_TRUE(System<Quorvin::Serialization::GamePersisters>()->SaveAll());
    EXPECT_EQ(StateFile("ratedata.txt"), R"({"m_stopRateGame":false,"m_counter":2})");
    Launch();
    EXPECT_EQ(Persister()->RateGameCount(), 2);
    Persister()->FlushSaveObjects();
    EXPECT_EQ(Persister()->RateGameCount(), 0);
    EXPECT_FALSE(Persister()->StopRateGame());
}

}  // namespace
}  // namespace prompttest
