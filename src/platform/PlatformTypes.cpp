/*
 * The registry passed in gets one Add call for each component type listed here, nothing is kept in
 * this code, and RectTransform, a component too, is not among them, so a new type needs its own
 * line.
 */
#include "platform/PlatformTypes.h"

#include "platform/AspectLayout.h"
#include "platform/AudioSource.h"
#include "platform/Button.h"
#include "platform/Canvas.h"
#include "platform/CanvasGroup.h"
#include "platform/EventTrigger.h"
#include "platform/Image.h"
#include "platform/Mask.h"
#include "platform/Text.h"
#include "platform/TypeRegistry.h"

namespace platform {

void RegisterPlatformTypes(TypeRegistry& registry) {
    registry.Add<AspectLayout>();
    registry.Add<Canvas>();
    registry.Add<CanvasScaler>();
    registry.Add<CanvasGroup>();
    registry.Add<Image>();
    registry.Add<Text>();
    registry.Add<Mask>();
    registry.Add<Button>();
    registry.Add<EventTrigger>();
    registry.Add<AudioSource>();
}

}  // namespace platform
