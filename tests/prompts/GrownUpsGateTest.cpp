// The grown-ups' gate: a wrong answer or the close button never opens the
// link, the right answer opens exactly the link asked for, every way out of
// the app passes it, and the questions are sums in words.
#include "PromptFixture.h"

#include <cctype>
#include <filesystem>
#include <map>
#include <sstream>

#include "platform/Log.h"
#include "platform/WallClock.h"
#include "prompts/GateLock.h"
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
        [](const std::string& a) { return a.substr(0, 2) + (a[2] == '0' ? "1" : "0"); },
        [](const std::string& a) { return std::string(1, a[1]) + a[0] + a[2]; },  // swapped (or wrong at once)
    };
    for (const auto& keys : wrong) {
        EXPECT_TRUE(platform::OpenURL("https://example.org/away"));
        ASSERT_TRUE(Gate()->IsShown());
        std::string answer = RightAnswer();
        ASSERT_EQ(answer.size(), 3u);
        std::string typed = keys(answer);
        if (typed == answer) continue;  // a double digit: swapping changes nothing
        Type(typed);
        // A gentle word for a moment, the keys gone, then the card closes.
        ASSERT_TRUE(Gate()->IsShown()) << answer << " typed as " << typed;
        EXPECT_EQ(Gate()->m_question->text(), "That's not it.");
        EXPECT_FALSE(Find(Gate()->gameObject(), "Keypad")->activeInHierarchy());
        Gate()->OnDigit(answer[0] - '0');
        Run(GrownUpsGate::kWrongSeconds + 0.1f);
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

// For half a second after the card closes, however it closed, a clear shield
// over the whole screen takes the taps meant for the card.
TEST_F(GateTest, TapsJustAfterTheCardClosesNeverReachTheScreenBelow) {
    Start();
    const platform::Vector2 points[] = {{270, 480}, {20, 20}, {520, 940}};
    auto topAt = [&](platform::Vector2 p) {
        platform::GameObject* g = m_events->Raycast(p);
        return g ? g->name() : std::string();
    };
    const std::function<void()> closings[] = {
        [&] { Tap(Find(Gate()->gameObject(), "Close")); },
        [&] {
            Type(std::string(1, RightAnswer()[0] == '9' ? '1' : '9'));
            Run(GrownUpsGate::kWrongSeconds);
        },
        [&] { Type(RightAnswer()); },
    };
    for (const auto& close : closings) {
        platform::OpenURL("https://example.org/away");
        ASSERT_TRUE(Gate()->IsShown());
        EXPECT_NE(topAt({270, 480}), "Shield") << "a card that opens again drops the shield";
        close();
        ASSERT_FALSE(Gate()->IsShown());
        for (auto p : points) EXPECT_EQ(topAt(p), "Shield");
        Run(GrownUpsGate::kShieldSeconds - 0.1f);
        for (auto p : points) EXPECT_EQ(topAt(p), "Shield");
        Run(0.2f);
        for (auto p : points) EXPECT_NE(topAt(p), "Shield");
    }
}

// Three wrong answers in a row lock the gate for a minute, each further one
// doubles the wait up to ten minutes; the locked card says so and counts
// down, takes no answer, keeps the lock across a relaunch and asks again once
// the time is up; a right answer clears the count.
TEST_F(GateTest, WrongAnswersInARowLockTheGateForLongerEachTime) {
    std::int64_t now = 1'800'000'000;
    pftest::Scope().ClockNow(now);
    Start();
    auto answerWrong = [&] {
        platform::OpenURL("https://example.org/away");
        ASSERT_TRUE(Gate()->IsShown());
        ASSERT_FALSE(Gate()->IsLocked());
        Type(std::string(1, RightAnswer()[0] == '9' ? '1' : '9'));
        Run(GrownUpsGate::kWrongSeconds + 0.1f);
        ASSERT_FALSE(Gate()->IsShown());
    };
    const struct {
        std::int64_t lock;  // seconds, after this many wrong answers in a row
        const char* says;
        const char* left;
    } afterWrong[] = {{0, "", ""},
                      {0, "", ""},
                      {60, "Please try again in 1 minute.", "1:00"},
                      {120, "Please try again in 2 minutes.", "2:00"},
                      {240, "Please try again in 4 minutes.", "4:00"},
                      {480, "Please try again in 8 minutes.", "8:00"},
                      {600, "Please try again in 10 minutes.", "10:00"},
                      {600, "Please try again in 10 minutes.", "10:00"}};
    for (std::size_t n = 0; n < std::size(afterWrong); ++n) {
        const auto& tc = afterWrong[n];
        SCOPED_TRACE(std::to_string(n + 1) + " wrong in a row");
        answerWrong();
        Run(GrownUpsGate::kShieldSeconds);
        platform::OpenURL("https://example.org/away");
        EXPECT_EQ(Gate()->IsLocked(), tc.lock > 0);
        if (tc.lock == 0) {
            Tap(Find(Gate()->gameObject(), "Close"));
            continue;
        }
        if (n == 3) {  // a relaunch keeps the lock
            Launch();
            Run(0.1f);
            EXPECT_FALSE(Gate()->IsShown());
            platform::OpenURL("https://example.org/away");
            EXPECT_TRUE(Gate()->IsLocked());
        }
        EXPECT_NE(Gate()->m_question->text().find(tc.says), std::string::npos) << Gate()->m_question->text();
        EXPECT_EQ(Gate()->m_answer->text(), tc.left);
        EXPECT_FALSE(Find(Gate()->gameObject(), "Keypad")->activeInHierarchy());
        for (char c : RightAnswer()) Gate()->OnDigit(c - '0');  // no answer is taken
        EXPECT_TRUE(m_links.Opened().empty());
        pftest::Scope().ClockNow(now += tc.lock - 1);
        Run(0.1f);
        EXPECT_TRUE(Gate()->IsLocked());
        EXPECT_EQ(Gate()->m_answer->text(), "0:01");
        EXPECT_NE(Gate()->m_question->text().find("in 1 minute."), std::string::npos);
        pftest::Scope().ClockNow(now += 1);
        Run(0.1f);
        EXPECT_FALSE(Gate()->IsLocked()) << "the card asks again once the time is up";
        EXPECT_TRUE(Find(Gate()->gameObject(), "Keypad")->activeInHierarchy());
        Tap(Find(Gate()->gameObject(), "Close"));
        Run(GrownUpsGate::kShieldSeconds);
    }
    EXPECT_NE(StateFile(Prompts::GateLock::kFileName).find(R"("m_wrongInRow":8)"), std::string::npos);
    platform::OpenURL("https://example.org/away");
    Type(RightAnswer());
    EXPECT_EQ(m_links.Opened().size(), 1u);
    EXPECT_EQ(Gate()->Lock().m_wrongInRow, 0);
    Run(GrownUpsGate::kShieldSeconds);
    answerWrong();
    platform::OpenURL("https://example.org/away");
    EXPECT_FALSE(Gate()->IsLocked()) << "a right answer starts the count again";
}

// The stored lock: missing, broken or older files give an open gate (or
// what they hold), and a clock moved back never lengthens a lock.
TEST(GateLockTest, TheStoredLockReadsSafely) {
    pftest::TempDir dir("pf-gatelock");
    pftest::Scope().DataPath(dir.path());
    const std::int64_t now = 1'800'000'000;
    const struct {
        const char* file;  // nullptr: no file
        int wrongInRow;
        std::int64_t left;
        bool logged;
    } cases[] = {
        {nullptr, 0, 0, false},
        {"{", 0, 0, true},
        {R"({"m_wrongInRow": "three"})", 0, 0, true},
        {R"({"m_wrongInRow": 2})", 2, 0, false},
        {R"({"m_wrongInRow": 3, "m_lockedUntil": 1800000030, "m_lockSeconds": 60})", 3, 30, false},
        {R"({"m_wrongInRow": 3, "m_lockedUntil": 1900000000, "m_lockSeconds": 60})", 3, 60, false},
        {R"({"m_wrongInRow": 9, "m_lockedUntil": 1900000000, "m_lockSeconds": 99999})", 9, 600, false},
        {R"({"m_wrongInRow": -4, "m_lockedUntil": 1800000050, "m_lockSeconds": -5})", 0, 0, false},
    };
    for (const auto& tc : cases) {
        SCOPED_TRACE(tc.file ? tc.file : "no file");
        std::filesystem::remove(dir / Prompts::GateLock::kFileName);
        if (tc.file) {
            ASSERT_TRUE(platform::Files::WriteAllText(dir / Prompts::GateLock::kFileName, tc.file));
        }
        platform::LogCapture log;
        Prompts::GateLock lock = Prompts::GateLock::Load();
        EXPECT_EQ(lock.m_wrongInRow, tc.wrongInRow);
        EXPECT_EQ(lock.SecondsLeft(now), tc.left);
        EXPECT_EQ(log.ErrorCount() > 0, tc.logged);
    }
    // Saved and read back as it was.
    Prompts::GateLock lock;
    for (int i = 0; i < 4; ++i) lock.Wrong(now);
    ASSERT_TRUE(lock.Save());
    Prompts::GateLock back = Prompts::GateLock::Load();
    EXPECT_EQ(back.m_wrongInRow, 4);
    EXPECT_EQ(back.SecondsLeft(now), 120);
}

TEST_F(GateTest, TheRightAnswerOpensExactlyTheLinkAskedFor) {
    Start();
    platform::OpenURL("https://example.org/first");
    std::string answer = RightAnswer();
    platform::OpenURL("https://example.org/second");  // asked while the question is up: the same question, the new link
    EXPECT_EQ(RightAnswer(), answer);
    EXPECT_EQ(Gate()->PendingUrl(), "https://example.org/second");
    Key(answer[0] - '0');
    Key(answer[1] - '0');
    EXPECT_TRUE(Gate()->IsShown());
    EXPECT_TRUE(m_links.Opened().empty());
    Key(answer[2] - '0');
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

// "What is two hundred and twenty-three plus five?" read back as a number.
int Solve(const std::string& text) {
    static const std::map<std::string, int> words = [] {
        std::map<std::string, int> w;
        for (int n = 0; n < 1000; ++n) w[GrownUpsGate::NumberInWords(n)] = n;
        return w;
    }();
    const std::string head = "What is ";
    if (text.rfind(head, 0) != 0 || text.back() != '?') return -1;
    const std::string sum = text.substr(head.size(), text.size() - head.size() - 1);
    for (const std::string op : {" plus ", " minus "}) {
        auto at = sum.find(op);
        if (at == std::string::npos) continue;
        auto a = words.find(sum.substr(0, at)), b = words.find(sum.substr(at + op.size()));
        if (a == words.end() || b == words.end()) return -1;
        return op == " plus " ? a->second + b->second : a->second - b->second;
    }
    return -1;
}

TEST(GateQuestionTest, QuestionsAreInWordsWithThreeDigitAnswers) {
    const std::pair<int, const char*> named[] = {{7, "seven"},
                                                 {40, "forty"},
                                                 {23, "twenty-three"},
                                                 {100, "one hundred"},
                                                 {406, "four hundred and six"},
                                                 {999, "nine hundred and ninety-nine"}};
    for (const auto& [n, words] : named) EXPECT_EQ(GrownUpsGate::NumberInWords(n), words);
    std::map<int, int> answers;
    for (int seed = 0; seed < 4000; ++seed) {
        GrownUpsGate::Question q = GrownUpsGate::MakeQuestion(seed);
        for (char c : q.text) ASSERT_FALSE(std::isdigit(static_cast<unsigned char>(c))) << q.text;
        EXPECT_EQ(Solve(q.text), q.answer) << q.text;
        EXPECT_GE(q.answer, 100) << q.text;
        EXPECT_LE(q.answer, 999) << q.text;
        ++answers[q.answer];
    }
    // No answer is common enough to be learnt: none comes up in more than 1 in 200 questions.
    for (const auto& [answer, count] : answers) EXPECT_LE(count, 20) << answer;
    EXPECT_GT(answers.size(), 800u);
}

}  // namespace
}  // namespace prompttest
