// Whoever asked for a rewarded video hears here that the user earned it.
#pragma once

namespace Quorvin::Monetization {

class IRewardAdListener {
public:
    virtual ~IRewardAdListener() = default;
    virtual void OnRewarded() = 0;
};

}  // namespace Quorvin::Monetization
