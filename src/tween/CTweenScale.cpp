/*
 * Turns scale records into two-component nodes at Play and starts the inner tween on them with the
 * loop setting. Each constructor fills in what its caller left out, an id, a list or a loop
 * setting, and passes the rest down to the last one, which stores the records.
 */
#include "tween/CTweenScale.h"

#include "tween/TweenNodes.h"

namespace Quorvin::Tween {

using detail::NameOf;

CTweenScale::CTweenScale(std::string id, platform::GameObject* go, platform::Vector2 scale, float duration, float delay,
                         Easing ease, TargetType type)
    : CTweenScale(std::move(id), type, go, {ScaleData(scale, duration, ease, delay)}) {}

CTweenScale::CTweenScale(platform::GameObject* go, platform::Vector2 scale, float duration, float delay, Easing ease,
                         TargetType type)
    : CTweenScale(NameOf(go), go, scale, duration, delay, ease, type) {}

CTweenScale::CTweenScale(TargetType type, platform::GameObject* go, ScaleData data)
    : CTweenScale(NameOf(go), type, go, std::vector<ScaleData>{std::move(data)}) {}

CTweenScale::CTweenScale(std::string id, TargetType type, platform::GameObject* go, std::vector<ScaleData> data)
    : CTweenScale(std::move(id), type, go, std::move(data), LoopData(0)) {}

CTweenScale::CTweenScale(std::string id, TargetType type, platform::GameObject* go, std::vector<ScaleData> data,
                         LoopData loop)
    : CTweenBase(std::move(id), type, go, loop), m_data(std::move(data)) {}

void CTweenScale::Play() {
    // The chain begins at the scale read now, not at the one from construction. The width 2 must
    // match the x and y the lambda returns, and the records stay in m_data for the next Play.
    auto nodes = detail::ChainNodes(m_tween.Values(), 2, m_data, [](const ScaleData& d) {
        return std::vector<float>{d.m_scale.x, d.m_scale.y};
    });
    m_tween.Play(std::move(nodes), m_loop);
}

}  // namespace Quorvin::Tween
