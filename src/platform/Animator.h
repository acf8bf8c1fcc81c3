// A minimal animation controller: the parameters it declares (name and type)
// and, for layer 0, the current state's tag, its normalised time and whether
// a transition is running. Whatever plays the animation sets the state.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "platform/Component.h"

namespace platform {

enum class AnimatorControllerParameterType { Float = 1, Int = 3, Bool = 4, Trigger = 9 };

struct AnimatorControllerParameter {
    std::string name;
    AnimatorControllerParameterType type = AnimatorControllerParameterType::Float;

    template <class V>
    void Fields(V& v) {
        v("name", name);
        v("type", type);
    }
};

struct AnimatorStateInfo {
    std::string tag;
    float normalizedTime = 0;  // 1 = one full play of the state
    bool IsTag(std::string_view t) const { return tag == t; }
};

class Animator : public Component {
    PF_COMPONENT(Animator)
public:
    template <class V>
    void Fields(V& v) {
        v("parameters", m_parameters);
        v("stateTag", m_state.tag);
    }

    const std::vector<AnimatorControllerParameter>& parameters() const { return m_parameters; }
    void SetParameters(std::vector<AnimatorControllerParameter> p) { m_parameters = std::move(p); }

    // Layers other than 0 have no state and never transition.
    AnimatorStateInfo GetCurrentAnimatorStateInfo(int layerIndex) const {
        return layerIndex == 0 ? m_state : AnimatorStateInfo{};
    }
    bool IsInTransition(int layerIndex) const { return layerIndex == 0 && m_inTransition; }

    void SetCurrentState(std::string tag, float normalizedTime) {
        m_state.tag = std::move(tag);
        m_state.normalizedTime = normalizedTime;
    }
    void SetNormalizedTime(float t) { m_state.normalizedTime = t; }
    void SetInTransition(bool inTransition) { m_inTransition = inTransition; }

private:
    std::vector<AnimatorControllerParameter> m_parameters;
    AnimatorStateInfo m_state;
    bool m_inTransition = false;
};

}  // namespace platform
