/*
 * Links a button to one view of the manager in both directions: taps go out through the gesture
 * handler to SwitchView, and visibility notices come back to switch the listener objects.
 */
#include "ui/ScreenNavigator.h"

#include "audio/AudioSystem.h"
#include "core/QuorEngine.h"
#include "platform/FieldTypes.h"

namespace Quorvin::UI {

PF_FIELDS(ScreenNavigator)

void ScreenNavigator::Setup(Core::ISceneStarter& sceneStarter, IViewManager& viewManager) {
    // Reset first, so a scene without an engine or audio system leaves the button working but
    // silent.
    m_sfxManager = nullptr;
    if (Core::QuorEngine* engine = sceneStarter.Engine())
        if (auto* audio = engine->GetSystem<Audio::AudioSystem>()) m_sfxManager = audio->GetManager<Audio::SfxManager>();
    m_viewManager = &viewManager;
    m_tapHandler = std::make_unique<CGestureHandler>(gameObject());
    m_tapHandler->SetTappable();
    m_tapHandler->OnTapListeners += OnTap::Bind<&ScreenNavigator::OnTap>(this);
    if (!m_listeners.empty()) viewManager.AddViewListener(this);
}

void ScreenNavigator::OnTap(platform::Vector2) {
    // A refused switch, such as one to a view already in the wanted state, plays no sound.
    if (!m_viewManager || !m_viewManager->SwitchView(m_data.m_viewId, m_data.m_flag)) return;
    if (Audio::SfxManager* sfx = m_sfxManager.get()) sfx->PlaySound(m_data.m_sfx);
}

void ScreenNavigator::OnChangeVisibility(const std::string& viewId, ViewState state) {
    if (viewId != m_data.m_viewId) return;
    // Objects turn on when the show begins and off as soon as the hide begins, not when its tweens
    // end.
    const bool on = state == ViewState::WillAppear || state == ViewState::DidAppear;
    for (const auto& l : m_listeners)
        if (platform::GameObject* g = l.get()) g->SetActive(on);
}

}  // namespace Quorvin::UI
