/*
 * Fills a type registry with the components that scenes and templates name, and with the methods
 * their buttons call. Each Add makes one type known, and the Method calls chained to it tie a text
 * name to a member function of that type. RegisterColoringTypes covers the game's own components;
 * RegisterGameTypes adds the platform and framework modules and then calls it, so a caller needs
 * only one of the two. The long include list is needed because taking a member function's address
 * requires the full class, not a forward declaration.
 */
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
#include "coloring/ColoringToolPicker.h"
#include "coloring/TexturePickerController.h"
#include "coloring/ColoringLevelGroupData.h"
#include "coloring/ColoringLevelSelectController.h"
#include "coloring/ColoringLevelSelectGroups.h"
#include "coloring/ColoringLevelSelectPages.h"
#include "coloring/ColoringLevelSelectThumbnail.h"
#include "coloring/ColoringMenu.h"
#include "coloring/ColoringSystem.h"
#include "coloring/GroupConfPopUp.h"
#include "coloring/MyPicturesPanel.h"
#include "coloring/GroupThumb.h"
#include "coloring/GroupThumbController.h"
#include "coloring/GroupTitle.h"
#include "coloring/GroupTitleController.h"
#include "coloring/ScrollController.h"
#include "coloring/Confetti.h"
#include "coloring/ConfettiController.h"
#include "coloring/PtdDoneLevelCheck.h"
#include "coloring/PtdRecordLevelSelect.h"
#include "coloring/PtdTextureReader.h"
#include "coloring/StickerBoard.h"
#include "coloring/ColoringCompletion.h"
#include "coloring/ColoringSaveNotice.h"
#include "coloring/HintHand.h"
#include "ads/AdsTypes.h"
#include "audio/AudioTypes.h"
#include "crosspromo/CrossPromoTypes.h"
#include "core/CoreTypes.h"
#include "platform/PlatformTypes.h"
#include "platform/TypeRegistry.h"
#include "pretend/PretendTypes.h"
#include "prompts/PromptTypes.h"
#include "tween/TweenTypes.h"
#include "ui/UiTypes.h"

