/*
 * Makes the rotation tween from the current fields; the previous tween is destroyed once its
 * replacement exists.
 */
#include "tween/TweenRotation.h"

#include "platform/FieldTypes.h"
#include "platform/SharedRecordField.h"

namespace Quorvin::Tween {

PF_FIELDS(TweenRotation)

void TweenRotation::Setup() {
    m_tween = std::make_unique<CTweenRotation>(m_tweenData.m_id, m_type, TweenObject(), m_rotationData, m_loopData);
}

}  // namespace Quorvin::Tween
