/*
 * Adds the advert component types to the given registry; the network adapters are plain classes
 * and stay out.
 */
#include "ads/AdsTypes.h"

#include "ads/AdInterstitialManager.h"
#include "ads/AdRewardManager.h"
#include "ads/AdSystem.h"
#include "platform/TypeRegistry.h"

namespace Quorvin::Monetization {

void RegisterAdsTypes(platform::TypeRegistry& registry) {
    registry.Add<AdSystem>();
    registry.Add<AdInterstitialManager>();
    registry.Add<AdRewardManager>();
}

}  // namespace Quorvin::Monetization
