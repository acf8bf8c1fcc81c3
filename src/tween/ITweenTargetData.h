// The value buffer that travels between a tween and its target: the values
// in the element order of their kind, and the index of the node the chain
// is running. The subclasses only name the kind a target animates.
#pragma once

#include <vector>

namespace Quorvin::Tween {

class ITweenTargetData {
public:
    virtual ~ITweenTargetData() = default;

    std::vector<float> TargetData;
    int CurIdx = 0;

protected:
    ITweenTargetData() = default;
    ITweenTargetData(const ITweenTargetData&) = default;
    ITweenTargetData& operator=(const ITweenTargetData&) = default;
};

struct TweenMoveData final : ITweenTargetData {};      // x, y of the anchored position
struct TweenRotationData final : ITweenTargetData {};  // angle in degrees
struct TweenScaleData final : ITweenTargetData {};     // x, y scale
struct TweenFadeData final : ITweenTargetData {};      // alpha
struct TweenColorData final : ITweenTargetData {};     // r, g, b, a
struct TweenNumberData final : ITweenTargetData {};    // the number
struct TweenAnimData final : ITweenTargetData {};      // sprite frames: only CurIdx matters

}  // namespace Quorvin::Tween
