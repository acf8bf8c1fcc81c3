// The hub of the colouring screen: sets up the canvas area, the canvas, pan
// and zoom, the pickers (colour, look, tool) and the buttons, ticks them,
// answers the desktop's keys, and carries the screen's shared state (the
// pinch flag, the canvas area's sizes).
#pragma once

#include <memory>
#include <string>

#include "coloring/ColoringCanvasSizeData.h"
#include "coloring/ColoringFill.h"
#include "platform/BackgroundWriter.h"
#include "coloring/ColoringToolPicker.h"
#include "platform/Component.h"
#include "platform/Math.h"
#include "platform/Object.h"
#include "platform/RectTransform.h"

namespace Puddlefern::Coloring {

class ColoringCanvasMoveController;
class ColoringCanvasZoomController;
class ColoringGameController;
class ColoringObject;
class ColoringPersister;
class ColoringPickerController;
class ColoringSaveNotice;
class ColoringUIController;
class TexturePickerController;

class ColoringLevel : public platform::Component {
    PF_COMPONENT(ColoringLevel)
public:
    template <class V>
    void Fields(V& v) {
        v("m_colorPickerController", m_colorPickerController);
        v("m_uiController", m_uiController);
        v("m_texturePickerController", m_texturePickerController);
        v("m_canvasMoveController", m_canvasMoveController);
        v("m_canvasZoomController", m_canvasZoomController);
        v("m_mainCanvas", m_mainCanvas);
        v("m_saveNotice", m_saveNotice);
        v("m_toolPickerController", m_toolPickerController);
    }
    platform::Ref<ColoringPickerController> m_colorPickerController;
    platform::Ref<ColoringUIController> m_uiController;
    platform::Ref<TexturePickerController> m_texturePickerController;
    platform::Ref<ColoringCanvasMoveController> m_canvasMoveController;
    platform::Ref<ColoringCanvasZoomController> m_canvasZoomController;
    platform::Ref<platform::RectTransform> m_mainCanvas;
    platform::Ref<ColoringSaveNotice> m_saveNotice;            // told when the picture cannot be saved
    platform::Ref<ColoringToolPicker> m_toolPickerController;  // may be absent: fill only

    void InitLevel(ColoringGameController* controller);
    void UpdateLevel(float dt);
    void OnPause();
    void ToLevelSelect();
    void ToSticker();
    void Undo();
    void Redo();
    void DeleteTexture();
    platform::Color GetSelectedColor() const;
    TextureType GetSelectedTexture() const;
    ColoringTool GetSelectedTool() const;
    BrushSize GetBrushSize() const;
    // The grown-ups' "stay inside" choice (menu), on unless turned off.
    bool GetStayInside() const;
    ColoringPersister* Persister() const;
    void OnPlaySound(const std::string& sound);
    // A save of the picture failed (the disk is full or read-only): the
    // grown-up is told once per visit.
    void OnSaveFailed(const platform::WriteOutcome& outcome);
    void OnSelectedTexture(int index);
    void IsPinch(bool enable) { m_isPinch = enable; }
    bool GetIsPinch() const { return m_isPinch; }
    ColoringCanvasSizeData* GetMainCanvasSize() const { return m_mainCanvasSize.get(); }
    void OnScale(platform::Vector2 newScale);
    // Pinch debug markers exist only in debug mode, which this app never uses.
    void OnMarkCenter(platform::Vector2, platform::Vector2) {}
    void OnMarkPivot(platform::Vector2) {}

    platform::RectTransform* MainCanvas() const { return m_mainCanvas.get(); }
    ColoringObject* colorObject() const { return m_colorObject.get(); }

private:
    void HandleKeys();

    platform::Ref<ColoringGameController> m_controller;
    platform::Ref<ColoringObject> m_colorObject;
    std::unique_ptr<ColoringCanvasSizeData> m_mainCanvasSize;
    bool m_isPinch = false;
};

}  // namespace Puddlefern::Coloring
