/*
 * Answers a landing test by intersecting two rectangles; its own is worked out again on each call.
 */
#include "pretend/mechanics/PtdGroundable.h"

#include "core/RectExt.h"
#include "core/RectTransformExtensions.h"
#include "pretend/mechanics/PtdRects.h"
#include "platform/FieldTypes.h"
#include "pretend/mechanics/IGravityable.h"

namespace Quorvin::Pretend {

PF_FIELDS(PtdGroundable)

bool PtdGroundable::IsGrounded(const IGravityable& gravityable) const {
    const platform::RectTransform* area = m_groundArea.get();
    // A missing area gives false before AgainstRoot, which dereferences its argument, is reached.
    return area && RectExt::Intersects(PtdRects::AgainstRoot(area), gravityable.GroundBound());
}

}  // namespace Quorvin::Pretend
