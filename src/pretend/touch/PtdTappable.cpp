/*
 * Keeps an index into a cycle of steps, moves it on at each accepted tap and saves it in the
 * owner's record. InitComponent and Reinit set it from m_startIdx and OnLoaded replaces it with
 * the saved one, all through ClampIndex so that later indexing stays in range. UpdateComponent
 * only runs the pause that OnTap may start.
 */
#include "pretend/touch/PtdTappable.h"

#include "audio/AudioSystem.h"
#include "core/ISceneController.h"
#include "core/QuorEngine.h"
#include "platform/FieldTypes.h"
#include "platform/GameObject.h"
#include "platform/Log.h"
#include "pretend/objects/PtdObject.h"
#include "pretend/objects/SaveKeys.h"
#include "ui/CGestureHandler.h"

namespace Quorvin::Pretend {

PF_FIELDS(PtdTappable)

int PtdTappable::ClampIndex(int idx) const {
    // With three steps last is 2, so 7 becomes 2 and -4 becomes -1. With no steps last is -1 and
    // every index ends as -1.
    const int last = static_cast<int>(m_tapData.size()) - 1;
    if (idx > last) return last;
    if (idx < -1) return -1;
    return idx;
}

void PtdTappable::InitComponent(Core::ISceneStarter& sceneStarter, IGameController& gameController) {
    PtdComponentActive::InitComponent(sceneStarter, gameController);
    m_tapArea.Resize();
    m_idx = ClampIndex(m_startIdx);
    if (m_tapData.empty())
        platform::Log::Error("ptd tappable " + platform::ToString(this) + ": no tap steps; taps do nothing");
    if (PtdObject* owner = Owner()) {
        owner->InitGestureHandler();
        if (UI::CGestureHandler* gestures = owner->Gestures()) {
            gestures->SetTappable();
            gestures->OnTapListeners += UI::OnTap::Bind<&PtdTappable::OnTap>(this);
        }
    }
    m_sfxManager = nullptr;
    if (Core::QuorEngine* engine = sceneStarter.Engine())
        if (auto* audio = engine->GetSystem<Audio::AudioSystem>()) m_sfxManager = audio->GetManager<Audio::SfxManager>();
}

void PtdTappable::Reinit() {
    PtdComponentActive::Reinit();
    m_idx = ClampIndex(m_startIdx);
    m_tapDelayTimer.reset();
    if (PtdObject* owner = Owner()) {
        KVData* pair = nullptr;
        // Only a pair that already exists is touched, so a record without a saved step gets none
        // here.
        if (owner->ObjectData().TryGetPair(OwnKey(SaveKeys::TappableIndex), pair)) pair->Add(m_idx);
    }
}

void PtdTappable::OnLoaded() {
    PtdComponentActive::OnLoaded();
    PtdObject* owner = Owner();
    if (!owner) return;
    int saved = 0;
    if (!owner->ObjectData().TryGetInt(OwnKey(SaveKeys::TappableIndex), saved)) return;
    const int idx = ClampIndex(saved);
    if (idx != saved)
        platform::Log::Error("ptd tappable " + platform::ToString(this) + ": saved step " + std::to_string(saved) +
                             " is outside its " + std::to_string(m_tapData.size()) + " steps; using " + std::to_string(idx));
    m_idx = idx;
}

void PtdTappable::UpdateComponent(float dt) {
    if (m_tapDelayTimer && !m_tapDelayTimer->UpdateTimer(dt)) m_tapDelayTimer.reset();
}

void PtdTappable::OnTap(platform::Vector2) {
    if (!IsTappable() || m_tapData.empty()) return;
    const int count = static_cast<int>(m_tapData.size());
    ++m_idx;
    // With three steps, -1 goes to 0, and 2 goes to 3, which wraps to 0.
    if (m_idx >= count || m_idx < 0) m_idx = 0;
    // A copy: a nested event may reach this component again.
    const TapSenderEv step = m_tapData[static_cast<std::size_t>(m_idx)];
    if (Audio::SfxManager* sfx = m_sfxManager.get()) sfx->PlaySound(std::span<const Audio::SfxData>(step.m_sfxs));
    if (m_hasNextTapDelay) m_tapDelayTimer.emplace(m_delayTapTime);
    // Saved before the broadcast, with the index and the pause already set, so whatever the event
    // sets off finds this tap complete.
    if (PtdObject* owner = Owner()) owner->ObjectData().InsertPair(KVData(OwnKey(SaveKeys::TappableIndex), m_idx));
    BroadcastEvent(step);
}

}  // namespace Quorvin::Pretend
