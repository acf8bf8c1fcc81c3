/*
 * Turns a flag set by a test into one drop report on the component's next update.
 */
#include "PtdTestDropper.h"

#include "pretend/objects/IGameController.h"
#include "pretend/objects/PtdObject.h"

namespace ptdtest {

void PtdTestDropper::UpdateComponent(float) {
    if (!m_armed) return;
    // Cleared before reporting, and also when there is no owner.
    m_armed = false;
    if (PtdObject* owner = Owner()) owner->GameController()->ProcessComponentInteraction(owner);
}

void RegisterPtdMechanicsTestTypes(platform::TypeRegistry& reg) { reg.Add<PtdTestDropper>(); }

}  // namespace ptdtest
