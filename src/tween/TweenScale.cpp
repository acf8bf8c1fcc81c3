/*
 * Setup creates the scale tween for the object that TweenObject gives, using the component's own
 * records and loops.
 */
#include "tween/TweenScale.h"

#include "platform/FieldTypes.h"
#include "platform/SharedRecordField.h"

namespace Quorvin::Tween {

PF_FIELDS(TweenScale)

void TweenScale::Setup() {
    m_tween = std::make_unique<CTweenScale>(m_tweenData.m_id, m_type, TweenObject(), m_scaleData, m_loopData);
}

}  // namespace Quorvin::Tween
