// Questions about an object's animation controller: declared parameters and
// the tag and progress of layer 0's current state.
#pragma once

#include <string_view>

#include "platform/Animator.h"

namespace Quorvin::AnimatorExtensions {

bool HasParameterOfType(const platform::Animator* self, std::string_view name,
                        platform::AnimatorControllerParameterType type);
// Layer 0's current state carries tag.
bool IsPlayingTag(const platform::Animator* self, std::string_view tag);
// Layer 0's current state carries tag, has played through (normalised time
// >= 1) and no transition is running on layer 0.
bool HasFinishedPlayingAnim(const platform::Animator* self, std::string_view tag);

}  // namespace Quorvin::AnimatorExtensions
