/*
 * Builds the colour tween from the component's fields, on the object that TweenObject picks.
 */
#include "tween/TweenColor.h"

#include "platform/FieldTypes.h"
#include "platform/SharedRecordField.h"

namespace Quorvin::Tween {

PF_FIELDS(TweenColor)

void TweenColor::Setup() {
    m_tween = std::make_unique<CTweenColor>(m_tweenData.m_id, m_type, TweenObject(), m_colorData, m_loopData);
}

}  // namespace Quorvin::Tween
