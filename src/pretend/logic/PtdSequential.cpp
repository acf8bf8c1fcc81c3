/*
 * Moves an index through a list of steps and plays tweens at each change. SetNextStep and
 * SetPrevStep change the index, PlaySequence starts the new step and ends the old one, and
 * UpdateComponent hides the ended step later. The index may rest one past the last step, which
 * marks the end.
 */
#include "pretend/logic/PtdSequential.h"

#include "platform/FieldTypes.h"
#include "platform/GameObject.h"
#include "tween/CTweenChainer.h"

namespace Quorvin::Pretend {

PF_FIELDS(PtdSequential)

namespace {

void Play(PtdObject* step, const std::string& tweenId) {
    if (step && !tweenId.empty()) step->Tweener().PlayExistingTween({tweenId});
}

}  // namespace

void PtdSequential::InitComponent(Core::ISceneStarter& sceneStarter, IGameController& gameController) {
    PtdComponentActive::InitComponent(sceneStarter, gameController);
    // Cleared before PlaySequence, which would otherwise end a step left from an earlier run.
    m_cur = nullptr;
    m_prev = nullptr;
    m_curSeqIdx = 0;
    for (const auto& step : m_sequences)
        if (step) step->gameObject()->SetActive(false);
    // Starts the first step at once; with an empty list this goes straight to the last event.
    PlaySequence();
}

bool PtdSequential::IsPlayingOn(const PtdObject* step) const {
    if (!step) return false;
    return const_cast<PtdObject*>(step)->Tweener().IsTweensPlaying({m_startTweenId, m_doneTweenId});
}

bool PtdSequential::IsPlaying() const { return IsPlayingOn(m_cur.get()) || IsPlayingOn(m_prev.get()); }

void PtdSequential::PlaySequence() {
    PtdObject* old = m_cur.get();
    const bool inRange = m_curSeqIdx >= 0 && m_curSeqIdx < StepCount();
    PtdObject* next = inRange ? m_sequences[static_cast<std::size_t>(m_curSeqIdx)].get() : nullptr;
    // Coming back from past the end makes the last step current again: it
    // neither ends nor is hidden.
    if (old && !(inRange && next == old)) {
        // Only remembered here, since hiding it now would cut off the done tween.
        m_prev = old;
        Play(old, m_doneTweenId);
    } else if (old) {
        m_prev = nullptr;
    }
    if (inRange) {
        // Past the end m_cur is left alone. With three steps, index 3 keeps the third step as both
        // m_cur and m_prev, and going back to index 2 finds it again.
        m_cur = next;
        // An empty entry still takes up a step, with nothing shown.
        if (next) {
            next->gameObject()->SetActive(true);
            Play(next, m_startTweenId);
        }
        return;
    }
    if (m_hasLastEv) BroadcastEvent(BaseSenderEv(m_onLastEv));
}

void PtdSequential::SetNextStep() {
    // Requests made while a step tween plays are dropped, not queued. At the end further calls do
    // nothing, so the last event is not repeated.
    if (IsPlaying() || m_curSeqIdx >= StepCount()) return;
    ++m_curSeqIdx;
    PlaySequence();
}

void PtdSequential::SetPrevStep() {
    if (IsPlaying() || m_curSeqIdx <= 0) return;
    --m_curSeqIdx;
    PlaySequence();
}

bool PtdSequential::OnReceiveEvent(const BaseSenderEv& ev, EventScope scope) {
    ApplyActivation(ev, scope);
    if (!IsActive()) return false;
    for (const SequentialEv& r : m_nextEvs)
        if (r.Matches(ev, scope, false)) {
            SetNextStep();
            // The event counts as handled even if the step was refused, and the previous-step
            // entries are not tried.
            return true;
        }
    for (const SequentialEv& r : m_prevEvs)
        if (r.Matches(ev, scope, false)) {
            SetPrevStep();
            return true;
        }
    return false;
}

void PtdSequential::UpdateComponent(float) {
    PtdObject* prev = m_prev.get();
    if (!prev || prev->Tweener().IsPlaying()) return;
    // The current step stays shown; past the end the last step is both and goes.
    const bool pastEnd = m_curSeqIdx >= StepCount();
    // Stepping back can make one object both previous and current, and it must then stay visible.
    if (prev == m_cur.get() && !pastEnd) return;
    prev->gameObject()->SetActive(false);
}

}  // namespace Quorvin::Pretend
