/*
 * Adds each tween component to the registry by its class, so a new component needs its own line
 * here to be included.
 */
#include "tween/TweenTypes.h"

#include "platform/TypeRegistry.h"
#include "tween/TweenChainer.h"
#include "tween/TweenColor.h"
#include "tween/TweenFade.h"
#include "tween/TweenMove.h"
#include "tween/TweenNumber.h"
#include "tween/TweenRotation.h"
#include "tween/TweenScale.h"
#include "tween/TweenSpriteAnim.h"

namespace Quorvin::Tween {

void RegisterTweenTypes(platform::TypeRegistry& registry) {
    registry.Add<TweenMove>();
    registry.Add<TweenFade>();
    registry.Add<TweenScale>();
    registry.Add<TweenRotation>();
    registry.Add<TweenColor>();
    registry.Add<TweenNumber>();
    registry.Add<TweenSpriteAnim>();
    // Only the chainer exposes methods. The quoted names are separate from the C++ ones, so after
    // renaming a method its string should stay as it is, or scene data bound to the old name no
    // longer matches.
    registry.Add<TweenChainer>()
        .Method<TweenChainer>("Play", &TweenChainer::Play)
        .Method<TweenChainer>("Stop", &TweenChainer::Stop)
        .Method<TweenChainer>("FastForward", &TweenChainer::FastForward)
        .Method<TweenChainer>("Replay", &TweenChainer::Replay);
}

}  // namespace Quorvin::Tween
