/*
 * Builds the counting tween from a single number record, where the sibling components pass a list.
 */
#include "tween/TweenNumber.h"

#include "platform/FieldTypes.h"
#include "platform/SharedRecordField.h"

namespace Quorvin::Tween {

PF_FIELDS(TweenNumber)

void TweenNumber::Setup() {
    m_tween = std::make_unique<CTweenNumber>(m_tweenData.m_id, m_type, TweenObject(), m_numData, m_loopData);
}

}  // namespace Quorvin::Tween
