// A network adapter that shows rewarded videos. Order is its priority; the
// listener is told when the user has earned the reward.
#pragma once

#include "ads/IRewardAdListener.h"

namespace Quorvin::Monetization {

class IReward {
public:
    virtual ~IReward() = default;
    virtual int Order() const = 0;
    // True when a video is now being shown.
    virtual bool ShowReward(IRewardAdListener* listener) = 0;
};

}  // namespace Quorvin::Monetization
