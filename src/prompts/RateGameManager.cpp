/*
 * Decides when to ask for a rating and carries out the answer. Callers count events with AddCount
 * and ask for the prompt with Show, which checks the link, the stored answer and, on request, the
 * count. A button press plays a tween, whose completion leads through OnPressDone to hiding the
 * prompt and, for an answer, storing it. StartSystem must run first, since it picks the link and
 * finds the persister, without which Show returns early.
 */
#include "prompts/RateGameManager.h"

#include "audio/AudioSystem.h"
#include "audio/SfxManager.h"
#include "core/GamePersisters.h"
#include "core/QuorEngine.h"
#include "platform/FieldTypes.h"
#include "platform/LinkOpener.h"
#include "platform/Log.h"
#include "prompts/IAppSwitches.h"
#include "prompts/RatePersister.h"
#include "platform/Runtime.h"

namespace RateGameSystem {

PF_FIELDS(RateGameManager)

void RateGameManager::StartSystem(Quorvin::Core::QuorEngine& engine) {
    m_system = engine.GetSystem<Prompts::IAppSwitches>();
    if (auto* audio = engine.GetSystem<Quorvin::Audio::AudioSystem>())
        m_sfxManager = audio->GetManager<Quorvin::Audio::SfxManager>();
    m_gamePersisters = engine.GetSystem<Quorvin::Serialization::GamePersisters>();
    if (m_gamePersisters) m_persister = m_gamePersisters->GetPersister<RatePersister>();
    if (!m_persister) platform::Log::Error("rate game: no rate persister below the persisters system");

    for (const auto& b : {m_buttonClose, m_buttonYes, m_buttonNo})
        if (b) m_buttonPressTweener.Add(b.get(), true);
    if (m_viewObj) m_visibilityTweener.Add(m_viewObj.get(), true);

    const Prompts::IAppSwitches* app = m_system.get();
    // Without an app system the Android link is used.
    m_url = app && app->IsAmazonBuild() ? m_rateGameUrlAmazon : m_rateGameUrlAndroid;
}

void RateGameManager::UpdateSystem(float dt) {
    m_buttonPressTweener.Update(dt);
    m_visibilityTweener.Update(dt);
}

void RateGameManager::Show(bool checkCounter) {
    if (m_url.empty()) return;  // without a review link the prompt never shows
    if (!m_persister || m_persister->StopRateGame()) return;
    // With the default threshold of 5, a count of 4 returns here and a count of 5 goes on.
    if (checkCounter && m_persister->RateGameCount() < m_showCounter) return;
    // The count starts over even when the prompt is then closed without an answer, so a checked
    // Show needs another full round of events.
    m_persister->SetRateGameCount(0);
    if (m_gamePersisters) m_gamePersisters->SaveAll();
    if (!m_viewObj) return;
    m_viewObj->SetActive(true);
    platform::NotePopUpChanged();
    m_visibilityTweener.PlayExistingTween({"tw_show"});
}

void RateGameManager::Hide() {
    if (!m_viewObj) return;
    m_viewObj->SetActive(false);
    platform::NotePopUpChanged();
    m_visibilityTweener.PlayExistingTween({"tw_hide"});
}

void RateGameManager::OnButtonPress(const std::string& buttonName) {
    if (m_sfxManager) m_sfxManager->PlaySound("pop", 1, 0, false);
    // A press whose tween is still running is ignored.
    m_buttonPressTweener.PlayExistingTween({"onpress" + buttonName},
                                           [self = platform::Ref<RateGameManager>(this), buttonName] {
                                               if (RateGameManager* m = self.get()) m->OnPressDone(buttonName);
                                           });
}

void RateGameManager::OnPressDone(const std::string& buttonName) {
    Hide();
    if (buttonName != "ok" && buttonName != "no") return;  // the close button may see the prompt again
    if (m_persister) m_persister->SetStopRateGame(true);
    // The answer is saved before the link opens, because opening it can send the app to the
    // background.
    if (m_gamePersisters) m_gamePersisters->SaveAll();
    if (buttonName == "ok") platform::OpenURL(m_url);
}

// Changes the count in memory only; it reaches the file with the next save of the persisters.
void RateGameManager::AddCount() {
    if (m_persister) m_persister->SetRateGameCount(m_persister->RateGameCount() + 1);
}

bool RateGameManager::IsExceedCounter() const { return m_persister && m_persister->RateGameCount() >= m_showCounter; }

bool RateGameManager::IsStopShowRate() const { return m_persister && m_persister->StopRateGame(); }

bool RateGameManager::IsShown() const { return m_viewObj && m_viewObj->activeSelf(); }

}  // namespace RateGameSystem
