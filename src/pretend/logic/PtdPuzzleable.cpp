/*
 * Polls the conditions on update and broadcasts when all of them hold. InitComponent has to run
 * first: it fills the checked list, and an empty list would pass as solved.
 */
#include "pretend/logic/PtdPuzzleable.h"

#include "platform/FieldTypes.h"
#include "platform/Log.h"

namespace Quorvin::Pretend {

PF_FIELDS(PtdPuzzleable)

void PtdPuzzleable::InitComponent(Core::ISceneStarter& sceneStarter, IGameController& gameController) {
    PtdComponentActive::InitComponent(sceneStarter, gameController);
    m_hasSolved = false;
    m_puzzleConditions.clear();
    for (const auto& c : m_puzzleables) {
        if (c && dynamic_cast<IPuzzleSolveCondition*>(c.get())) {
            m_puzzleConditions.push_back(c);
            continue;
        }
        // Left out, so the puzzle cannot be solved through a missing part.
        platform::Log::Error("ptd puzzleable " + platform::ToString(this) + ": " +
                             (c ? platform::ToString(c.get()) : std::string("an empty entry")) +
                             " is not a puzzle condition; the puzzle cannot be solved");
        // The null holds the place of the bad entry, and UpdateComponent stops at it.
        m_puzzleConditions.push_back(nullptr);
    }
}

void PtdPuzzleable::UpdateComponent(float) {
    if (m_hasSolved) return;
    for (const auto& c : m_puzzleConditions) {
        auto* cond = c ? dynamic_cast<IPuzzleSolveCondition*>(c.get()) : nullptr;
        // One unsolved or vanished condition ends the check until the next update.
        if (!cond || !cond->HasSolved()) return;
    }
    // Set before the broadcast, so a handler that asks HasSolved already gets true.
    m_hasSolved = true;
    BroadcastEvent(m_onSolvedEv);
}

}  // namespace Quorvin::Pretend
