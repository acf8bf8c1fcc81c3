// A network adapter that shows full-screen interstitials. Order is its
// priority: the lowest is tried first.
#pragma once

namespace Quorvin::Monetization {

class IInterstitial {
public:
    virtual ~IInterstitial() = default;
    virtual int Order() const = 0;
    // True when an advert is now being shown.
    virtual bool ShowInterstitial() = 0;
};

}  // namespace Quorvin::Monetization
