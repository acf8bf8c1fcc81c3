/*
 * Hands each UI component class to the registry as a template argument, so a class added to the
 * list needs its include here as well.
 */
#include "ui/UiTypes.h"

#include "platform/TypeRegistry.h"
#include "ui/CScreen.h"
#include "ui/CScreenManager.h"
#include "ui/ScreenNavigator.h"
#include "ui/UIDraggable.h"
#include "ui/UIMask.h"
#include "ui/UIScrollable.h"

namespace Quorvin::UI {

void RegisterUiTypes(platform::TypeRegistry& registry) {
    registry.Add<UIScrollable>();
    registry.Add<UIDraggable>();
    registry.Add<UIMask>();
    registry.Add<CScreenManager>();
    registry.Add<CScreen>();
    registry.Add<ScreenNavigator>();
}

}  // namespace Quorvin::UI
