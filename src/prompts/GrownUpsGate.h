// The grown-ups' gate: before any link leaves the app, a card over every
// scene asks a sum written in words ("What is two hundred and twenty-three
// plus five?"), answered on a keypad of ten digits. A young child cannot read
// it, and a guessed three-digit answer gets through about once in a thousand
// tries. The first wrong digit shows "That's not it" for a moment and closes
// the card, the link shut; three wrong answers in a row lock the gate
// (GateLock), and the card then says how long is left. For half a second
// after the card closes a clear shield takes every tap, so taps aimed at the
// card never reach the screen below. It is switched on unless `m_isOn` is false.
#pragma once

#include <functional>
#include <string>

#include "core/ISystem.h"
#include "platform/Component.h"
#include "platform/GameObject.h"
#include "platform/LinkGate.h"
#include "platform/Object.h"
#include "platform/Text.h"
#include "prompts/GateLock.h"

namespace Prompts {

class GrownUpsGate : public platform::Component, public Quorvin::Core::ISystem, public platform::LinkGate {
    PF_COMPONENT(GrownUpsGate)
public:
    template <class V>
    void Fields(V& v) {
        v("m_isOn", m_isOn);
        v("m_view", m_view);
        v("m_question", m_question);
        v("m_answer", m_answer);
        v("m_keypad", m_keypad);
        v("m_shield", m_shield);
    }

    bool m_isOn = true;                            // false: links open without asking
    platform::Ref<platform::GameObject> m_view;    // the card, hidden until a link asks
    platform::Ref<platform::Text> m_question;      // the question in words
    platform::Ref<platform::Text> m_answer;        // the digits typed so far, or the time left
    platform::Ref<platform::GameObject> m_keypad;  // hidden while the gate is locked
    platform::Ref<platform::GameObject> m_shield;  // takes the taps just after the card closes

    static constexpr float kWrongSeconds = 1.2f;  // "That's not it" stays this long
    static constexpr float kShieldSeconds = 0.5f;

    // The gate leaves the link path when it goes, however it goes.
    ~GrownUpsGate() override;

    // ISystem
    void InitSystem() override {}
    void StartSystem(Quorvin::Core::QuorEngine& engine) override;
    void UpdateSystem(float dt) override;
    void OnChangeScene(int) override {}
    void OnDestroy() override;

    // LinkGate: shows the card; `open` runs once the answer is right. A link
    // asked for while the card is up replaces the waiting one.
    void Ask(const std::string& url, std::function<void()> open) override;

    // Bound to the keypad (0 to 9) and the close button.
    void OnDigit(int digit);
    void OnClose();

    bool IsShown() const { return m_view && m_view->activeSelf(); }
    // Locked out: the card shows the time left instead of a question.
    bool IsLocked() const { return m_locked; }
    const GateLock& Lock() const { return m_lock; }
    int Answer() const { return m_expected; }
    const std::string& PendingUrl() const { return m_url; }

    // A question in words and its answer; `seed` picks it.
    struct Question {
        std::string text;
        int answer = 0;
    };
    static Question MakeQuestion(int seed);
    // "seven", "twenty-three", "four hundred and six" (0 to 999).
    static std::string NumberInWords(int n);

private:
    void Close();
    void RedrawAnswer();
    void NewQuestion();
    void ShowLocked(std::int64_t secondsLeft);
    void SetKeypad(bool shown);
    void SetShield(bool shown);

    GateLock m_lock;
    bool m_locked = false;
    float m_wrongFor = 0;   // > 0 while "That's not it" shows
    float m_shieldFor = 0;  // > 0 while the shield is up
    std::int64_t m_shownLeft = -1;

    std::string m_url;
    std::function<void()> m_open;
    int m_expected = 0;
    std::string m_typed;
};

}  // namespace Prompts
