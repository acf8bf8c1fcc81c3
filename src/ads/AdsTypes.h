// Registers the advert layer's scene components (the advert system and its
// two managers) with a type registry.
#pragma once

namespace platform {
class TypeRegistry;
}

namespace Quorvin::Monetization {

void RegisterAdsTypes(platform::TypeRegistry& registry);

}  // namespace Quorvin::Monetization
