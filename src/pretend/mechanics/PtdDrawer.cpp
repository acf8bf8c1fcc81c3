/*
 * Places the tool's PF_FIELDS expansion in a single translation unit.
 */
#include "pretend/mechanics/PtdDrawer.h"

#include "platform/FieldTypes.h"

namespace Quorvin::Pretend {

PF_FIELDS(PtdDrawer)

}  // namespace Quorvin::Pretend