namespace Puddlefern::Coloring {

// A new component that scene data names needs its header above and an Add line here. The quoted
// method names are what scene data refers to: a C++ method can be renamed freely as long as its
// string stays, but changing the string breaks the scenes that use it. A bound method also has to
// be public, because its address is taken from outside the class.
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
    // These names are separate from the button object names that ColoringUIController::Act
    // compares. The "PressPopupYes" binding, for example, presses m_yesPopup, and the action then
    // follows from that object being called "ResetYes". ShowPopUp, Blackout and UndoColor are
    // public too but are not bound here.
    r.Add<ColoringUIController>()
        .Method<ColoringUIController>("Home", &ColoringUIController::Home)
        .Method<ColoringUIController>("Delete", &ColoringUIController::Delete)
        .Method<ColoringUIController>("ToSticker", &ColoringUIController::ToSticker)
        .Method<ColoringUIController>("PressPopupYes", &ColoringUIController::PressPopupYes)
        .Method<ColoringUIController>("PressPopupNo", &ColoringUIController::PressPopupNo)
        .Method<ColoringUIController>("Undo", &ColoringUIController::Undo)
        .Method<ColoringUIController>("Redo", &ColoringUIController::Redo);
    // Types added without a Method chain can be named by scene data, but offer it no call by name
    // through this function.
    r.Add<ColorSelectionData>();
    r.Add<ColorPick>();
    r.Add<ColoringPickerController>()
        .Method<ColoringPickerController>("NextPage", &ColoringPickerController::NextPage)
        .Method<ColoringPickerController>("PrevPage", &ColoringPickerController::PrevPage);
    r.Add<TexturePickerController>()
        .Method<TexturePickerController>("SelectTexture", &TexturePickerController::SelectTexture)
        .Method<TexturePickerController>("ShowPanel", &TexturePickerController::ShowPanel);
    // SelectTool takes the tool number from the binding: 0 fill, 1 brush, 2 eraser. Other numbers
    // are ignored by the method itself, so a wrong number in scene data leaves the tool as it was.
    r.Add<ColoringToolPicker>()
        .Method<ColoringToolPicker>("SelectTool", &ColoringToolPicker::SelectTool)
        .Method<ColoringToolPicker>("NextSize", &ColoringToolPicker::NextSize);
    // The launch screens add theirs below.
    r.Add<ColoringSystem>();
    r.Add<ColoringMenu>()
        .Method<ColoringMenu>("ToGame", &ColoringMenu::ToGame)
        .Method<ColoringMenu>("OnMoreGames1", &ColoringMenu::OnMoreGames1)
        .Method<ColoringMenu>("ToggleSound", &ColoringMenu::ToggleSound)
        .Method<ColoringMenu>("ToggleBGM", &ColoringMenu::ToggleBGM)
        .Method<ColoringMenu>("ToggleStayInside", &ColoringMenu::ToggleStayInside);
    r.Add<ColoringLevelSelectController>();
    // NextPage and PrevPage are bound for ColoringPickerController as well. Each chain belongs to
    // the type its Add names, so the two pairs lead to different methods.
    r.Add<ColoringLevelSelectPages>()
        .Method<ColoringLevelSelectPages>("NextPage", &ColoringLevelSelectPages::NextPage)
        .Method<ColoringLevelSelectPages>("PrevPage", &ColoringLevelSelectPages::PrevPage)
        .Method<ColoringLevelSelectPages>("Home", &ColoringLevelSelectPages::Home);
    r.Add<ColoringLevelSelectThumbnail>();
    r.Add<ColoringLevelGroupData>();
    r.Add<ColoringLevelSelectGroups>()
        .Method<ColoringLevelSelectGroups>("ToOpenConfPopup", &ColoringLevelSelectGroups::ToOpenConfPopup)
        .Method<ColoringLevelSelectGroups>("ToMenu", &ColoringLevelSelectGroups::ToMenu)
        .Method<ColoringLevelSelectGroups>("PlaySound", &ColoringLevelSelectGroups::PlaySound);
    r.Add<GroupTitleController>();
    r.Add<GroupTitle>();
    r.Add<GroupThumbController>();
    r.Add<GroupThumb>();
    r.Add<GroupConfPopUp>()
        .Method<GroupConfPopUp>("SetActive", &GroupConfPopUp::SetActive)
        .Method<GroupConfPopUp>("ToMenu", &GroupConfPopUp::ToMenu);
    r.Add<ScrollController>();
    r.Add<MyPicturesPanel>()
        .Method<MyPicturesPanel>("Choose", &MyPicturesPanel::Choose)
        .Method<MyPicturesPanel>("Cancel", &MyPicturesPanel::Cancel)
        .Method<MyPicturesPanel>("AskRemove", &MyPicturesPanel::AskRemove);
    // The play scene's own pretend components.
    r.Add<ConfettiController>();
    r.Add<Confetti>();
    r.Add<PtdDoneLevelCheck>();
    r.Add<PtdRecordLevelSelect>();
    r.Add<PtdTextureReader>();
    r.Add<StickerBoard>();
    r.Add<ColoringCompletion>();
    r.Add<ColoringSaveNotice>();
    r.Add<HintHand>();
}

// Runs from the platform through the framework modules to the game. A new module needs its own
// register call in this list, or its types stay unknown to the scenes.
void RegisterGameTypes(platform::TypeRegistry& r) {
    platform::RegisterPlatformTypes(r);
    Quorvin::Core::RegisterCoreTypes(r);
    Quorvin::Tween::RegisterTweenTypes(r);
    Quorvin::UI::RegisterUiTypes(r);
    Quorvin::Audio::RegisterAudioTypes(r);
    Quorvin::Monetization::RegisterAdsTypes(r);
    Quorvin::Pretend::RegisterPretendTypes(r);
    CrossPromo::RegisterCrossPromoTypes(r);
    Prompts::RegisterPromptTypes(r);
    RegisterColoringTypes(r);
}

}  // namespace Puddlefern::Coloring
