// What the advert system drives: one manager per kind of advert, updated
// every frame.
#pragma once

namespace Quorvin::Monetization {

class IAdsManager {
public:
    virtual ~IAdsManager() = default;
    virtual void UpdateAdManager(float dt) = 0;
};

}  // namespace Quorvin::Monetization
