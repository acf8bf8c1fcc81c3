// The grown-ups' gate: a wrong answer or the close button never opens the
// link, the right answer opens exactly the link asked for, every way out of
// the app passes it, and the questions are sums in words.
#include "PromptFixture.h"

#include <cctype>
#include <map>
#include <sstream>

#include "platform/Log.h"
#include "prompts/GrownUpsGate.h"
#include "prompts/PrivacyPolicyManager.h"
#include "prompts/RateGameManager.h"

namespace prompttest {
namespace {

using Prompts::GrownUpsGate;

class GateTest : public PromptTest {
protected:
    void SetUp() override {
        PromptTest::SetUp();
        UsePrompt("GrownUpsGate", {});
        m_withGate = true;
    }
    // A run whose canvases have been laid out once.
    void Start() {
        Launch();
        Run(0.1f);
    }
    GrownUpsGate* Gate() { return System<GrownUpsGate>(); }
    void Key(int digit) { Tap(Find(Gate()->gameObject(), "Key" + std::to_string(digit))); }
    void Type(const std::string& digits) {
        for (char c : digits) Key(c - '0');
    }
    std::string RightAnswer() { return std::to_string(Gate()->Answer()); }
};

TEST_F(GateTest, AWrongAnswerOrTheCloseButtonNeverOpensTheLink) {
    Start();
    ASSERT_TRUE(Gate());
    EXPECT_FALSE(Gate()->IsShown());
    // Each way of getting it wrong, as the keys to tap for a given answer.
    const std::function<std::string(const std::string&)> wrong[] = {
        [](const std::string& a) { return std::string(1, a[0] == '9' ? '1' : static_cast<char>(a[0] + 1)); },
        [](const std::string& a) { return a.substr(0, 1) + (a[1] == '0' ? "1" : "0"); },
        [](const std::string& a) { return std::string(1, a[1]) + a[0]; },  // the digits swapped (or wrong at once)
    };
    for (const auto& keys : wrong) {
        EXPECT_TRUE(platform::OpenURL("https://example.org/away"));
        ASSERT_TRUE(Gate()->IsShown());
        std::string answer = RightAnswer();
        ASSERT_EQ(answer.size(), 2u);
        std::string typed = keys(answer);
        if (typed == answer) continue;  // a double digit: swapping changes nothing
        Type(typed);
        EXPECT_FALSE(Gate()->IsShown()) << answer << " typed as " << typed;
        EXPECT_TRUE(m_links.Opened().empty());
    }
    platform::OpenURL("https://example.org/away");
    Tap(Find(Gate()->gameObject(), "Close"));
    EXPECT_FALSE(Gate()->IsShown());
    // Keys of a closed gate do nothing.
    Gate()->OnDigit(1);
    EXPECT_TRUE(m_links.Opened().empty());
}

TEST_F(GateTest, TheRightAnswerOpensExactlyTheLinkAskedFor) {
    Start();
    platform::OpenURL("https://example.org/first");
    std::string answer = RightAnswer();
    platform::OpenURL("https://example.org/second");  // asked while the question is up: the same question, the new link
    EXPECT_EQ(RightAnswer(), answer);
    EXPECT_EQ(Gate()->PendingUrl(), "https://example.org/second");
    Key(answer[0] - '0');
    EXPECT_TRUE(Gate()->IsShown());
    EXPECT_TRUE(m_links.Opened().empty());
    Key(answer[1] - '0');
    EXPECT_FALSE(Gate()->IsShown());
    EXPECT_EQ(m_links.Opened(), std::vector<std::string>{"https://example.org/second"});

    // A refused link never reaches the gate.
    platform::LogCapture log;
    EXPECT_FALSE(platform::OpenURL("javascript:alert(1)"));
    EXPECT_FALSE(Gate()->IsShown());
}

TEST_F(GateTest, TheRatePromptsYesAndThePrivacyLinksAskFirst) {
    UsePrompt("RateGameManager",
              {{R"("m_rateGameUrlAndroid": "")", R"("m_rateGameUrlAndroid": "https://example.org/review")"}});
    UsePrompt("PrivacyPolicyManager",
              {{R"("m_privacyPolicyURL": "")", R"("m_privacyPolicyURL": "https://example.org/privacy")"}});
    Launch();
    Run(1.5f);  // the privacy prompt has faded in

    Tap(Find(System<PrivacyPolicy::PrivacyPolicyManager>()->gameObject(), "PrivacyLink"));
    ASSERT_TRUE(Gate()->IsShown());
    EXPECT_TRUE(m_links.Opened().empty());
    Type(RightAnswer());
    EXPECT_EQ(m_links.Opened(), std::vector<std::string>{"https://example.org/privacy"});

    auto* rate = System<RateGameSystem::RateGameManager>();
    rate->Show(false);
    rate->OnButtonPress("ok");
    Run(0.5f);
    ASSERT_TRUE(Gate()->IsShown());
    EXPECT_EQ(m_links.Opened().size(), 1u);
    Type(RightAnswer());
    EXPECT_EQ(m_links.Opened().back(), "https://example.org/review");
}

TEST_F(GateTest, SwitchedOffLinksOpenAtOnce) {
    UsePrompt("GrownUpsGate", {{R"("m_isOn": true)", R"("m_isOn": false)"}});
    Start();
    EXPECT_TRUE(platform::OpenURL("https://example.org/away"));
    EXPECT_FALSE(Gate()->IsShown());
    EXPECT_EQ(m_links.Opened(), std::vector<std::string>{"https://example.org/away"});
}

// "What is twenty-three plus five?" read back as a number.
int Solve(const std::string& text) {
    std::map<std::string, int> words;
    for (int n = 0; n < 100; ++n) words[GrownUpsGate::NumberInWords(n)] = n;
    std::istringstream in(text);
    std::string what, is, a, op, b;
    in >> what >> is >> a >> op >> b;
    if (what != "What" || is != "is" || b.empty() || b.back() != '?') return -1;
    b.pop_back();
    if (!words.count(a) || !words.count(b)) return -1;
    if (op == "plus") return words[a] + words[b];
    if (op == "minus") return words[a] - words[b];
    return -1;
}

TEST(GateQuestionTest, QuestionsAreInWordsWithTwoDigitAnswers) {
    EXPECT_EQ(GrownUpsGate::NumberInWords(7), "seven");
    EXPECT_EQ(GrownUpsGate::NumberInWords(40), "forty");
    EXPECT_EQ(GrownUpsGate::NumberInWords(23), "twenty-three");
    std::map<int, int> answers;
    for (int seed = 0; seed < 2000; ++seed) {
        GrownUpsGate::Question q = GrownUpsGate::MakeQuestion(seed);
        for (char c : q.text) ASSERT_FALSE(std::isdigit(static_cast<unsigned char>(c))) << q.text;
        EXPECT_EQ(Solve(q.text), q.answer) << q.text;
        EXPECT_GE(q.answer, 10) << q.text;
        EXPECT_LE(q.answer, 99) << q.text;
        ++answers[q.answer];
    }
    // No answer is common enough to be learnt: none comes up in more than 1 in 50 questions.
    for (const auto& [answer, count] : answers) EXPECT_LT(count, 40) << answer;
    EXPECT_GT(answers.size(), 80u);
}

}  // namespace
}  // namespace prompttest
