// The rate-the-game system: a modal prompt asking the user to rate the app in
// its store. It shows when asked (by the app after enough coloured pictures,
// or by pretend-play components counting events), never without a review
// link, and never again once the user has answered yes or no.
#pragma once

#include <string>

#include "core/ISystem.h"
#include "platform/Component.h"
#include "platform/GameObject.h"
#include "platform/Object.h"
#include "tween/CTweenChainer.h"

namespace Quorvin::Audio {
class SfxManager;
}
namespace Quorvin::Serialization {
class GamePersisters;
}
namespace Prompts {
class IAppSwitches;
}

namespace RateGameSystem {

class RatePersister;

class RateGameManager : public platform::Component, public Quorvin::Core::ISystem {
    PF_COMPONENT(RateGameManager)
public:
    template <class V>
    void Fields(V& v) {
        v("m_viewObj", m_viewObj);
        v("m_buttonClose", m_buttonClose);
        v("m_buttonYes", m_buttonYes);
        v("m_buttonNo", m_buttonNo);
        v("m_showCounter", m_showCounter);
        v("m_rateGameUrlAndroid", m_rateGameUrlAndroid);
        v("m_rateGameUrlIOS", m_rateGameUrlIOS);
        v("m_rateGameUrlAmazon", m_rateGameUrlAmazon);
    }

    // The prompt; its tweens "tw_show" and "tw_hide" are authored on it.
    platform::Ref<platform::GameObject> m_viewObj;
    // The buttons, each with its press tween "onpress" + its name.
    platform::Ref<platform::GameObject> m_buttonClose;
    platform::Ref<platform::GameObject> m_buttonYes;
    platform::Ref<platform::GameObject> m_buttonNo;
    // Threshold of the recorded pictures and of the event counter.
    int m_showCounter = 5;
    // The app's review pages; empty means the prompt never shows.
    std::string m_rateGameUrlAndroid;
    std::string m_rateGameUrlIOS;  // kept with the others, read by nothing
    std::string m_rateGameUrlAmazon;

    // ISystem
    void InitSystem() override {}
    void StartSystem(Quorvin::Core::QuorEngine& engine) override;
    void UpdateSystem(float dt) override;
    void OnChangeScene(int) override {}

    // Shows the prompt unless there is no review link, the user has
    // answered, or (with checkCounter) too few events were counted.
    void Show(bool checkCounter);
    void Hide();
    // Bound to the prompt's buttons: "ok", "no" or the close button's name.
    void OnButtonPress(const std::string& buttonName);

    void AddCount();
    bool IsExceedCounter() const;
    bool IsStopShowRate() const;

    bool IsShown() const;
    const std::string& Url() const { return m_url; }

private:
    void OnPressDone(const std::string& buttonName);

    Quorvin::Tween::CTweenChainer m_buttonPressTweener;
    Quorvin::Tween::CTweenChainer m_visibilityTweener;
    platform::Ref<Quorvin::Audio::SfxManager> m_sfxManager;
    platform::Ref<Quorvin::Serialization::GamePersisters> m_gamePersisters;
    platform::Ref<RatePersister> m_persister;
    platform::Ref<Prompts::IAppSwitches> m_system;
    std::string m_url;  // the review link in use
};

}  // namespace RateGameSystem
