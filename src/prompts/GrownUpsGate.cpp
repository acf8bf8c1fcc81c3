/*
 * Holds back a link's open callback until a spoken-out sum is answered digit by digit. StartSystem
 * registers the gate, Ask stores the callback and shows a question, and OnDigit either runs the
 * callback or drops it. Both outcomes pass through Close, which clears the waiting link and hides
 * the card.
 */
#include "prompts/GrownUpsGate.h"

#include "core/MathExtensions.h"
#include "platform/FieldTypes.h"
#include "platform/Log.h"
#include "platform/Random.h"

namespace Prompts {

PF_FIELDS(GrownUpsGate)

std::string GrownUpsGate::NumberInWords(int n) {
    static const char* const kOnes[] = {"zero",     "one",     "two",     "three",     "four",     "five",    "six",
                                        "seven",    "eight",   "nine",    "ten",       "eleven",   "twelve",  "thirteen",
                                        "fourteen", "fifteen", "sixteen", "seventeen", "eighteen", "nineteen"};
    static const char* const kTens[] = {"",      "",      "twenty",  "thirty", "forty",
                                        "fifty", "sixty", "seventy", "eighty", "ninety"};
    if (n < 0 || n > 99) return std::to_string(n);
    if (n < 20) return kOnes[n];
    // For 23 this takes kTens[2] and appends "-three"; for 40 the remainder is 0 and "forty"
    // stands alone.
    std::string words = kTens[n / 10];
    if (n % 10) words += std::string("-") + kOnes[n % 10];
    return words;
}

GrownUpsGate::Question GrownUpsGate::MakeQuestion(int seed) {
    platform::Random r(seed);
    Question q;
    // Answers spread over 11 to 98, so that no number typed by habit gets
    // through more than about once in seventy tries.
    if (r.Next(2) == 0) {
        int a = r.Next(11, 90), b = r.Next(2, 10);
        q.text = "What is " + NumberInWords(a) + " plus " + NumberInWords(b) + "?";
        q.answer = a + b;
    } else {
        // The smallest difference is 20 - 9 = 11, so the answer keeps two digits.
        int a = r.Next(20, 100), b = r.Next(2, 10);
        q.text = "What is " + NumberInWords(a) + " minus " + NumberInWords(b) + "?";
        q.answer = a - b;
    }
    return q;
}

void GrownUpsGate::StartSystem(Quorvin::Core::QuorEngine&) {
    if (m_view) m_view->SetActive(false);
    if (m_isOn) platform::LinkGate::SetCurrent(this);
}

GrownUpsGate::~GrownUpsGate() {
    // Clears the registration only while it is still this gate's, so another gate registered since
    // then stays in place.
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
    Question q = MakeQuestion(Quorvin::MathExtensions::GetRandom().Next(0, 1 << 30));
    m_expected = q.answer;
    // The typed digits must be emptied and m_expected set before RedrawAnswer, which reads both.
    m_typed.clear();
    if (m_question) m_question->SetText(q.text);
    RedrawAnswer();
    if (m_view) m_view->SetActive(true);
}

void GrownUpsGate::OnDigit(int digit) {
    if (!IsShown() || digit < 0 || digit > 9) return;
    m_typed += static_cast<char>('0' + digit);
    const std::string expected = std::to_string(m_expected);
    // Compares just the digits typed so far. For 28, a first 2 passes and a following 7 fails as
    // "27".
    if (expected.compare(0, m_typed.size(), m_typed) != 0) {
        platform::Log::Info("grown-ups gate: wrong answer, the link stays closed");
        Close();
        return;
    }
    RedrawAnswer();
    if (m_typed.size() < expected.size()) return;
    // The callback is moved out first because Close empties m_open. It runs after Close so that a
    // link it asks for finds the card hidden and gets a new question.
    std::function<void()> open = std::move(m_open);
    Close();
    if (open) open();
}

void GrownUpsGate::OnClose() { Close(); }

void GrownUpsGate::Close() {
    m_open = nullptr;
    m_url.clear();
    m_typed.clear();
    if (m_view) m_view->SetActive(false);
}

void GrownUpsGate::RedrawAnswer() {
    if (!m_answer) return;
    std::string shown;
    // One place is shown per digit of the answer: with 28 expected and 2 typed, the text is "2 _".
    std::size_t digits = std::to_string(m_expected).size();
    for (std::size_t i = 0; i < digits; ++i) {
        if (i) shown += ' ';
        shown += i < m_typed.size() ? m_typed[i] : '_';
    }
    m_answer->SetText(shown);
}

}  // namespace Prompts
