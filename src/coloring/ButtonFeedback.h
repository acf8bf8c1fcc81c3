// The squeeze every button of the colouring screen gives when pressed: the
// button jumps to 90% and a "tw_touch" tween brings it back in 0.05 s.
#pragma once

#include "platform/RectTransform.h"
#include "tween/ITween.h"

namespace Puddlefern::Coloring {

// Sets the button's scale to 0.9 and returns the tween that restores it.
Quorvin::Tween::TweenRef SqueezeButton(platform::RectTransform* button);

}  // namespace Puddlefern::Coloring
