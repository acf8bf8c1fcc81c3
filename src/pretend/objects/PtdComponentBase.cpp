/*
 * Keeps the owner in a platform Ref, here where PtdObject's definition is included.
 */
#include "pretend/objects/PtdComponentBase.h"

#include "pretend/objects/PtdObject.h"

namespace Quorvin::Pretend {

PtdObject* PtdComponentBase::Owner() const { return m_owner.get(); }
void PtdComponentBase::SetOwner(PtdObject* owner) { m_owner = owner; }

}  // namespace Quorvin::Pretend
