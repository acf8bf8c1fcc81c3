/*
 * Turns touches on the canvas into changes of one editable texture and gets those changes to disk.
 * Fills and strokes alter m_texture, leave a record with the undo controller and end in
 * OnPictureChanged, which counts the change and starts the autosave's wait. Saving compares two
 * counters, m_changes and m_savedChanges, so a write that finishes late cannot mark newer changes
 * as stored. InitObject has to run first, since it builds the texture and the helpers that the
 * other methods check for.
 */
#include "coloring/ColoringObject.h"

#include <algorithm>
#include <cmath>

#include "coloring/ColoringCanvasMoveController.h"
#include "coloring/ColoringLevel.h"
#include "platform/GameObject.h"
#include "platform/Input.h"
#include "platform/Log.h"

namespace Puddlefern::Coloring {

using platform::Texture2D;
using platform::Vector2;

ColoringObject::~ColoringObject() = default;

void ColoringObject::InitObject(ColoringLevel* controller, ColoringCanvasMoveController* gestureController,
                                std::shared_ptr<platform::Sprite> levelSprite, std::string gameIndex, std::string level) {
    m_controller = controller;
    m_canvasMoveController = gestureController;
    m_levelSprite = std::move(levelSprite);
    m_gameIndex = std::move(gameIndex);
    m_level = std::move(level);
    // Has to exist before LoadTexture below, which reports no saved picture when there is no
    // saver.
    m_textureSaver = std::make_unique<ColoringSaveTexture>();

    m_tapHandler = std::make_unique<Quorvin::UI::CGestureHandler>(gameObject());
    m_tapHandler->SetTappable();
    m_tapHandler->OnTapListeners = Quorvin::UI::OnTap::Bind<&ColoringObject::OnTap>(this);
    m_tapHandler->SetDraggable();
    // Drags pass through the canvas: to the pan as before with the fill
    // tool, to the brush otherwise.
    m_tapHandler->OnStartSwipeListeners += Quorvin::UI::OnStartSwipe::Bind<&ColoringObject::OnStartSwipe>(this);
    m_tapHandler->OnSwipingListeners += Quorvin::UI::OnSwiping::Bind<&ColoringObject::OnSwiping>(this);
    m_tapHandler->OnEndSwipeListeners += Quorvin::UI::OnEndSwipe::Bind<&ColoringObject::OnEndSwipe>(this);

    m_image = gameObject()->GetComponent<platform::Image>();
    m_rectTransform = transform();
    // Read before ShowTexture puts a new sprite on the image, after which the rectangle set in the
    // scene could no longer be asked for.
    if (m_image && m_image->sprite && m_image->sprite->texture()) {
        m_spriteRect = m_image->sprite->rect();
        m_spriteRectKnown = true;
    }
    // SetOriginalTexture sets m_texture on every path, so from here on the canvas has a texture
    // whatever became of the saved file.
    if (!LoadTexture(m_gameIndex, m_level)) SetOriginalTexture();
    ShowTexture();
    m_fillLogic = std::make_unique<ColoringFill>();
    m_strokeLogic = std::make_unique<ColoringStroke>();
    if (m_levelSprite) m_strokeLogic->SetLineArt(m_levelSprite->texture());
    m_undoController = std::make_unique<ColoringUndoController>(this);
}

// Needed whenever m_texture points to a new object, as after a load or a reset: the image would
// otherwise go on showing the old one. Edits within the same texture need only Apply.
void ColoringObject::ShowTexture() {
    if (!m_image || !m_texture) return;
    // The editor's sprite fixes the rectangle; it covers the whole picture.
    platform::Rect r = m_spriteRectKnown ? m_spriteRect
                                         : platform::Rect{0, 0, static_cast<float>(m_texture->width()),
                                                          static_cast<float>(m_texture->height())};
    m_image->sprite = platform::Sprite::Create(m_texture, r, {0, 0});
}

void ColoringObject::UpdateObject(float dt) {
    // Not while a pan, a pinch or a stroke is under way (in the browser the save takes a frame of its own).
    if (platform::Input::touchCount() > 0) m_autosave.Busy();
    m_autosave.Update(dt);
    // With m_autosaveOn false the changes are still counted, so OnSaveTexture finds them and
    // writes them later.
    if (m_autosave.Due() && m_autosaveOn) SaveInBackground();
}

void ColoringObject::OnPictureChanged() {
    ++m_changes;
    m_autosave.MarkChanged();
}

void ColoringObject::SaveInBackground() {
    // Cleared ahead of the early return, so a due timer with nothing to write does not ask again
    // on each frame.
    m_autosave.Clear();
    if (!m_texture || !m_textureSaver || !HasUnsavedChanges()) return;
    platform::Ref<ColoringObject> self(this);
    // The count that belongs to the pixels handed over now. If it is 5 and two more fills follow
    // before the write ends, m_changes is 7, OnSaved stores 5, and HasUnsavedChanges rightly stays
    // true.
    const unsigned long long changes = m_changes;
    m_textureSaver->SaveTextureInBackground(*m_texture, m_gameIndex, m_level,
                                            [self, changes](const platform::WriteOutcome& outcome) {
                                                if (ColoringObject* canvas = self.get()) canvas->OnSaved(changes, outcome);
                                            });
}

void ColoringObject::OnSaved(unsigned long long changes, const platform::WriteOutcome& outcome) {
    if (outcome.ok) {
        // The maximum keeps the figure from going back: an outcome for 5 that arrives after the
        // one for 7 leaves it at 7.
        m_savedChanges = std::max(m_savedChanges, changes);
        return;
    }
    // The files on disk stay as they were; the next change tries again.
    if (ColoringLevel* level = m_controller.get()) level->OnSaveFailed(outcome);
}

bool ColoringObject::OnSaveTexture() {
    if (!m_texture || !m_textureSaver) return false;
    if (!HasUnsavedChanges()) return true;
    SaveInBackground();
    // The result below depends on OnSaved having run by then. Comparing the counters without the
    // flush would report a write still under way as a failed one.
    platform::BackgroundWriter::Current().Flush();
    return !HasUnsavedChanges();
}

void ColoringObject::OnResetTexture() {
    // Dropped while m_texture is still the object the stroke was drawn on; after the swap the
    // cancel would work on the fresh copy.
    CancelStroke();
    SetOriginalTexture();
    ShowTexture();
    // What redo would bring back belonged to the picture before.
    if (m_undoController) m_undoController->ClearRedo();
    OnPictureChanged();
}

void ColoringObject::Undo() {
    // An open stroke is closed and recorded first, so undo takes back that stroke and not the step
    // before it. Later moves of the same finger then draw nothing.
    FinishStroke();
    if (!m_undoController || !m_fillLogic || !m_texture || m_undoController->records().empty()) return;
    // A fill or a stroke taken back: the picture changed.
    m_undoController->Undo(*m_fillLogic, *m_texture);
    OnPictureChanged();
}

void ColoringObject::Redo() {
    FinishStroke();
    if (!m_undoController || !m_fillLogic || !m_texture || !m_undoController->CanRedo()) return;
    m_undoController->Redo(*m_fillLogic, *m_texture);
    OnPictureChanged();
}

// m_texture is replaced only once the checks have passed, so a false result leaves the current
// picture as it was and the caller can fall back.
bool ColoringObject::LoadTexture(const std::string& gameIndex, const std::string& level) {
    if (!m_textureSaver || !m_textureSaver->IsExist(gameIndex, level, "texture")) return false;
    std::shared_ptr<Texture2D> loaded = m_textureSaver->LoadTexture(gameIndex, level, "texture");
    if (!loaded) return false;  // logged by the loader; the line art is used instead
    // A picture of another size than its line art would mis-map every tap.
    const Texture2D* art = m_levelSprite ? m_levelSprite->texture().get() : nullptr;
    if (art && (loaded->width() != art->width() || loaded->height() != art->height())) {
        platform::Log::Error("saved picture texture" + gameIndex + "_" + level + ".png is " +
                             std::to_string(loaded->width()) + "x" + std::to_string(loaded->height()) +
                             ", not the line art's size; using the line art");
        return false;
    }
    m_texture = std::move(loaded);
    m_texture->Apply();
    return true;
}

void ColoringObject::SetOriginalTexture() {
    const Texture2D* art = m_levelSprite ? m_levelSprite->texture().get() : nullptr;
    if (!art) {
        platform::Log::Error("the colouring canvas has no line art");
        // Keeps m_texture from being null, which the other methods take as a canvas that is not
        // ready.
        m_texture = std::make_shared<Texture2D>(2, 2);
        return;
    }
    auto t = std::make_shared<Texture2D>(art->width(), art->height(), platform::TextureFormat::RGBA32);
    t->filterMode = platform::FilterMode::Point;
    t->wrapMode = platform::TextureWrapMode::Clamp;
    // Copied because fills and strokes write into m_texture: painting on the line art itself would
    // leave a reset nothing plain to return to.
    ColoringSaveTexture::CopyTexture(*art, *t);
    t->Apply();
    m_texture = std::move(t);
}

void ColoringObject::OnTap(Vector2 pos) {
    ColoringLevel* level = m_controller.get();
    if (!level || !m_texture || !m_rectTransform || !m_fillLogic) return;
    if (level->GetIsPinch()) return;
    if (BrushChosen()) {  // a dot
        // The dot begins and ends within this call and m_strokeFinger stays -1, so no swipe can
        // extend it. A tap made while another finger is drawing is ignored.
        if (m_strokeFinger < 0 && BeginStroke(pos)) FinishStroke();
        return;
    }
    platform::Color color = level->GetSelectedColor();
    TextureType look = level->GetSelectedTexture();
    Vector2 local;
    if (!m_rectTransform->ScreenPointToLocal(pos, local)) return;
    platform::Rect r = m_rectTransform->rect();
    // The local point is measured from the rectangle's centre, so half the size moves the origin
    // to a corner before scaling. With a width of 512, a local x of -100 gives (-100 + 256) * 2 =
    // 312.
    const int px = static_cast<int>((local.x + r.width * 0.5f) * m_ratio);
    const int py = static_cast<int>((local.y + r.height * 0.5f) * m_ratio);
    // Read before Fill overwrites it, because the undo step needs the old colour. Nearly
    // transparent pixels are left unfilled.
    platform::Color prev = m_texture->GetPixel(px, py);
    if (prev.a < 0.1f) return;
    m_fillLogic->Fill(*m_texture, px, py, color, look);
    m_undoController->AddStep(px, py, prev, color, look);
    m_texture->Apply();
    // A fill the child can see is heard (and saved) too; a tap that changed nothing is quiet.
    if (!m_fillLogic->LastFillChanged()) return;
    level->OnPlaySound(m_fillSound);
    OnPictureChanged();
}

// The eraser counts as a brush here. Without a level the answer is false, so drags go to the pan.
bool ColoringObject::BrushChosen() const {
    ColoringLevel* level = m_controller.get();
    return level && level->GetSelectedTool() != ColoringTool::Fill;
}

bool ColoringObject::TexturePoint(Vector2 screen, Vector2& at) const {
    Vector2 local;
    if (!m_rectTransform || !m_rectTransform->ScreenPointToLocal(screen, local)) return false;
    platform::Rect r = m_rectTransform->rect();
    at = {(local.x + r.width * 0.5f) * m_ratio, (local.y + r.height * 0.5f) * m_ratio};
    // Positions that are infinite or not a number are refused here, before the stroke code can
    // compute with them.
    return std::isfinite(at.x) && std::isfinite(at.y);
}

bool ColoringObject::BeginStroke(Vector2 screen) {
    ColoringLevel* level = m_controller.get();
    Vector2 at;
    if (!level || !m_texture || !m_strokeLogic || !TexturePoint(screen, at)) return false;
    // Gathered once per stroke: MoveTo is given only positions, so a colour or size picked
    // meanwhile is read for the next stroke.
    ColoringStroke::Brush brush;
    brush.color = level->GetSelectedColor();
    brush.look = level->GetSelectedTexture();
    brush.eraser = level->GetSelectedTool() == ColoringTool::Eraser;
    brush.diameter = ColoringStroke::Diameter(level->GetBrushSize(), std::max(m_texture->width(), m_texture->height()));
    brush.stayInside = level->GetStayInside();
    if (!m_strokeLogic->Begin(*m_texture, at, brush)) return false;
    m_texture->Apply();
    return true;
}

void ColoringObject::FinishStroke() {
    // Released ahead of the early returns, so a finger is never left holding a stroke that is
    // already closed.
    m_strokeFinger = -1;
    if (!m_strokeLogic || !m_strokeLogic->Active() || !m_texture) return;
    std::shared_ptr<const StrokeRecord> record = m_strokeLogic->End(*m_texture);
    if (!record) return;  // it changed nothing
    if (m_undoController) m_undoController->AddStroke(std::move(record));
    OnPictureChanged();
}

// Adds no undo record and does not call OnPictureChanged, since the stroke is taken back and
// leaves nothing to undo or to save.
void ColoringObject::CancelStroke() {
    m_strokeFinger = -1;
    if (!m_strokeLogic || !m_strokeLogic->Active() || !m_texture) return;
    m_strokeLogic->Cancel(*m_texture);
    m_texture->Apply();
}

void ColoringObject::OnStartSwipe(Quorvin::UI::SwipeEventData ev) {
    if (m_strokeFinger >= 0) return;  // a second finger: the pinch takes the stroke back
    if (!BrushChosen()) {
        if (auto* move = m_canvasMoveController.get()) move->OnStartSwipe(ev);
        return;
    }
    ColoringLevel* level = m_controller.get();
    if (!level || level->GetIsPinch()) return;
    // From where the finger went down: the swipe begins past the drag threshold.
    if (!BeginStroke(ev.Press)) return;
    // Set before the event is passed on, because OnSwiping draws only for the finger stored here.
    // That call then draws the stretch from the press point to the present position.
    m_strokeFinger = ev.PointerId;
    OnSwiping(ev);
}

void ColoringObject::OnSwiping(Quorvin::UI::SwipeEventData ev) {
    if (m_strokeFinger >= 0) {
        if (ev.PointerId != m_strokeFinger) return;
        ColoringLevel* level = m_controller.get();
        Vector2 at;
        if (!level || level->GetIsPinch()) {
            // The finger is -1 afterwards, so with a brush still chosen the rest of this drag
            // neither draws nor pans.
            CancelStroke();
        } else if (m_texture && m_strokeLogic && TexturePoint(ev.Pos, at)) {
            m_strokeLogic->MoveTo(*m_texture, at);
            m_texture->Apply();
        }
        return;
    }
    if (!BrushChosen())
        if (auto* move = m_canvasMoveController.get()) move->OnSwiping(ev);
}

void ColoringObject::OnEndSwipe(Quorvin::UI::SwipeEventData ev) {
    if (m_strokeFinger >= 0) {
        // Another finger lifting must not end the stroke; only the one that began it does.
        if (ev.PointerId != m_strokeFinger) return;
        ColoringLevel* level = m_controller.get();
        if (!level || level->GetIsPinch()) {
            CancelStroke();
            return;
        }
        // Draws up to the point of release before closing, otherwise the stroke would stop at the
        // last move reported.
        OnSwiping(ev);
        FinishStroke();
        return;
    }
    if (!BrushChosen())
        if (auto* move = m_canvasMoveController.get()) move->OnEndSwipe(ev);
}

}  // namespace Puddlefern::Coloring
