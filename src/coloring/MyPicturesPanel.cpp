/*
 * Runs the card and the bin through which a grown-up adds and removes pictures. UpdatePanel moves
 * arriving files into PictureImport's queue and, when no card or gate question is open, takes one
 * for Show, which makes its previews in m_pending and opens the card. Choose stores one preview
 * and Cancel drops them; m_hasPending tells whether m_pending may be used. Removing is a mode,
 * m_removing, that AskRemove switches on and the next tap given to TakeTap ends. A successful add
 * or removal loads the scene again.
 */
#include "coloring/MyPicturesPanel.h"

#include <chrono>

#include "coloring/ColoringLevelSelectController.h"
#include "coloring/ColoringPersister.h"
#include "coloring/MyPictures.h"
#include "platform/FieldTypes.h"
#include "platform/FileDrop.h"
#include "platform/LinkGate.h"
#include "platform/Log.h"
#include "platform/Runtime.h"
#include "platform/Scene.h"
#include "platform/Sprite.h"

namespace Puddlefern::Coloring {

PF_FIELDS(MyPicturesPanel)

namespace {

// The level-select title of "My pictures".
constexpr int kMyPicturesTitle = 1;

// The gate's card, or straight on when there is no gate.
void AskGrownUp(const std::string& what, std::function<void()> then) {
    // With no gate, `then` runs before AskGrownUp returns, so a caller must set any state that
    // `then` clears before calling.
    if (platform::LinkGate* gate = platform::LinkGate::Current())
        gate->Ask(what, std::move(then));
    else
        then();
}

}  // namespace

void MyPicturesPanel::InitPanel(ColoringLevelSelectController& controller) { m_controller = &controller; }

void MyPicturesPanel::UpdatePanel(float) {
    // Files dropped on the window are a grown-up's only behind the gate.
    // A file chosen in the picker was asked for behind the gate already.
    std::string dropped;
    // Empties the whole drop list on each call. `chosen` is turned round into the queue's `gated`:
    // a picked file goes in as false and reaches Show without a second question.
    for (bool chosen = false; platform::FileDrop::Take(dropped, chosen);) PictureImport::Queue(dropped, !chosen);
    // A gate closed without the answer leaves nothing to wait for once another file comes.
    if (m_waitingForGate && PictureImport::HasQueued()) m_waitingForGate = false;
    // One file at a time: the others stay queued until Choose or Cancel hides the card. The queue
    // belongs to PictureImport, not to this panel, so it outlasts the scene load after an add.
    if (IsCardShown() || m_waitingForGate || !PictureImport::HasQueued()) return;
    std::string path;
    bool gated = false;
    if (!PictureImport::TakeNext(path, gated)) return;
    if (!gated) {
        Show(path);
        return;
    }
    // Set before asking, because without a gate the callback runs at once and clears it; set
    // afterwards it would stay true and hold up the file after this one.
    m_waitingForGate = true;
    // The answer can come after the panel is gone, so the callback holds a Ref and its own copy of
    // the path, and does nothing when the Ref is empty.
    platform::Ref<MyPicturesPanel> self(this);
    AskGrownUp("add a picture", [self, path] {
        if (MyPicturesPanel* panel = self.get()) {
            panel->m_waitingForGate = false;
            panel->Show(path);
        }
    });
}

// Opens the card for success and failure alike: with previews to choose from, or with only the
// reason in the message.
void MyPicturesPanel::Show(const std::string& path) {
    std::string error;
    ColoringPersister* persister = m_controller ? m_controller->Persister() : nullptr;
    m_hasPending = false;
    if (persister && persister->GetMyPictures().IsFull()) {
        error = "My pictures is full: remove a picture first";
    } else {
        const auto start = std::chrono::steady_clock::now();
        // FromFile writes m_pending only when it succeeds, so after a failure m_pending may still
        // hold an earlier file's previews; m_hasPending is what keeps them from being used.
        m_hasPending = PictureImport::FromFile(path, m_pending, error);
        const auto ms = std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now() - start);
        if (m_hasPending)
            platform::Log::Info("my pictures: " + m_pending.source + " made in " + std::to_string(ms.count()) + " ms");
    }
    // Each preview is set or cleared on every showing, so a failed file does not leave the last
    // one's pictures on the card.
    for (std::size_t i = 0; i < m_previews.size(); ++i) {
        platform::Image* image = m_previews[i].get();
        if (!image) continue;
        auto tex = m_hasPending && i < m_pending.levels.size() ? m_pending.levels[i] : nullptr;
        image->sprite =
            tex ? platform::Sprite::Create(
                      tex, platform::Rect{0, 0, static_cast<float>(tex->width()), static_cast<float>(tex->height())},
                      platform::Vector2{0.5f, 0.5f})
                : nullptr;
        image->gameObject()->SetActive(image->sprite != nullptr);
    }
    if (m_message) m_message->SetText(m_hasPending ? "Fewer, some or more lines?" : error);
    if (!m_hasPending) platform::Log::Error("my pictures: " + error);
    if (m_card) m_card->SetActive(true);
}

