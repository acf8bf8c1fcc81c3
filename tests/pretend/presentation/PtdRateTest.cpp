// The rate prompt and links from a pretend scene read from
// scenes/PtdRate.json: the counter reports on every counted event once the
// threshold is reached, the prompt asked for by events shows once per
// reached count and never after an answer, and a link button pulses and
// opens its link only through the grown-ups' gate.
#include <gtest/gtest.h>

#include "core/GamePersisters.h"
#include "core/QuorEngine.h"
#include "platform/LinkOpener.h"
#include "platform/headless/HeadlessBackend.h"
#include "pretend/PtdTouchFixture.h"
#include "prompts/GrownUpsGate.h"
#include "prompts/PromptTypes.h"
#include "prompts/RateGameManager.h"
#include "prompts/RatePersister.h"
#include "support/SceneQueries.h"

namespace ptdtest {
namespace {

constexpr const char* kReview = "https://example.org/review";

class PtdRateTest : public PtdTouchFixture {
protected:
    void SetUp() override {
        PtdTouchFixture::SetUp();
        pftest::Scope().Links(&m_links);
        Prompts::RegisterPromptTypes(m_registry);
        // The persisters with the rate persister, and the shipped prompt with
        // a review link and a threshold of 3.
        WriteAsset("templates/Rate/Persisters.json",
                   R"({"name": "GamePersisters", "components": [{"type": "GamePersisters"}], "children": [
                       {"name": "PtdPersister", "components": [{"type": "PtdPersister"}]},
                       {"name": "Rate", "components": [{"type": "RatePersister"}]}]})");
        auto prompt = platform::Files::ReadAllText(std::string(PF_ASSETS_DIR) + "/templates/Systems/RateGameManager.json");
        ASSERT_TRUE(prompt);
        for (const auto& [from, to] :
             {std::pair<std::string, std::string>{R"("m_showCounter": 5)", R"("m_showCounter": 3)"},
              {R"("m_rateGameUrlAndroid": "")", std::string(R"("m_rateGameUrlAndroid": ")") + kReview + "\""}}) {
            auto at = prompt->find(from);
            ASSERT_NE(at, std::string::npos) << from;
            prompt->replace(at, from.size(), to);
        }
        WriteAsset("templates/Rate/RateGameManager.json", *prompt);
        Launch("PtdRate.json");
    }
    void WriteAsset(const std::string& rel, const std::string& text) {
        std::filesystem::create_directories(std::filesystem::path(m_dir + "/assets/" + rel).parent_path());
        ASSERT_TRUE(platform::Files::WriteAllText(m_dir + "/assets/" + rel, text));
    }
    template <class T>
    static T* System() {
        auto* engine = Quorvin::Core::QuorEngine::Instance();
        return engine ? engine->GetSystem<T>() : nullptr;
    }
    RateGameSystem::RateGameManager* Rate() { return System<RateGameSystem::RateGameManager>(); }
    RateGameSystem::RatePersister* RateData() {
        auto* p = System<Quorvin::Serialization::GamePersisters>();
        return p ? p->GetPersister<RateGameSystem::RatePersister>() : nullptr;
    }
    Prompts::GrownUpsGate* Gate() { return System<Prompts::GrownUpsGate>(); }
    platform::GameObject* Named(platform::GameObject* root, const std::string& name) { return pftest::FindIn(root, name); }
    void TapObject(platform::GameObject* g) {
        ASSERT_NE(g, nullptr);
        Tap(Centre(g));
    }
    void Key(char digit) { TapObject(Named(Gate()->gameObject(), std::string("Key") + digit)); }
    // Sends `ask`, which must show the prompt, and presses one of its buttons.
    void AskAndPress(const char* ask, const char* button) {
        Send(ask);
        ASSERT_TRUE(Rate()->IsShown()) << ask;
        Seconds(0.5f);
        TapObject(Named(Rate()->gameObject(), button));
        Seconds(0.5f);
        ASSERT_FALSE(Rate()->IsShown()) << button;
    }
    // Counts one event and says whether the counter reported the threshold.
    bool Count() {
        Heard();
        Send("count");
        for (const auto& id : Heard())
            if (id == "enough") return true;
        return false;
    }

    platform::RecordingLinkOpener m_links;
};

TEST_F(PtdRateTest, TheCounterReportsOnEveryCountedEventOnceTheThresholdIsReached) {
    ASSERT_TRUE(Rate() && RateData());
    const bool expected[] = {false, false, true, true, true};
    for (int i = 0; i < 5; ++i) {
        EXPECT_EQ(Count(), expected[i]) << "count " << i + 1;
        EXPECT_EQ(RateData()->RateGameCount(), i + 1);
    }
    // Shown, the prompt starts its count again.
    Send("ask");
    EXPECT_TRUE(Rate()->IsShown());
    EXPECT_EQ(RateData()->RateGameCount(), 0);
    EXPECT_FALSE(Count());
}

TEST_F(PtdRateTest, TheAskedForPromptShowsOncePerReachedCountAndNeverAfterAnAnswer) {
    ASSERT_TRUE(Rate());
    Send("ask");
    EXPECT_FALSE(Rate()->IsShown()) << "the count is not reached";
    for (int i = 0; i < 3; ++i) Count();
    AskAndPress("ask", "close");
    Send("ask");
    EXPECT_FALSE(Rate()->IsShown()) << "shown once for that count";

    // Asked at once it shows; once answered, it never shows again.
    AskAndPress("ask_now", "no");
    EXPECT_TRUE(RateData()->StopRateGame());
    for (int i = 0; i < 3; ++i) Count();
    for (const char* ask : {"ask", "ask_now"}) {
        Send(ask);
        EXPECT_FALSE(Rate()->IsShown()) << ask;
    }
    EXPECT_TRUE(m_links.Opened().empty()) << "no opens the review page";
}

TEST_F(PtdRateTest, ALinkButtonPulsesAndOpensItsLinkOnlyThroughTheGate) {
    ASSERT_TRUE(Gate());
    platform::GameObject* link = m_runtime->ActiveScene()->Find("Canvas/Root/Main/Link");
    ASSERT_NE(link, nullptr);
    Seconds(0.5f);
    const float scale = link->transform()->localScale().x;
    EXPECT_GT(scale, 1.0f);
    EXPECT_LT(scale, 1.1f);

    TapObject(link);
    ASSERT_TRUE(Gate()->IsShown());
    EXPECT_TRUE(m_links.Opened().empty());
    const char first = std::to_string(Gate()->Answer())[0];
    Key(first == '9' ? '1' : static_cast<char>(first + 1));  // a wrong first digit ends the question
    Seconds(Prompts::GrownUpsGate::kWrongSeconds + 0.1f);
    EXPECT_FALSE(Gate()->IsShown());
    EXPECT_TRUE(m_links.Opened().empty()) << "a wrong answer opens nothing";
    Seconds(Prompts::GrownUpsGate::kShieldSeconds + 0.1f);

    TapObject(link);
    ASSERT_TRUE(Gate()->IsShown());
    for (char digit : std::to_string(Gate()->Answer())) Key(digit);
    EXPECT_EQ(m_links.Opened(), std::vector<std::string>{"https://example.org/more-games"});
}

}  // namespace
}  // namespace ptdtest
