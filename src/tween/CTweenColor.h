// Blends a widget's colour (r, g, b, a) through a chain of ColorData records.
#pragma once

#include <string>
#include <vector>

#include "tween/CTweenBase.h"
#include "tween/ITweenTargetData.h"
#include "tween/TweenRecords.h"

namespace Quorvin::Tween {

class CTweenColor : public CTweenBase<TweenColorData> {
public:
    // Named after the object.
    CTweenColor(platform::GameObject* go, platform::Color color, float duration, float delay, Easing ease, TargetType type);
    CTweenColor(std::string id, TargetType type, platform::GameObject* go, std::vector<ColorData> data);
    CTweenColor(std::string id, TargetType type, platform::GameObject* go, std::vector<ColorData> data, LoopData loop);

    void Play() override;

    std::vector<ColorData> m_data;
};

}  // namespace Quorvin::Tween
