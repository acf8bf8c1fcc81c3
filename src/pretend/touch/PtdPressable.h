// A pretend component for pressing and holding: an event when the finger
// goes down, one each time the hold time passes its duration (once for the
// component's life when the hold time adds up over presses), and one when
// the finger comes up. The hold time runs whether or not it is active; only
// the sending depends on it.
#pragma once

#include <optional>

#include "core/Timer.h"
#include "pretend/events/BaseSenderEv.h"
#include "pretend/objects/PtdComponentActive.h"
#include "pretend/touch/ResizeableImage.h"

namespace Quorvin::Pretend {

class PtdPressable : public PtdComponentActive {
    PF_COMPONENT(PtdPressable)
public:
    template <class V>
    void Fields(V& v) {
        PtdComponentActive::Fields(v);
        v("m_duration", m_duration);
        v("m_hasStartPressEv", m_hasStartPressEv);
        v("m_startPressEv", m_startPressEv);
        v("m_hasReleaseEv", m_hasReleaseEv);
        v("m_releaseEv", m_releaseEv);
        v("m_hasExceedEv", m_hasExceedEv);
        v("m_exceedDurationEv", m_exceedDurationEv);
        v("m_tapArea", m_tapArea);
        v("m_isAdditive", m_isAdditive);
    }
    float m_duration = 0;  // seconds of holding before the exceed event
    bool m_hasStartPressEv = false;
    BaseSenderEv m_startPressEv;
    bool m_hasReleaseEv = false;
    BaseSenderEv m_releaseEv;
    bool m_hasExceedEv = false;
    BaseSenderEv m_exceedDurationEv;
    ResizeableImage m_tapArea;
    bool m_isAdditive = false;  // hold time adds up over presses; fires once

    void InitComponent(Core::ISceneStarter& sceneStarter, IGameController& gameController) override;

    // Gesture callbacks.
    void OnStartPress();
    void OnPressing(float dt);
    void OnEndPress(float totalPressTime);

    bool HasTimer() const { return m_timer.has_value(); }

private:
    std::optional<Chrono::Timer> m_timer;
};

}  // namespace Quorvin::Pretend
