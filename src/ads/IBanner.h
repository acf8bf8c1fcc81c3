// Marks banner adapters; banners have no operations of their own here.
// OnSuccessShowingAd is the advert layer's "an advert was shown" callback.
#pragma once

#include <functional>

namespace Quorvin::Monetization {

class IBanner {
public:
    virtual ~IBanner() = default;
};

using OnSuccessShowingAd = std::function<void()>;

}  // namespace Quorvin::Monetization
