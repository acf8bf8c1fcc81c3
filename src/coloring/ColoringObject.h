// The canvas of the colouring screen: an image showing an editable copy of
// the current picture. With the fill tool a tap fills the region under the
// finger with the chosen colour and look and drags pan the canvas area; with
// a brush or the eraser one finger draws (a tap makes a dot) and a second
// finger takes the stroke back for the pinch. Each fill and stroke is
// recorded for undo and redo; the picture is written to its files when asked.
#pragma once

#include <memory>
#include <string>

#include "coloring/ColoringFill.h"
#include "coloring/ColoringSaveTexture.h"
#include "coloring/ColoringStroke.h"
#include "coloring/ColoringUndoController.h"
#include "core/AutosaveTimer.h"
#include "platform/BackgroundWriter.h"
#include "platform/Component.h"
#include "platform/Image.h"
#include "platform/Object.h"
#include "platform/RectTransform.h"
#include "platform/Sprite.h"
#include "platform/Texture2D.h"
#include "ui/CGestureHandler.h"
#include "ui/SwipeEventData.h"

namespace Puddlefern::Coloring {

class ColoringLevel;
class ColoringCanvasMoveController;

class ColoringObject : public platform::Component {
    PF_COMPONENT_NOFIELDS(ColoringObject)
public:
    ~ColoringObject() override;

    void InitObject(ColoringLevel* controller, ColoringCanvasMoveController* gestureController,
                    std::shared_ptr<platform::Sprite> levelSprite, std::string gameIndex, std::string level);
    // Saves the picture in the background once its autosave is due.
    void UpdateObject(float dt);
    // The picture changed (a fill, an undo, a reset, a brush stroke): call it
    // after the texture's pixels have changed. The picture and its thumbnail
    // are then written in the background once the child has paused for about
    // a second (Quorvin::Serialization::AutosaveTimer), and at the latest when
    // the screen is left or the app ends.
    void OnPictureChanged();
    // Writes the picture file and its thumbnail now, when they changed since
    // they were last written (an untouched picture writes nothing); false when
    // the disk refused.
    bool OnSaveTexture();
    // Changes not yet on disk.
    bool HasUnsavedChanges() const { return m_savedChanges != m_changes; }
    // Saving as you go, on from the start; off, only leaving the screen and
    // the end of the run write the picture (the benchmark compares the two).
    void SetAutosave(bool on) { m_autosaveOn = on; }
    // Back to the plain line art; the undo records stay.
    void OnResetTexture();
    void Undo();
    void Redo();
    // Loads the saved picture when there is one of the line art's size.
    bool LoadTexture(const std::string& gameIndex, const std::string& level);
    // A fresh copy of the line art, nearest-pixel sampling, clamped edges.
    void SetOriginalTexture();

    void OnTap(platform::Vector2 pos);
    // The canvas's drags: strokes while a brush is chosen, else the pan's.
    void OnStartSwipe(Quorvin::UI::SwipeEventData ev);
    void OnSwiping(Quorvin::UI::SwipeEventData ev);
    void OnEndSwipe(Quorvin::UI::SwipeEventData ev);

    platform::Texture2D* texture() const { return m_texture.get(); }
    const platform::Sprite* LineArt() const { return m_levelSprite.get(); }
    ColoringUndoController* undoController() const { return m_undoController.get(); }

    // Texture pixels per UI unit of the canvas rectangle.
    static constexpr float m_ratio = 2.0f;
    // The sound of a fill that changed the picture.
    static constexpr const char* m_fillSound = "fill";

private:
    void ShowTexture();
    // Hands the changed picture to the background writer.
    void SaveInBackground();
    void OnSaved(unsigned long long changes, const platform::WriteOutcome& outcome);
    // Screen pixels to texture pixels (fractions kept); false off the canvas.
    bool TexturePoint(platform::Vector2 screen, platform::Vector2& at) const;
    bool BrushChosen() const;
    bool BeginStroke(platform::Vector2 screen);
    void FinishStroke();
    void CancelStroke();

    platform::Ref<ColoringLevel> m_controller;
    platform::Ref<ColoringCanvasMoveController> m_canvasMoveController;
    std::unique_ptr<ColoringFill> m_fillLogic;
    std::unique_ptr<ColoringStroke> m_strokeLogic;
    int m_strokeFinger = -1;  // the finger drawing the open stroke
    std::unique_ptr<ColoringUndoController> m_undoController;
    std::unique_ptr<ColoringSaveTexture> m_textureSaver;
    std::unique_ptr<Quorvin::UI::CGestureHandler> m_tapHandler;
    platform::Ref<platform::Image> m_image;
    platform::Ref<platform::RectTransform> m_rectTransform;
    std::shared_ptr<platform::Texture2D> m_texture;
    std::shared_ptr<platform::Sprite> m_levelSprite;
    std::string m_level;
    std::string m_gameIndex;
    platform::Rect m_spriteRect;  // the pixel rectangle of the sprite shown at start
    bool m_spriteRectKnown = false;
    Quorvin::Serialization::AutosaveTimer m_autosave;
    bool m_autosaveOn = true;
    unsigned long long m_changes = 0;       // changes since the screen opened
    unsigned long long m_savedChanges = 0;  // how many of them are on disk
};

}  // namespace Puddlefern::Coloring
