/*
 * Builds its own node chain at Play, carrying a running angle from record to record, because each
 * start may need shifting by a full turn before the inner tween gets it.
 */
#include "tween/CTweenRotation.h"

#include "tween/TweenNodes.h"

namespace Quorvin::Tween {

using detail::NameOf;

CTweenRotation::CTweenRotation(TargetType type, platform::GameObject* go, RotationData data)
    : CTweenRotation(NameOf(go), type, go, std::move(data)) {}

CTweenRotation::CTweenRotation(platform::GameObject* go, float rotation, float duration, Easing ease, TargetType type)
    : CTweenRotation(NameOf(go), type, go, RotationData(rotation, duration, ease, 0.0f)) {}

// The vector type is spelled out to reach the list constructor; passing the bare record would
// select this same constructor again.
CTweenRotation::CTweenRotation(std::string id, TargetType type, platform::GameObject* go, RotationData data)
    : CTweenRotation(std::move(id), type, go, std::vector<RotationData>{std::move(data)}) {}

CTweenRotation::CTweenRotation(std::string id, TargetType type, platform::GameObject* go, std::vector<RotationData> data)
    : CTweenRotation(std::move(id), type, go, std::move(data), LoopData(0)) {}

CTweenRotation::CTweenRotation(std::string id, TargetType type, platform::GameObject* go, std::vector<RotationData> data,
                               LoopData loop)
    : CTweenBase(std::move(id), type, go, loop), m_data(std::move(data)) {}

void CTweenRotation::Play() {
    std::vector<float> current = m_tween.Values();
    // With no current value the chain starts from 0 degrees.
    float running = current.empty() ? 0.0f : current[0];
    std::vector<TweenLerpData> nodes;
    nodes.reserve(m_data.size());
    for (const RotationData& r : m_data) {
        // Exactly 180 is left alone. After a record ending at 270, the next node starts at -90,
        // which is the same orientation.
        float start = running > 180.0f ? running - 360.0f : running;
        float end = r.m_tween.m_tweenType == TweenType::By ? running + r.m_rotation : r.m_rotation;
        nodes.emplace_back(start, end, r.m_tween);
        running = end;
    }
    m_tween.Play(std::move(nodes), m_loop);
}

}  // namespace Quorvin::Tween
