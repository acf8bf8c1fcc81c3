/*
 * Passes the component's move records and settings to a new tween, which then takes the old one's
 * place.
 */
#include "tween/TweenMove.h"

#include "platform/FieldTypes.h"
#include "platform/SharedRecordField.h"

namespace Quorvin::Tween {

PF_FIELDS(TweenMove)

void TweenMove::Setup() {
    m_tween = std::make_unique<CTweenMove>(m_tweenData.m_id, m_type, TweenObject(), m_moveData, m_loopData);
}

}  // namespace Quorvin::Tween
