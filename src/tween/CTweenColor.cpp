/*
 * Converts colour records into four-component nodes when Play runs and passes them, with the loop
 * setting, to the inner tween. The shorter constructors delegate until the last one stores the
 * records, which Play reads but does not consume, so it can run again.
 */
#include "tween/CTweenColor.h"

#include "tween/TweenNodes.h"

namespace Quorvin::Tween {

CTweenColor::CTweenColor(platform::GameObject* go, platform::Color color, float duration, float delay, Easing ease,
                         TargetType type)
    : CTweenColor(detail::NameOf(go), type, go,
                  {ColorData(color, TweenData(TweenType::To, ease, MakeTimeData(duration, delay)))}) {}

CTweenColor::CTweenColor(std::string id, TargetType type, platform::GameObject* go, std::vector<ColorData> data)
    : CTweenColor(std::move(id), type, go, std::move(data), LoopData(0)) {}

CTweenColor::CTweenColor(std::string id, TargetType type, platform::GameObject* go, std::vector<ColorData> data,
                         LoopData loop)
    : CTweenBase(std::move(id), type, go, loop), m_data(std::move(data)) {}

void CTweenColor::Play() {
    // The 4 must equal the number of floats the lambda returns, in the component order of
    // Values().
    auto nodes = detail::ChainNodes(m_tween.Values(), 4, m_data, [](const ColorData& d) {
        return std::vector<float>{d.m_color.r, d.m_color.g, d.m_color.b, d.m_color.a};
    });
    m_tween.Play(std::move(nodes), m_loop);
}

}  // namespace Quorvin::Tween
