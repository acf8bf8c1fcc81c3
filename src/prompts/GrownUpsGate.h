// The grown-ups' gate: before any link leaves the app, a card over every
// scene asks a sum written in words ("What is twenty-three plus five?"),
// answered on a keypad of ten digits. A young child cannot read it, and a
// guessed two-digit answer gets through about once in a hundred tries; the
// first wrong digit closes the card and the link stays shut. It is switched on unless `m_isOn` is false.
#pragma once

#include <functional>
#include <string>

#include "core/ISystem.h"
#include "platform/Component.h"
#include "platform/GameObject.h"
#include "platform/LinkGate.h"
#include "platform/Object.h"
#include "platform/Text.h"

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
    }

    bool m_isOn = true;                          // false: links open without asking
    platform::Ref<platform::GameObject> m_view;  // the card, hidden until a link asks
    platform::Ref<platform::Text> m_question;    // the question in words
    platform::Ref<platform::Text> m_answer;      // the digits typed so far

    // The gate leaves the link path when it goes, however it goes.
    ~GrownUpsGate() override;

    // ISystem
    void InitSystem() override {}
    void StartSystem(Quorvin::Core::QuorEngine& engine) override;
    void UpdateSystem(float) override {}
    void OnChangeScene(int) override {}
    void OnDestroy() override;

    // LinkGate: shows the card; `open` runs once the answer is right. A link
    // asked for while the card is up replaces the waiting one.
    void Ask(const std::string& url, std::function<void()> open) override;

    // Bound to the keypad (0 to 9) and the close button.
    void OnDigit(int digit);
    void OnClose();

    bool IsShown() const { return m_view && m_view->activeSelf(); }
    int Answer() const { return m_expected; }
    const std::string& PendingUrl() const { return m_url; }

    // A question in words and its answer; `seed` picks it.
    struct Question {
        std::string text;
        int answer = 0;
    };
    static Question MakeQuestion(int seed);
    // "seven", "twenty-three" (0 to 99).
    static std::string NumberInWords(int n);

private:
    void Close();
    void RedrawAnswer();

    std::string m_url;
    std::function<void()> m_open;
    int m_expected = 0;
    std::string m_typed;
};

}  // namespace Prompts
