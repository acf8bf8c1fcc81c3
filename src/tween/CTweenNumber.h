// Counts a number from m_from to m_to (a text shows it as a whole number).
// The start is the record's, never read from the target.
#pragma once

#include <string>

#include "tween/CTweenBase.h"
#include "tween/ITweenTargetData.h"
#include "tween/TweenRecords.h"

namespace Quorvin::Tween {

class CTweenNumber : public CTweenBase<TweenNumberData> {
public:
    CTweenNumber(std::string id, TargetType type, platform::GameObject* go, NumberData data);
    CTweenNumber(std::string id, TargetType type, platform::GameObject* go, NumberData data, LoopData loop);

    void Play() override;

    NumberData m_data;
};

}  // namespace Quorvin::Tween
