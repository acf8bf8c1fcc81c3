/*
 * Each query accepts a null controller and answers false for it, so callers need no check of their
 * own.
 */
#include "core/AnimatorExtensions.h"

namespace Quorvin::AnimatorExtensions {

bool HasParameterOfType(const platform::Animator* self, std::string_view name,
                        platform::AnimatorControllerParameterType type) {
    if (!self) return false;
    // Name and type must both match: a parameter with this name but another type does not count.
    for (const auto& p : self->parameters())
        if (p.type == type && p.name == name) return true;
    return false;
}

bool IsPlayingTag(const platform::Animator* self, std::string_view tag) {
    return self && self->GetCurrentAnimatorStateInfo(0).IsTag(tag);
}

bool HasFinishedPlayingAnim(const platform::Animator* self, std::string_view tag) {
    if (!self) return false;
    const platform::AnimatorStateInfo info = self->GetCurrentAnimatorStateInfo(0);
    return info.normalizedTime >= 1.0f && !self->IsInTransition(0) && info.IsTag(tag);
}

}  // namespace Quorvin::AnimatorExtensions
