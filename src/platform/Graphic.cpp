/*
 * Finds the canvas a graphic draws under, or null without a game object.
 */
#include "platform/Graphic.h"

#include "platform/Canvas.h"
#include "platform/GameObject.h"

namespace platform {

Canvas* Graphic::canvas() const { return gameObject() ? gameObject()->GetComponentInParent<Canvas>() : nullptr; }

}  // namespace platform
