/*
 * Supplies the type names used in the factory's log messages, with a fallback for values that
 * match no listed type.
 */
#include "tween/TweenTargetFactory.h"

namespace Quorvin::Tween {

const char* TargetTypeName(TargetType type) {
    switch (type) {
        case TargetType::Image: return "Image";
        case TargetType::CanvasGroup: return "CanvasGroup";
        case TargetType::RectTransform: return "RectTransform";
        case TargetType::Text: return "Text";
    }
    return "(unknown)";
}

}  // namespace Quorvin::Tween
