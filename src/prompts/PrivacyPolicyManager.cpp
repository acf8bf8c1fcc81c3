/*
 * Runs the consent prompt from start-up to acceptance. StartSystem decides whether it is needed;
 * if so, UpdateSystem counts down a delay, plays the fade-in and then frees the buttons. The click
 * handlers open a document or record the acceptance, which plays the fade-out and ends with the
 * object inactive. One lock flag gates the handlers through all of this, and a single chainer
 * holds the running fade, so the prompt appears and goes only while UpdateSystem keeps being
 * called.
 */
#include "prompts/PrivacyPolicyManager.h"

#include "core/GamePersisters.h"
#include "core/QuorEngine.h"
#include "core/RectTransformExtensions.h"
#include "platform/FieldTypes.h"
#include "platform/GameObject.h"
#include "platform/LinkOpener.h"
#include "platform/Log.h"
#include "platform/RectTransform.h"
#include "prompts/IAppSwitches.h"
#include "prompts/PrivacyPolicyPersister.h"
#include "prompts/ReadingPanel.h"
#include "platform/Runtime.h"

namespace PrivacyPolicy {

PF_FIELDS(PrivacyPolicyManager)

namespace RTE = Quorvin::RectTransformExtensions;

void PrivacyPolicyManager::StartSystem(Quorvin::Core::QuorEngine& engine) {
    m_system = engine.GetSystem<Prompts::IAppSwitches>();
    m_gamePersisters = engine.GetSystem<Quorvin::Serialization::GamePersisters>();
    if (m_gamePersisters) m_persister = m_gamePersisters->GetPersister<PrivacyPolicyPersister>();
    if (!m_persister) platform::Log::Error("privacy policy: no privacy persister below the persisters system");

    const Prompts::IAppSwitches* app = m_system.get();
    // A missing app system counts as switched on; only an explicit false from it hides the prompt
    // here.
    bool switchedOff = app && !app->IsPrivacyPromptActive();
    if (!m_persister || !m_persister->FirstStart() || switchedOff) {
        gameObject()->SetActive(false);
        return;
    }
    gameObject()->SetActive(true);
    if (m_content) m_content->alpha = 0;
    m_appearTimer.emplace(m_appearDelay);
    m_lockButton = true;
}

void PrivacyPolicyManager::UpdateSystem(float dt) {
    if (m_appearTimer && !m_appearTimer->UpdateTimer(dt)) {
        m_appearTimer.reset();
        PlayOwnTween("tw_appear", [this] { m_lockButton = false; });
    }
    if (m_tweener) {
        m_tweener->Update(dt);
        // The flag is set from inside the chainer's own Update. Destroying the chainer in that
        // callback would free the object whose method is still running, so it goes here, once
        // Update has returned.
        if (m_dropTweener) {
            m_tweener.reset();
            m_dropTweener = false;
        }
    }
}

void PrivacyPolicyManager::PlayOwnTween(const char* id, std::function<void()> done) {
    m_tweener = std::make_unique<Quorvin::Tween::CTweenChainer>();
    m_dropTweener = false;
    m_tweener->Add(gameObject(), true);
    // The `done` lambdas capture a bare this, so the Ref is checked before they run.
    auto finish = [self = platform::Ref<PrivacyPolicyManager>(this), done] {
        if (PrivacyPolicyManager* m = self.get()) {
            m->m_dropTweener = true;
            done();
        }
    };
    if (m_tweener->PlayExistingTween({id}, finish)) return;
    // Without the tween the prompt would stay locked for good: finish now.
    platform::Log::Error("privacy policy: " + gameObject()->ToString() + " has no tween " + id);
    m_tweener.reset();
    // The fade's end state is set by hand: 1 for "tw_appear", 0 for any other id. The std::string
    // makes this a comparison of text, not of pointers.
    if (m_content) m_content->alpha = std::string(id) == "tw_appear" ? 1.0f : 0.0f;
    done();
}

void PrivacyPolicyManager::OpenLink(const std::string& url, const char* title, const std::string& textPath) {
    if (!url.empty()) {
        platform::OpenURL(url);
        return;
    }
    if (m_readingPanel)
        m_readingPanel->Open(title, textPath);
    else
        platform::Log::Info(std::string("privacy policy: no ") + title + " link and no reading panel");
}

void PrivacyPolicyManager::OnButtonPressed(platform::RectTransform* clickedImage) {
    if (m_lockButton || !clickedImage) return;
    RTE::SetScale(clickedImage, {0.95f, 0.95f});
}

void PrivacyPolicyManager::OnButtonUnpressed(platform::RectTransform* clickedImage) {
    if (m_lockButton || !clickedImage) return;
    RTE::SetScale(clickedImage, {1, 1});
}

void PrivacyPolicyManager::PPClick(platform::RectTransform* clickedImage) {
    if (m_lockButton) return;
    OpenLink(m_privacyPolicyURL, "Privacy Policy", m_privacyPolicyText);
    if (clickedImage) RTE::SetScale(clickedImage, {1, 1});
}

void PrivacyPolicyManager::TOSClick(platform::RectTransform* clickedImage) {
    if (m_lockButton) return;
    OpenLink(m_termsOfServiceURL, "Terms of Service", m_termsOfServiceText);
    if (clickedImage) RTE::SetScale(clickedImage, {1, 1});
}

void PrivacyPolicyManager::AcceptClick(platform::RectTransform* clickedImage) {
    if (m_lockButton) return;
    // Restored here because OnButtonUnpressed returns early once the lock is set, which would
    // leave the image at 0.95.
    if (clickedImage) RTE::SetScale(clickedImage, {1, 1});
    m_lockButton = true;
    // Saved before the fade starts, so the acceptance does not depend on the fade running to its
    // end.
    if (m_persister) {
        m_persister->SetFirstStart(false);
        m_persister->Save();
    }
    PlayOwnTween("tw_disappear", [this] {
        m_lockButton = false;
        gameObject()->SetActive(false);
        platform::NotePopUpChanged();
    });
}

namespace {
// Passes null through, since the RectTransform overloads test for it. As the result is a
// RectTransform pointer, the calls below pick those overloads and do not recurse.
platform::RectTransform* RectOf(platform::GameObject* g) { return g ? g->transform() : nullptr; }
}  // namespace

void PrivacyPolicyManager::OnButtonPressed(platform::GameObject* g) { OnButtonPressed(RectOf(g)); }
void PrivacyPolicyManager::OnButtonUnpressed(platform::GameObject* g) { OnButtonUnpressed(RectOf(g)); }
void PrivacyPolicyManager::PPClick(platform::GameObject* g) { PPClick(RectOf(g)); }
void PrivacyPolicyManager::TOSClick(platform::GameObject* g) { TOSClick(RectOf(g)); }
void PrivacyPolicyManager::AcceptClick(platform::GameObject* g) { AcceptClick(RectOf(g)); }

}  // namespace PrivacyPolicy
