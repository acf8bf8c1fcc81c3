/*
 * Builds the fade tween from the component's fields, on the object that TweenObject picks.
 */
#include "tween/TweenFade.h"

#include "platform/FieldTypes.h"
#include "platform/SharedRecordField.h"

namespace Quorvin::Tween {

PF_FIELDS(TweenFade)

void TweenFade::Setup() {
    m_tween =
        std::make_unique<CTweenFade>(m_tweenData.m_id, m_type, TweenObject(), m_fadeData, m_loopData, m_shouldFlipOnStart);
}

}  // namespace Quorvin::Tween
