// A pretend component that steps through a cycle of tap steps: each tap
// moves to the next step (back to the first after the last), plays its
// sounds and sends its event, optionally followed by a pause in which taps
// are ignored. The step is saved under "tap_idx" + its id and restored on
// the next visit. A puzzle may count it as solved at one step.
#pragma once

#include <optional>
#include <vector>

#include "audio/SfxManager.h"
#include "core/Timer.h"
#include "platform/Math.h"
#include "platform/Object.h"
#include "pretend/events/BaseSenderEv.h"
#include "pretend/logic/IPuzzleSolveCondition.h"
#include "pretend/objects/IUpdateableComponent.h"
#include "pretend/objects/PtdComponentActive.h"
#include "pretend/touch/ResizeableImage.h"

namespace Quorvin::Pretend {

class PtdTappable : public PtdComponentActive, public IUpdateableComponent, public IPuzzleSolveCondition {
    PF_COMPONENT(PtdTappable)
public:
    template <class V>
    void Fields(V& v) {
        PtdComponentActive::Fields(v);
        v("m_tapData", m_tapData);
        v("m_startIdx", m_startIdx);
        v("m_isPuzzleable", m_isPuzzleable);
        v("m_puzzleableIdx", m_puzzleableIdx);
        v("m_hasNextTapDelay", m_hasNextTapDelay);
        v("m_delayTapTime", m_delayTapTime);
        v("m_tapArea", m_tapArea);
    }
    std::vector<TapSenderEv> m_tapData;  // the cycle of steps
    int m_startIdx = -1;                 // the step before the first tap
    bool m_isPuzzleable = false;
    int m_puzzleableIdx = 0;  // the step that counts as solved
    bool m_hasNextTapDelay = false;
    float m_delayTapTime = 0;  // seconds of the pause after a tap
    ResizeableImage m_tapArea;

    void InitComponent(Core::ISceneStarter& sceneStarter, IGameController& gameController) override;
    // Back to the start step; a saved step is rewritten to match.
    void Reinit() override;
    // The saved step, brought into the cycle's range.
    void OnLoaded() override;
    void UpdateComponent(float dt) override;
    bool HasSolved() const override { return m_isPuzzleable && m_idx == m_puzzleableIdx; }

    // Active and no pause running.
    bool IsTappable() const { return IsActive() && !m_tapDelayTimer; }
    void OnTap(platform::Vector2 pos);
    int CurrentIndex() const { return m_idx; }

private:
    // Into [-1, steps - 1]: -1 means "before the first step".
    int ClampIndex(int idx) const;

    int m_idx = -1;
    platform::Ref<Audio::SfxManager> m_sfxManager;
    std::optional<Chrono::Timer> m_tapDelayTimer;
};

}  // namespace Quorvin::Pretend
