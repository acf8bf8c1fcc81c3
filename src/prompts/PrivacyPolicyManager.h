// The privacy-policy system: until the user accepts, a prompt with links to
// the privacy policy and the terms of service and an accept button appears
// over the app a short while after every launch. A document without an
// address is shown from the text shipped in the assets, in a reading panel. Its buttons are locked
// while it waits, while it fades in and while it fades out. Accepting is
// written to "privacypolicy.txt" at once.
#pragma once

#include <memory>
#include <optional>
#include <string>

#include "core/ISystem.h"
#include "core/Timer.h"
#include "platform/CanvasGroup.h"
#include "platform/Component.h"
#include "platform/Object.h"
#include "tween/CTweenChainer.h"

namespace platform {
class GameObject;
class RectTransform;
}  // namespace platform
namespace Quorvin::Serialization {
class GamePersisters;
}
namespace Prompts {
class IAppSwitches;
class ReadingPanel;
}  // namespace Prompts

namespace PrivacyPolicy {

class PrivacyPolicyPersister;

class PrivacyPolicyManager : public platform::Component, public Quorvin::Core::ISystem {
    PF_COMPONENT(PrivacyPolicyManager)
public:
    template <class V>
    void Fields(V& v) {
        v("m_privacyPolicyURL", m_privacyPolicyURL);
        v("m_termsOfServiceURL", m_termsOfServiceURL);
        v("m_appearDelay", m_appearDelay);
        v("m_content", m_content);
        v("m_readingPanel", m_readingPanel);
        v("m_privacyPolicyText", m_privacyPolicyText);
        v("m_termsOfServiceText", m_termsOfServiceText);
    }

    // The two documents' addresses; an empty one is never opened.
    std::string m_privacyPolicyURL;
    std::string m_termsOfServiceURL;
    float m_appearDelay = 1.0f;  // seconds before the prompt fades in
    // The prompt's content, faded by the tweens "tw_appear" and "tw_disappear"
    // authored on this object or below it.
    platform::Ref<platform::CanvasGroup> m_content;
    // Where a document whose address is empty is read inside the app, and
    // the resource files (without ".txt") of the two texts shipped with it.
    platform::Ref<Prompts::ReadingPanel> m_readingPanel;
    std::string m_privacyPolicyText = "Texts/privacy-policy";
    std::string m_termsOfServiceText = "Texts/terms-of-service";

    // ISystem
    void InitSystem() override {}
    void StartSystem(Quorvin::Core::QuorEngine& engine) override;
    void UpdateSystem(float dt) override;
    void OnChangeScene(int) override {}

    // Button handlers, given the touched button image; all do nothing while
    // the buttons are locked.
    void OnButtonPressed(platform::RectTransform* clickedImage);
    void OnButtonUnpressed(platform::RectTransform* clickedImage);
    void PPClick(platform::RectTransform* clickedImage);
    void TOSClick(platform::RectTransform* clickedImage);
    void AcceptClick(platform::RectTransform* clickedImage);
    // The same for calls bound in scene data, which name the image's object.
    void OnButtonPressed(platform::GameObject* clickedImage);
    void OnButtonUnpressed(platform::GameObject* clickedImage);
    void PPClick(platform::GameObject* clickedImage);
    void TOSClick(platform::GameObject* clickedImage);
    void AcceptClick(platform::GameObject* clickedImage);

    bool IsButtonLocked() const { return m_lockButton; }
    bool IsWaiting() const { return m_appearTimer.has_value(); }

private:
    // Plays one of the own tweens in a new chainer; `done` runs when it ends
    // (at once, with a log line, when no such tween is authored).
    void PlayOwnTween(const char* id, std::function<void()> done);
    // Opens the address, or shows the shipped text when the address is empty.
    void OpenLink(const std::string& url, const char* title, const std::string& textPath);

    platform::Ref<Prompts::IAppSwitches> m_system;
    platform::Ref<Quorvin::Serialization::GamePersisters> m_gamePersisters;
    platform::Ref<PrivacyPolicyPersister> m_persister;
    std::optional<Quorvin::Chrono::Timer> m_appearTimer;
    std::unique_ptr<Quorvin::Tween::CTweenChainer> m_tweener;
    bool m_dropTweener = false;  // set by a completion; the chainer goes after its update
    bool m_lockButton = false;
};

}  // namespace PrivacyPolicy
