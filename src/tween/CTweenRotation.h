// Turns a widget about the screen axis through a chain of RotationData
// records, in degrees. A node whose running angle is above 180 starts from
// that angle minus 360, so a turn from 350 to 10 goes the short way up
// through 0; a By end is still counted from the unadjusted angle.
#pragma once

#include <string>
#include <vector>

#include "tween/CTweenBase.h"
#include "tween/ITweenTargetData.h"
#include "tween/TweenRecords.h"

namespace Quorvin::Tween {

class CTweenRotation : public CTweenBase<TweenRotationData> {
public:
    // Without an id the tween is named after the object.
    CTweenRotation(TargetType type, platform::GameObject* go, RotationData data);
    CTweenRotation(platform::GameObject* go, float rotation, float duration, Easing ease, TargetType type);
    CTweenRotation(std::string id, TargetType type, platform::GameObject* go, RotationData data);
    CTweenRotation(std::string id, TargetType type, platform::GameObject* go, std::vector<RotationData> data);
    CTweenRotation(std::string id, TargetType type, platform::GameObject* go, std::vector<RotationData> data, LoopData loop);

    void Play() override;

    std::vector<RotationData> m_data;
};

}  // namespace Quorvin::Tween
