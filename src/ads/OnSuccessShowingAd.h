// The advert layer's "an advert was shown" callback, for code that wants to
// hear of showings; nothing in the layer itself calls one.
#pragma once

#include <functional>

namespace Quorvin::Monetization {

using OnSuccessShowingAd = std::function<void()>;

}  // namespace Quorvin::Monetization
