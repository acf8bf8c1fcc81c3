/*
 * Turns position records into two-component nodes at Play and starts the inner tween on them with
 * the loop setting. The constructors wrap a single target or record in a one-element list and pass
 * it down to the last one, which stores it.
 */
#include "tween/CTweenMove.h"

#include "tween/TweenNodes.h"

namespace Quorvin::Tween {

using detail::NameOf;

// The record is of type To with zero delay, so pos is the destination itself, not an offset.
CTweenMove::CTweenMove(std::string id, platform::GameObject* go, platform::Vector2 pos, float duration, Easing ease,
                       TargetType type)
    : CTweenMove(std::move(id), type, go, {MoveData(pos, duration, TweenType::To, ease, 0.0f)}) {}

CTweenMove::CTweenMove(platform::GameObject* go, platform::Vector2 pos, const Quorvin::RangeData& range, Easing ease,
                       TargetType type)
    : CTweenMove(NameOf(go), type, go, {MoveData(pos, range, TweenType::To, ease)}) {}

CTweenMove::CTweenMove(platform::GameObject* go, platform::Vector2 pos, float duration, Easing ease, TargetType type)
    : CTweenMove(NameOf(go), go, pos, duration, ease, type) {}

CTweenMove::CTweenMove(platform::GameObject* go, std::vector<MoveData> moves, TargetType type)
    : CTweenMove(NameOf(go), type, go, std::move(moves)) {}

CTweenMove::CTweenMove(TargetType type, platform::GameObject* go, MoveData moveData)
    : CTweenMove(NameOf(go), type, go, std::vector<MoveData>{std::move(moveData)}) {}

CTweenMove::CTweenMove(std::string id, TargetType type, platform::GameObject* go, std::vector<MoveData> moveData)
    : CTweenMove(std::move(id), type, go, std::move(moveData), LoopData(0)) {}

CTweenMove::CTweenMove(std::string id, TargetType type, platform::GameObject* go, std::vector<MoveData> moveData,
                       LoopData loop)
    : CTweenBase(std::move(id), type, go, loop), m_data(std::move(moveData)) {}

void CTweenMove::Play() {
    // Values() is read at each Play, so a repeated play chains from wherever the widget is then.
    // The node width 2 matches the x and y returned by the lambda. m_data is left intact, and an
    // edit to it counts from the next Play.
    auto nodes = detail::ChainNodes(m_tween.Values(), 2, m_data, [](const MoveData& d) {
        return std::vector<float>{d.m_pos.x, d.m_pos.y};
    });
    m_tween.Play(std::move(nodes), m_loop);
}

}  // namespace Quorvin::Tween
