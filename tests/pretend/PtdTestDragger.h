// A stand-in for the touch framework's draggable in the mechanics tests: a
// drag of its object through the real event system reports the start and
// the end to the scene controller, moves the object under the main root
// (its logical parent cleared, drawn on top) and marks it busy while held.
#pragma once

#include "platform/TypeRegistry.h"
#include "pretend/IUpdateableComponent.h"
#include "pretend/PtdComponentActive.h"
#include "pretend/PtdComponentBase.h"
#include "ui/SwipeEventData.h"

namespace ptdtest {

using namespace Quorvin::Pretend;

class PtdTestDragger : public PtdComponentActive {
    PF_COMPONENT(PtdTestDragger)
public:
    template <class V>
    void Fields(V& v) {
        PtdComponentActive::Fields(v);
    }
    void InitComponent(Quorvin::Core::ISceneStarter& s, IGameController& gc) override;

    void OnStartSwipe(Quorvin::UI::SwipeEventData data);
    void OnSwiping(Quorvin::UI::SwipeEventData data);
    void OnEndSwipe(Quorvin::UI::SwipeEventData data);

    bool m_hasDragged = false;
};

// Reports its object dropped from its own update when armed: a drop that
// comes after the mechanics have run in a frame.
class PtdTestDropper : public PtdComponentBase, public IUpdateableComponent {
    PF_COMPONENT_NOFIELDS(PtdTestDropper)
public:
    void UpdateComponent(float dt) override;
    bool m_armed = false;
};

void RegisterPtdMechanicsTestTypes(platform::TypeRegistry& reg);

}  // namespace ptdtest
