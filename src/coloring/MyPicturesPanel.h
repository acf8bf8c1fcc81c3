// The grown-ups' side of "My pictures" in the level select: the card that
// shows a waiting file's three detail levels side by side to choose from (or
// why it cannot be used), and the bin that, behind the gate, removes the
// next added picture tapped. A file dropped on the window passes the gate
// before its card shows; one named on the command line does not; the "+"
// tile (where the backend has a file picker) asks the gate, then opens it.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "coloring/PictureImport.h"
#include "platform/Component.h"
#include "platform/GameObject.h"
#include "platform/Image.h"
#include "platform/Object.h"
#include "platform/Text.h"

namespace Puddlefern::Coloring {

class ColoringLevelSelectController;

class MyPicturesPanel : public platform::Component {
    PF_COMPONENT(MyPicturesPanel)
public:
    template <class V>
    void Fields(V& v) {
        v("m_card", m_card);
        v("m_previews", m_previews);
        v("m_message", m_message);
        v("m_removeButton", m_removeButton);
    }

    platform::Ref<platform::GameObject> m_card;              // hidden until a file waits
    std::vector<platform::Ref<platform::Image>> m_previews;  // fewer, some, more lines
    platform::Ref<platform::Text> m_message;
    platform::Ref<platform::GameObject> m_removeButton;  // shown with the "My pictures" group

    // The level select it adds to and removes from.
    void InitPanel(ColoringLevelSelectController& controller);
    // Called each frame by the view: shows the next waiting file.
    void UpdatePanel(float dt);
    // Bound to the previews: adds the picture at that detail level and shows it in its group.
    void Choose(int detail);
    // Bound to the card's close button.
    void Cancel();
    // The "+" tile where there is a file picker: after the gate, the picker opens.
    static constexpr const char* kAddTile = "add";
    void AskAdd();
    // Bound to the bin: after the gate, the next added picture tapped is removed.
    void AskRemove();
    // The view asks before opening a picture; true when the tap was taken here.
    bool TakeTap(const std::string& level);
    void ShowRemoveButton(bool shown);

    bool IsCardShown() const { return m_card && m_card->activeSelf(); }
    bool IsRemoving() const { return m_removing; }

private:
    void Show(const std::string& path);
    void Reload();

    platform::Ref<ColoringLevelSelectController> m_controller;
    ImportPreviews m_pending;
    bool m_hasPending = false;
    bool m_waitingForGate = false;
    bool m_removing = false;
};

}  // namespace Puddlefern::Coloring
