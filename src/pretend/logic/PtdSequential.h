// Steps through a sequence of pretend objects: the current step is shown
// and plays its start tween; a step that ends plays its done tween and is
// hidden once that has finished. Past the last step the last event is sent.
#pragma once

#include <string>
#include <vector>

#include "platform/Object.h"
#include "pretend/events/CounterDeltaEv.h"
#include "pretend/objects/IUpdateableComponent.h"
#include "pretend/objects/PtdComponentActive.h"
#include "pretend/objects/PtdObject.h"

namespace Quorvin::Pretend {

class PtdSequential : public PtdComponentActive, public IUpdateableComponent {
    PF_COMPONENT(PtdSequential)
public:
    template <class V>
    void Fields(V& v) {
        PtdComponentActive::Fields(v);
        v("m_sequences", m_sequences);
        v("m_startTweenId", m_startTweenId);
        v("m_doneTweenId", m_doneTweenId);
        v("m_nextEvs", m_nextEvs);
        v("m_prevEvs", m_prevEvs);
        v("m_hasLastEv", m_hasLastEv);
        v("m_onLastEv", m_onLastEv);
    }
    std::vector<platform::Ref<PtdObject>> m_sequences;  // the steps
    std::string m_startTweenId;                         // played on a step as it begins
    std::string m_doneTweenId;                          // played on a step as it ends
    std::vector<SequentialEv> m_nextEvs;
    std::vector<SequentialEv> m_prevEvs;
    bool m_hasLastEv = false;
    BaseSenderEv m_onLastEv;

    void InitComponent(Core::ISceneStarter& sceneStarter, IGameController& gameController) override;
    bool OnReceiveEvent(const BaseSenderEv& ev, EventScope scope) override;
    void UpdateComponent(float dt) override;

    // Either tween is still playing on the current or the last ended step.
    bool IsPlaying() const;
    void SetNextStep();
    void SetPrevStep();
    void PlaySequence();
    int StepIndex() const { return m_curSeqIdx; }

private:
    bool IsPlayingOn(const PtdObject* step) const;
    int StepCount() const { return static_cast<int>(m_sequences.size()); }

    platform::Ref<PtdObject> m_cur;
    platform::Ref<PtdObject> m_prev;
    int m_curSeqIdx = 0;
};

}  // namespace Quorvin::Pretend
