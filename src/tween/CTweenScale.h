// Scales a widget's rectangle through a chain of ScaleData records.
#pragma once

#include <string>
#include <vector>

#include "tween/CTweenBase.h"
#include "tween/ITweenTargetData.h"
#include "tween/TweenRecords.h"

namespace Quorvin::Tween {

class CTweenScale : public CTweenBase<TweenScaleData> {
public:
    // Without an id the tween is named after the object.
    CTweenScale(std::string id, platform::GameObject* go, platform::Vector2 scale, float duration, float delay, Easing ease,
                TargetType type);
    CTweenScale(platform::GameObject* go, platform::Vector2 scale, float duration, float delay, Easing ease,
                TargetType type);
    CTweenScale(TargetType type, platform::GameObject* go, ScaleData data);
    CTweenScale(std::string id, TargetType type, platform::GameObject* go, std::vector<ScaleData> data);
    CTweenScale(std::string id, TargetType type, platform::GameObject* go, std::vector<ScaleData> data, LoopData loop);

    void Play() override;

    std::vector<ScaleData> m_data;
};

}  // namespace Quorvin::Tween
