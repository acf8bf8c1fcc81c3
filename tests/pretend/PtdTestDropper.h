// A test component of the mechanics tests: when armed, it reports its
// object dropped from its own update, that is after the mechanics have run
// in that frame.
#pragma once

#include "platform/TypeRegistry.h"
#include "pretend/objects/IUpdateableComponent.h"
#include "pretend/objects/PtdComponentBase.h"

namespace ptdtest {

using namespace Quorvin::Pretend;

class PtdTestDropper : public PtdComponentBase, public IUpdateableComponent {
    PF_COMPONENT_NOFIELDS(PtdTestDropper)
public:
    void UpdateComponent(float dt) override;
    bool m_armed = false;
};

void RegisterPtdMechanicsTestTypes(platform::TypeRegistry& reg);

}  // namespace ptdtest
