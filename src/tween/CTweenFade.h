// Fades a widget's alpha through a chain of FadeData records. With flip on
// start, Play first sets the alpha at once to the far side of the last
// record (0 when that record fades to 1 or more, else 1), so the same
// records fade in from nothing or out from full.
#pragma once

#include <string>
#include <vector>

#include "tween/CTweenBase.h"
#include "tween/ITweenTargetData.h"
#include "tween/TweenRecords.h"

namespace Quorvin::Tween {

class CTweenFade : public CTweenBase<TweenFadeData> {
public:
    // Without an id the tween is named after the object.
    CTweenFade(platform::GameObject* go, float alpha, float duration, TargetType type, bool shouldFlipOnStart);
    CTweenFade(platform::GameObject* go, float alpha, float duration, float delay, Easing ease, TargetType type);
    CTweenFade(TargetType type, platform::GameObject* go, FadeData fadeData);
    CTweenFade(std::string id, TargetType type, platform::GameObject* go, std::vector<FadeData> fadeData,
               bool shouldFlipOnStart);
    CTweenFade(TargetType type, platform::GameObject* go, std::vector<FadeData> fadeData, bool shouldFlipOnStart);
    CTweenFade(std::string id, TargetType type, platform::GameObject* go, std::vector<FadeData> fadeData, LoopData loopData,
               bool shouldFlipOnStart);

    void Play() override;

    std::vector<FadeData> m_data;
    bool m_shouldFlipOnStart = false;
};

}  // namespace Quorvin::Tween
