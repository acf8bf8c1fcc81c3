/*
 * Copies a reference image's size to a touch target, raising each side that falls below a limit.
 */
#include "pretend/touch/ResizeableImage.h"

#include <algorithm>

#include "core/RectTransformExtensions.h"
#include "platform/RectTransform.h"
#include "pretend/objects/Constants.h"

namespace Quorvin::Pretend {

void ResizeableImage::Resize() {
    platform::Image* reference = m_reference.get();
    platform::Image* target = m_target.get();
    if (!reference || !target) return;
    const platform::Vector2 size = RectTransformExtensions::Size(reference->transform());
    // If the threshold were 100 by 100, a 240 by 40 reference would give a 240 by 100 target.
    RectTransformExtensions::SetSize(target->transform(), {std::max(size.x, Constants::TapAreaThreshold.x),
                                                           std::max(size.y, Constants::TapAreaThreshold.y)});
}

}  // namespace Quorvin::Pretend
