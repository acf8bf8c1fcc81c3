// Notices a solved puzzle: once every listed condition reports solved (an
// empty list counts as solved), it sends its solved event, once a visit.
#pragma once

#include <vector>

#include "platform/Component.h"
#include "platform/Object.h"
#include "pretend/events/BaseSenderEv.h"
#include "pretend/logic/IPuzzleSolveCondition.h"
#include "pretend/objects/IUpdateableComponent.h"
#include "pretend/objects/PtdComponentActive.h"

namespace Quorvin::Pretend {

class PtdPuzzleable : public PtdComponentActive, public IUpdateableComponent {
    PF_COMPONENT(PtdPuzzleable)
public:
    template <class V>
    void Fields(V& v) {
        PtdComponentActive::Fields(v);
        v("m_puzzleables", m_puzzleables);
        v("m_onSolvedEv", m_onSolvedEv);
    }
    std::vector<platform::Ref<platform::Component>> m_puzzleables;  // each an IPuzzleSolveCondition
    PuzzleableEv m_onSolvedEv;

    void InitComponent(Core::ISceneStarter& sceneStarter, IGameController& gameController) override;
    void UpdateComponent(float dt) override;
    bool HasSolved() const { return m_hasSolved; }

private:
    std::vector<platform::Ref<platform::Component>> m_puzzleConditions;
    bool m_hasSolved = false;
};

}  // namespace Quorvin::Pretend
