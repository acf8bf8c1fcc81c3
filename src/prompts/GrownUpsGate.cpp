/*
 * Holds back a link's open callback until a sum asked in words is answered digit by digit. Ask
 * stores the callback and shows either a question or the time left; OnDigit checks each digit and
 * ends in the callback or a counted wrong answer. UpdateSystem runs the timers for the
 * wrong-answer message and the shield, and swaps the time left for a question when the lock ends.
 * StartSystem has to run first, because it loads the lock and registers the gate.
 */
#include "prompts/GrownUpsGate.h"

#include "core/MathExtensions.h"
#include "platform/FieldTypes.h"
#include "platform/Log.h"
#include "platform/Random.h"
#include "platform/Runtime.h"
#include "platform/WallClock.h"

namespace Prompts {

PF_FIELDS(GrownUpsGate)

std::string GrownUpsGate::NumberInWords(int n) {
    static const char* const kOnes[] = {"zero",     "one",     "two",     "three",     "four",     "five",    "six",
                                        "seven",    "eight",   "nine",    "ten",       "eleven",   "twelve",  "thirteen",
                                        "fourteen", "fifteen", "sixteen", "seventeen", "eighteen", "nineteen"};
    static const char* const kTens[] = {"",      "",      "twenty",  "thirty", "forty",
                                        "fifty", "sixty", "seventy", "eighty", "ninety"};
    if (n < 0 || n > 999) return std::to_string(n);
    if (n >= 100) {
        std::string words = std::string(kOnes[n / 100]) + " hundred";
        // 223 gives "two hundred", then " and " with the words for 23, "twenty-three"; a remainder
        // of 0 adds nothing, so 400 is just "four hundred".
        if (n % 100) words += " and " + NumberInWords(n % 100);
        return words;
    }
    if (n < 20) return kOnes[n];
    std::string words = kTens[n / 10];
    if (n % 10) words += std::string("-") + kOnes[n % 10];
    return words;
}

GrownUpsGate::Question GrownUpsGate::MakeQuestion(int seed) {
    platform::Random r(seed);
    Question q;
    // Three-digit answers spread over 102 to 998, so that no number typed by
    // habit gets through more than about once in seven hundred tries.
    if (r.Next(2) == 0) {
        int a = r.Next(100, 990), b = r.Next(2, 10);
        q.text = "What is " + NumberInWords(a) + " plus " + NumberInWords(b) + "?";
        q.answer = a + b;
    } else {
        // The first number starts at 110 so that taking away as much as 9 leaves at least 101,
        // still three digits.
        int a = r.Next(110, 1000), b = r.Next(2, 10);
        q.text = "What is " + NumberInWords(a) + " minus " + NumberInWords(b) + "?";
        q.answer = a - b;
    }
    return q;
}

void GrownUpsGate::StartSystem(Quorvin::Core::QuorEngine&) {
    if (m_view) m_view->SetActive(false);
    SetShield(false);
    m_lock = GateLock::Load();
    if (m_isOn) platform::LinkGate::SetCurrent(this);
}

GrownUpsGate::~GrownUpsGate() {
    // Cleared only while this gate is the current one, so another registered since is left in
    // place.
    if (platform::LinkGate::Current() == this) platform::LinkGate::SetCurrent(nullptr);
}

void GrownUpsGate::OnDestroy() {
    if (platform::LinkGate::Current() == this) platform::LinkGate::SetCurrent(nullptr);
}

void GrownUpsGate::Ask(const std::string& url, std::function<void()> open) {
    if (!m_isOn) {
        if (open) open();
        return;
    }
    m_url = url;
    m_open = std::move(open);
    if (IsShown()) return;  // same question, new link
    m_wrongFor = 0;
    SetShield(false);
    if (std::int64_t left = m_lock.SecondsLeft(platform::WallClock::NowUtcSeconds()))
        ShowLocked(left);
    else
        NewQuestion();
    if (m_view) m_view->SetActive(true);
    platform::NotePopUpChanged();
}

void GrownUpsGate::NewQuestion() {
    m_locked = false;
    // -1 matches no time left, so the next ShowLocked redraws the texts that the question
    // replaced.
    m_shownLeft = -1;
    Question q = MakeQuestion(Quorvin::MathExtensions::GetRandom().Next(0, 1 << 30));
    m_expected = q.answer;
    m_typed.clear();
    if (m_question) m_question->SetText(q.text);
    RedrawAnswer();
    SetKeypad(true);
}

void GrownUpsGate::ShowLocked(std::int64_t secondsLeft) {
    m_locked = true;
    SetKeypad(false);
    if (secondsLeft == m_shownLeft) return;
    m_shownLeft = secondsLeft;
    // Rounded up: 61 seconds read as 2 minutes and 60 as 1, while the answer field shows the exact
    // 1:01 and 1:00.
    const std::int64_t minutes = (secondsLeft + 59) / 60;
    if (m_question)
        m_question->SetText("Too many wrong answers. Please try again in " + std::to_string(minutes) +
                            (minutes == 1 ? " minute." : " minutes."));
    if (m_answer) {
        const std::int64_t s = secondsLeft % 60;
        m_answer->SetText(std::to_string(secondsLeft / 60) + (s < 10 ? ":0" : ":") + std::to_string(s));
    }
}

void GrownUpsGate::UpdateSystem(float dt) {
    // Counted before the IsShown test, because the shield is up while the card is hidden.
    if (m_shieldFor > 0 && (m_shieldFor -= dt) <= 0) SetShield(false);
    if (!IsShown()) return;
    // The message runs its full time before the card closes; a lock earned by that answer is first
    // shown at the next Ask.
    if (m_wrongFor > 0) {
        if ((m_wrongFor -= dt) <= 0) Close();
        return;
    }
    if (!m_locked) return;
    if (std::int64_t left = m_lock.SecondsLeft(platform::WallClock::NowUtcSeconds()))
        ShowLocked(left);
    else
        NewQuestion();  // the wait is over while the card is up
}

void GrownUpsGate::OnDigit(int digit) {
    if (!IsShown() || m_locked || m_wrongFor > 0 || digit < 0 || digit > 9) return;
    m_typed += static_cast<char>('0' + digit);
    const std::string expected = std::to_string(m_expected);
    // Compares only the digits typed so far: with 228 expected, 2 and 22 pass, and 23 fails
    // without waiting for a third digit.
    if (expected.compare(0, m_typed.size(), m_typed) != 0) {
        platform::Log::Info("grown-ups gate: wrong answer, the link stays closed");
        m_open = nullptr;
        m_lock.Wrong(platform::WallClock::NowUtcSeconds());
        m_lock.Save();
        m_wrongFor = kWrongSeconds;
        if (m_question) m_question->SetText("That's not it.");
        if (m_answer) m_answer->SetText("");
        SetKeypad(false);
        return;
    }
    RedrawAnswer();
    if (m_typed.size() < expected.size()) return;
    // Taken out before Close, which empties m_open, and run last, so a link that asks again finds
    // the card closed and gets a question of its own.
    std::function<void()> open = std::move(m_open);
    if (m_lock.m_wrongInRow > 0) {
        m_lock.Right();
        m_lock.Save();
    }
    Close();
    if (open) open();
}

void GrownUpsGate::OnClose() {
    if (IsShown()) Close();
}

void GrownUpsGate::Close() {
    m_open = nullptr;
    m_url.clear();
    m_typed.clear();
    m_wrongFor = 0;
    m_locked = false;
    if (m_view) m_view->SetActive(false);
    SetShield(true);
    platform::NotePopUpChanged();
}

void GrownUpsGate::SetKeypad(bool shown) {
    if (m_keypad) m_keypad->SetActive(shown);
}

void GrownUpsGate::SetShield(bool shown) {
    m_shieldFor = shown ? kShieldSeconds : 0;
    if (m_shield) m_shield->SetActive(shown);
}

void GrownUpsGate::RedrawAnswer() {
    if (!m_answer) return;
    std::string shown;
    std::size_t digits = std::to_string(m_expected).size();
    // With 228 expected and 22 typed, this builds "2 2 _".
    for (std::size_t i = 0; i < digits; ++i) {
        if (i) shown += ' ';
        shown += i < m_typed.size() ? m_typed[i] : '_';
    }
    m_answer->SetText(shown);
}

}  // namespace Prompts
