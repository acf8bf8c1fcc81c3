/*
 * Builds a single node from the stored record at each Play and runs it with the loop setting.
 */
#include "tween/CTweenNumber.h"

namespace Quorvin::Tween {

CTweenNumber::CTweenNumber(std::string id, TargetType type, platform::GameObject* go, NumberData data)
    : CTweenNumber(std::move(id), type, go, std::move(data), LoopData(0)) {}

CTweenNumber::CTweenNumber(std::string id, TargetType type, platform::GameObject* go, NumberData data, LoopData loop)
    : CTweenBase(std::move(id), type, go, loop), m_data(std::move(data)) {}

void CTweenNumber::Play() {
    // The type is To, so m_to is the final number itself rather than an amount added to m_from.
    TweenData tween(TweenType::To, m_data.m_easeType, m_data.m_timeData);
    m_tween.Play(TweenLerpData(m_data.m_from, m_data.m_to, std::move(tween)), m_loop);
}

}  // namespace Quorvin::Tween
