/*
 * Registers the palette component's fields; the data itself is plain vectors.
 */
#include "coloring/ColorSelectionData.h"

#include "platform/FieldTypes.h"

namespace Puddlefern::Coloring {

PF_FIELDS(ColorSelectionData)

}  // namespace Puddlefern::Coloring
