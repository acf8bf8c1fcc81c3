/*
 * Adds the cross-promotion components to the registry passed in; no state is kept here. Some
 * entries also carry a method bound by name, and the two derived icons name CrossPromoIcon as
 * their base.
 */
#include "crosspromo/CrossPromoTypes.h"

#include "crosspromo/BannerIcon.h"
#include "crosspromo/CrossPromoBanner.h"
#include "crosspromo/CrossPromoIcon.h"
#include "crosspromo/CrossPromoManager.h"
#include "crosspromo/CrossPromoPersister.h"
#include "crosspromo/CrossPromoPopup.h"
#include "platform/TypeRegistry.h"

namespace CrossPromo {

void RegisterCrossPromoTypes(platform::TypeRegistry& registry) {
    using Press = void (CrossPromoIcon::*)();
    registry.Add<CrossPromoPersister>();
    registry.Add<CrossPromoManager>();
    // The cast fixes the bound member as the OnPress that takes no arguments, whatever overloads
    // exist.
    registry.Add<CrossPromoIcon>().Method<CrossPromoIcon>("OnPress", static_cast<Press>(&CrossPromoIcon::OnPress));
    registry.Add<BannerIcon>().Base(CrossPromoIcon::kTypeName);
    registry.Add<PopupIcon>().Base(CrossPromoIcon::kTypeName);
    registry.Add<CrossPromoBanner>();
    registry.Add<CrossPromoPopup>().Method<CrossPromoPopup>("OnClose", &CrossPromoPopup::OnClose);
}

}  // namespace CrossPromo
