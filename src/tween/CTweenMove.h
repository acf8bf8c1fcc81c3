// Moves a widget's anchored position through a chain of MoveData records.
#pragma once

#include <string>
#include <vector>

#include "core/RangeData.h"
#include "tween/CTweenBase.h"
#include "tween/ITweenTargetData.h"
#include "tween/TweenRecords.h"

namespace Quorvin::Tween {

class CTweenMove : public CTweenBase<TweenMoveData> {
public:
    // Without an id the tween is named after the object.
    CTweenMove(std::string id, platform::GameObject* go, platform::Vector2 pos, float duration, Easing ease,
               TargetType type);
    CTweenMove(platform::GameObject* go, platform::Vector2 pos, const Quorvin::RangeData& range, Easing ease,
               TargetType type);
    CTweenMove(platform::GameObject* go, platform::Vector2 pos, float duration, Easing ease, TargetType type);
    CTweenMove(platform::GameObject* go, std::vector<MoveData> moves, TargetType type);
    CTweenMove(TargetType type, platform::GameObject* go, MoveData moveData);
    CTweenMove(std::string id, TargetType type, platform::GameObject* go, std::vector<MoveData> moveData);
    CTweenMove(std::string id, TargetType type, platform::GameObject* go, std::vector<MoveData> moveData, LoopData loop);

    void Play() override;

    std::vector<MoveData> m_data;
};

}  // namespace Quorvin::Tween