// `detail` is both the index into the previews and the level stored with the picture, so the
// previews must stay in the order fewer, some, more.
void MyPicturesPanel::Choose(int detail) {
    if (!m_hasPending || detail < 0 || detail >= static_cast<int>(m_pending.levels.size()) ||
        !m_pending.levels[static_cast<std::size_t>(detail)])
        return;
    ColoringPersister* persister = m_controller ? m_controller->Persister() : nullptr;
    if (!persister) return;
    std::string error;
    // A failed add keeps m_pending and the open card, so the grown-up sees the reason and can tap
    // a preview again or close.
    if (!persister->GetMyPictures().Add(*m_pending.levels[static_cast<std::size_t>(detail)], detail, error)) {
        if (m_message) m_message->SetText(error);
        platform::Log::Error("my pictures: " + error);
        return;
    }
    m_hasPending = false;
    m_pending = {};
    if (m_card) m_card->SetActive(false);
    // Set before Reload, so that the level select built again opens on the group that holds the
    // new picture.
    persister->CurrentGroupIndex = kMyPicturesTitle;
    Reload();
}

void MyPicturesPanel::Cancel() {
    m_hasPending = false;
    m_pending = {};
    if (m_card) m_card->SetActive(false);
}

void MyPicturesPanel::AskAdd() {
    // The picker gives no file back here; the choice arrives later through FileDrop::Take in
    // UpdatePanel.
    AskGrownUp("add a picture", [] { platform::FileDrop::OpenPicker(); });
}

void MyPicturesPanel::AskRemove() {
    // A second tap on the bin leaves removing mode without asking the gate, and ShowRemoveButton
    // takes the red tint off.
    if (m_removing) {
        ShowRemoveButton(true);
        m_removing = false;
        return;
    }
    platform::Ref<MyPicturesPanel> self(this);
    AskGrownUp("remove a picture", [self] {
        if (MyPicturesPanel* panel = self.get()) {
            panel->m_removing = true;
            if (panel->m_removeButton)
                if (auto* image = panel->m_removeButton->GetComponent<platform::Image>())
                    image->color = {1, 0.45f, 0.45f, 1};
        }
    });
}

// While removing, any tap is taken, even on a picture that cannot be removed, so that it does not
// open a picture. The mode covers one tap; another removal needs the gate again.
bool MyPicturesPanel::TakeTap(const std::string& level) {
    if (level == kAddTile) {
        m_removing = false;
        AskAdd();
        return true;
    }
    if (!m_removing) return false;
    m_removing = false;
    // Passing the button's present state keeps it shown or hidden as it was; the call is made to
    // reset the tint.
    ShowRemoveButton(m_removeButton && m_removeButton->activeSelf());
    int id = -1;
    ColoringPersister* persister = m_controller ? m_controller->Persister() : nullptr;
    if (persister && MyPictures::ParseLevelText(level, id) && m_controller->RemoveMyPicture(id)) {
        persister->CurrentGroupIndex = kMyPicturesTitle;
        Reload();
    }
    return true;
}

void MyPicturesPanel::ShowRemoveButton(bool shown) {
    if (!m_removeButton) return;
    m_removeButton->SetActive(shown);
    if (auto* image = m_removeButton->GetComponent<platform::Image>()) image->color = {1, 1, 1, 1};
}

void MyPicturesPanel::Reload() {
    // The level select built again, its group showing what changed.
    if (platform::Scene* scene = platform::Runtime::Current().ActiveScene())
        platform::Runtime::Current().LoadScene(scene->name());
}

}  // namespace Puddlefern::Coloring
