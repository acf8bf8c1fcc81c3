/*
 * Shrinks a button at once and builds the tween that grows it back.
 */
#include "coloring/ButtonFeedback.h"

#include <memory>

#include "platform/GameObject.h"
#include "tween/CTweenScale.h"

namespace Puddlefern::Coloring {

Quorvin::Tween::TweenRef SqueezeButton(platform::RectTransform* button) {
    using namespace Quorvin::Tween;
    // The button is expected to rest at scale 1, since that is the tween's target whatever the
    // scale was before.
    button->SetLocalScale({0.9f, 0.9f, 1});
    return TweenRef(std::make_shared<CTweenScale>("tw_touch", button->gameObject(), platform::Vector2{1, 1}, 0.05f, 0.0f,
                                                  Easing::Linear, TargetType::RectTransform));
}

}  // namespace Puddlefern::Coloring
