/*
 * Stores fade records at construction and turns them into one-component nodes when Play runs,
 * after an optional jump of the alpha. The constructors all delegate to the last one, filling in a
 * missing id, loop setting or flip flag on the way.
 */
#include "tween/CTweenFade.h"

#include "tween/TweenNodes.h"

namespace Quorvin::Tween {

using detail::NameOf;

CTweenFade::CTweenFade(platform::GameObject* go, float alpha, float duration, TargetType type, bool shouldFlipOnStart)
    : CTweenFade(NameOf(go), type, go, {FadeData(alpha, duration, Easing::Linear, 0.0f)}, shouldFlipOnStart) {}

CTweenFade::CTweenFade(platform::GameObject* go, float alpha, float duration, float delay, Easing ease, TargetType type)
    : CTweenFade(NameOf(go), type, go, {FadeData(alpha, duration, ease, delay)}, false) {}

CTweenFade::CTweenFade(TargetType type, platform::GameObject* go, FadeData fadeData)
    : CTweenFade(NameOf(go), type, go, std::vector<FadeData>{std::move(fadeData)}, false) {}

CTweenFade::CTweenFade(std::string id, TargetType type, platform::GameObject* go, std::vector<FadeData> fadeData,
                       bool shouldFlipOnStart)
    : CTweenFade(std::move(id), type, go, std::move(fadeData), LoopData(0), shouldFlipOnStart) {}

CTweenFade::CTweenFade(TargetType type, platform::GameObject* go, std::vector<FadeData> fadeData, bool shouldFlipOnStart)
    : CTweenFade(NameOf(go), type, go, std::move(fadeData), shouldFlipOnStart) {}

CTweenFade::CTweenFade(std::string id, TargetType type, platform::GameObject* go, std::vector<FadeData> fadeData,
                       LoopData loopData, bool shouldFlipOnStart)
    : CTweenBase(std::move(id), type, go, loopData), m_data(std::move(fadeData)), m_shouldFlipOnStart(shouldFlipOnStart) {}

void CTweenFade::Play() {
    // This must come before ChainNodes, which takes its starting alpha from Values(). If the last
    // record ends at 1, the alpha jumps to 0; if it ends at 0.5, it jumps to 1. The empty test
    // guards back(), which needs at least one record.
    if (m_shouldFlipOnStart && !m_data.empty()) m_tween.SetValues({m_data.back().m_alpha >= 1.0f ? 0.0f : 1.0f});
    auto nodes =
        detail::ChainNodes(m_tween.Values(), 1, m_data, [](const FadeData& d) { return std::vector<float>{d.m_alpha}; });
    m_tween.Play(std::move(nodes), m_loop);
}

}  // namespace Quorvin::Tween
