/*
 * Wires the parts of the colouring screen together and passes requests between them. InitLevel has
 * to run first: it stores the controller, measures the canvas area and hands this object to the
 * parts, which is how they reach one another. After that UpdateLevel ticks them and reads the
 * keys, while the other methods forward a request to the canvas, a picker or the controller. Parts
 * are tested for null at the moment of use, so a screen without one still runs, with a fallback
 * value where an answer is needed.
 */
#include "coloring/ColoringLevel.h"

#include "coloring/ColoringCanvasMoveController.h"
#include "coloring/ColoringCanvasZoomController.h"
#include "coloring/ColoringGameController.h"
#include "coloring/ColoringObject.h"
#include "coloring/ColoringPersister.h"
#include "coloring/ColoringPickerController.h"
#include "coloring/ColoringSaveNotice.h"
#include "coloring/ColoringUIController.h"
#include "coloring/TexturePickerController.h"
#include "platform/FieldTypes.h"
#include "platform/GameObject.h"
#include "platform/Image.h"
#include "platform/Input.h"
#include "platform/Log.h"

namespace Puddlefern::Coloring {

PF_FIELDS(ColoringLevel)

void ColoringLevel::InitLevel(ColoringGameController* controller) {
    // Stored before the early return below, so leaving the screen, sounds and the persister still
    // work when no canvas area is set.
    m_controller = controller;
    platform::RectTransform* area = m_mainCanvas.get();
    if (!area) {
        platform::Log::Error("ColoringLevel: no canvas area (m_mainCanvas) is set");
        return;
    }
    platform::Vector2 pos = area->anchoredPosition();
    platform::Vector2 size = area->rect().size();
    m_mainCanvasSize = std::make_unique<ColoringCanvasSizeData>(pos.x, pos.y, size.x, size.y, area);

    // Centre the anchors, keep the size, and measure again from there.
    area->SetAnchorMin({0.5f, 0.5f});
    area->SetAnchorMax({0.5f, 0.5f});
    // The size was read before the anchors moved. With both anchors at one point the size delta is
    // the full size, so writing it back keeps the area as large as it was.
    area->SetSizeDelta(size);
    pos = area->anchoredPosition();
    m_mainCanvasSize->Resize(pos.x, pos.y, size.x, size.y);

    // m_mainCanvasSize holds the centred values by now, so a part that calls GetMainCanvasSize
    // during its own set-up gets the final numbers.
    if (auto* move = m_canvasMoveController.get()) move->InitMoveController(this);
    if (auto* zoom = m_canvasZoomController.get()) zoom->InitZoomController(this);

    std::shared_ptr<platform::Sprite> art = controller ? controller->GetGameLevelSprite() : nullptr;
    m_colorObject = area->gameObject()->GetComponentInChildren<ColoringObject>(true);
    // Without a controller the canvas is still set up, with no line art and "0" for both the game
    // and the level.
    if (ColoringObject* canvas = m_colorObject.get())
        canvas->InitObject(this, m_canvasMoveController.get(), art, controller ? controller->GetCurrentGameIndex() : "0",
                           controller ? controller->GetCurrentLevel() : "0");
    else
        platform::Log::Error("ColoringLevel: no ColoringObject below the canvas area");
    if (platform::GameObject* bg = area->gameObject()->FindChild("ContentBG"))
        if (auto* img = bg->GetComponent<platform::Image>()) img->sprite = art;

    // The pickers and buttons come after the canvas, so colorObject() already answers while they
    // are being set up.
    if (auto* p = m_colorPickerController.get()) p->InitColorPicker(this);
    if (auto* t = m_texturePickerController.get()) t->InitTexturePicker(this);
    if (auto* u = m_uiController.get()) u->InitUIController(this);
    if (auto* tools = m_toolPickerController.get()) tools->InitToolPicker(this);
    // The pinch debug markers exist only in debug mode (Constants::IsDebugMode), never on here.
}

// The keys are read last, so an undo or a tool change by key acts after the canvas has had its
// tick for this frame.
void ColoringLevel::UpdateLevel(float dt) {
    if (auto* zoom = m_canvasZoomController.get()) zoom->UpdateZoomController(dt);
    if (auto* p = m_colorPickerController.get()) p->UpdateColorPicker(dt);
    if (auto* t = m_texturePickerController.get()) t->UpdateTexturePicker(dt);
    if (auto* u = m_uiController.get()) u->UpdateUIController(dt);
    if (ColoringObject* canvas = m_colorObject.get()) canvas->UpdateObject(dt);
    if (auto* tools = m_toolPickerController.get()) tools->UpdateToolPicker(dt);
    HandleKeys();
}

void ColoringLevel::HandleKeys() {
    using platform::Input;
    using platform::KeyCode;
    // Undo and redo rely on GetKeyDown matching the modifiers exactly: if Ctrl alone also matched
    // Ctrl+Shift, then Ctrl+Shift+Z would undo and redo in the same frame.
    if (Input::GetKeyDown(KeyCode::Z, platform::kCtrl)) Undo();
    if (Input::GetKeyDown(KeyCode::Z, platform::kCtrl | platform::kShift) || Input::GetKeyDown(KeyCode::Y, platform::kCtrl))
        Redo();
    if (ColoringToolPicker* tools = m_toolPickerController.get()) {
        // kNoMods keeps a chord such as Ctrl+F from changing the tool.
        if (Input::GetKeyDown(KeyCode::F, platform::kNoMods)) tools->SelectTool(static_cast<int>(ColoringTool::Fill));
        if (Input::GetKeyDown(KeyCode::B, platform::kNoMods)) tools->SelectTool(static_cast<int>(ColoringTool::Brush));
        if (Input::GetKeyDown(KeyCode::E, platform::kNoMods)) tools->SelectTool(static_cast<int>(ColoringTool::Eraser));
    }
}

// Each failure is passed on as it comes, with no count kept here; if no notice is set, it is
// dropped.
void ColoringLevel::OnSaveFailed(const platform::WriteOutcome& outcome) {
    if (ColoringSaveNotice* notice = m_saveNotice.get()) notice->Show(outcome);
}

void ColoringLevel::OnPause() {
    if (ColoringObject* canvas = m_colorObject.get()) canvas->OnSaveTexture();
}

void ColoringLevel::ToLevelSelect() {
    // The save is asked for before the scene change, while the canvas is still there to be read.
    // Without a controller the picture is saved and the screen stays open.
    if (ColoringObject* canvas = m_colorObject.get()) canvas->OnSaveTexture();
    if (auto* c = m_controller.get()) c->ChangeScene(c->m_levelSelectName);
}

void ColoringLevel::ToSticker() {
    if (ColoringObject* canvas = m_colorObject.get()) canvas->OnSaveTexture();
    if (auto* c = m_controller.get()) c->ToSticker();
}

void ColoringLevel::Undo() {
    if (ColoringObject* canvas = m_colorObject.get()) canvas->Undo();
}

void ColoringLevel::Redo() {
    if (ColoringObject* canvas = m_colorObject.get()) canvas->Redo();
}

void ColoringLevel::DeleteTexture() {
    if (ColoringObject* canvas = m_colorObject.get()) canvas->OnResetTexture();
}

// White stands in when there is no colour picker, so callers need no test of their own.
platform::Color ColoringLevel::GetSelectedColor() const {
    auto* p = m_colorPickerController.get();
    return p ? p->GetSelectedColor() : platform::Color{1, 1, 1, 1};
}

TextureType ColoringLevel::GetSelectedTexture() const {
    auto* t = m_texturePickerController.get();
    return t ? t->GetSelectedTexture() : TextureType::Solid;
}

ColoringTool ColoringLevel::GetSelectedTool() const {
    auto* tools = m_toolPickerController.get();
    return tools ? tools->GetTool() : ColoringTool::Fill;
}

BrushSize ColoringLevel::GetBrushSize() const {
    auto* tools = m_toolPickerController.get();
    return tools ? tools->GetBrushSize() : BrushSize::Medium;
}

// Without a persister the first test is already true, so the answer is "stay inside" and Drawing()
// is not reached through a null pointer.
bool ColoringLevel::GetStayInside() const {
    const ColoringPersister* persister = Persister();
    return !persister || persister->Drawing().StayInside;
}

// Null when there is no controller or the controller found no persister, so callers have to test
// the result, as GetStayInside does.
ColoringPersister* ColoringLevel::Persister() const {
    auto* c = m_controller.get();
    return c ? c->persister() : nullptr;
}

void ColoringLevel::OnPlaySound(const std::string& sound) {
    if (auto* c = m_controller.get()) c->OnPlaySound(sound);
}

// Carries the index of a chosen look over to the colour picker, unchanged and without a range
// check.
void ColoringLevel::OnSelectedTexture(int index) {
    if (auto* p = m_colorPickerController.get()) p->OnSelectedTexture(index);
}

void ColoringLevel::OnScale(platform::Vector2 newScale) {
    if (auto* move = m_canvasMoveController.get()) move->SetScale(newScale);
}

}  // namespace Puddlefern::Coloring
