#include "coloring/ColoringTypes.h"

#include "coloring/ColorPick.h"
#include "coloring/ColorSelectionData.h"
#include "coloring/ColoringCanvasMoveController.h"
#include "coloring/ColoringCanvasZoomController.h"
#include "coloring/ColoringGameController.h"
#include "coloring/ColoringLevel.h"
#include "coloring/ColoringObject.h"
#include "coloring/ColoringPersister.h"
#include "coloring/ColoringPickerController.h"
#include "coloring/ColoringSceneController.h"
#include "coloring/ColoringUIController.h"
#include "coloring/TexturePickerController.h"
#include "platform/TypeRegistry.h"

namespace Puddlefern::Coloring {

void RegisterColoringTypes(platform::TypeRegistry& r) {
    // Data and persistence
    r.Add<ColoringPersister>();
    // The colouring screen
    r.Add<ColoringGameController>();
    r.Add<ColoringSceneController>();
    r.Add<ColoringLevel>();
    r.Add<ColoringObject>();
    r.Add<ColoringCanvasMoveController>();
    r.Add<ColoringCanvasZoomController>();
    r.Add<ColoringUIController>()
        .Method<ColoringUIController>("Home", &ColoringUIController::Home)
        .Method<ColoringUIController>("Delete", &ColoringUIController::Delete)
        .Method<ColoringUIController>("ToSticker", &ColoringUIController::ToSticker)
        .Method<ColoringUIController>("PressPopupYes", &ColoringUIController::PressPopupYes)
        .Method<ColoringUIController>("PressPopupNo", &ColoringUIController::PressPopupNo)
        .Method<ColoringUIController>("Undo", &ColoringUIController::Undo);
    r.Add<ColorSelectionData>();
    r.Add<ColorPick>();
    r.Add<ColoringPickerController>()
        .Method<ColoringPickerController>("NextPage", &ColoringPickerController::NextPage)
        .Method<ColoringPickerController>("PrevPage", &ColoringPickerController::PrevPage);
    r.Add<TexturePickerController>()
        .Method<TexturePickerController>("SelectTexture", &TexturePickerController::SelectTexture)
        .Method<TexturePickerController>("ShowPanel", &TexturePickerController::ShowPanel);
    // The launch screens add theirs below.
}

}  // namespace Puddlefern::Coloring
