// A pretend component that lets the child drag its object. A drag start is
// reported to the scene's mechanics, moves the object under the main root
// (unless it keeps its parent) and on top of its siblings, and marks it
// busy; the finger's movement is followed in the root's units; a drag end
// is reported to the mechanics while the object is still busy, then the
// object is free again. A dropped object stays where it was let go until a
// mechanic takes it.
#pragma once

#include "audio/SfxData.h"
#include "audio/SfxManager.h"
#include "platform/Object.h"
#include "platform/RectTransform.h"
#include "pretend/events/BaseSenderEv.h"
#include "pretend/objects/PtdComponentActive.h"
#include "pretend/touch/ResizeableImage.h"
#include "ui/SwipeEventData.h"

namespace Quorvin::Pretend {

class PtdDraggable : public PtdComponentActive {
    PF_COMPONENT(PtdDraggable)
public:
    template <class V>
    void Fields(V& v) {
        PtdComponentActive::Fields(v);
        v("m_hasBeginEv", m_hasBeginEv);
        v("m_beginEv", m_beginEv);
        v("m_hasEndEv", m_hasEndEv);
        v("m_endEv", m_endEv);
        v("m_beginDragSfx", m_beginDragSfx);
        v("m_endDragSfx", m_endDragSfx);
        v("m_tapArea", m_tapArea);
        v("m_parentRemains", m_parentRemains);
        v("m_siblingRemains", m_siblingRemains);
    }
    bool m_hasBeginEv = false;
    BaseSenderEv m_beginEv;  // sent when a drag starts
    bool m_hasEndEv = false;
    BaseSenderEv m_endEv;  // sent when a drag ends
    Audio::SfxData m_beginDragSfx;
    Audio::SfxData m_endDragSfx;
    ResizeableImage m_tapArea;
    bool m_parentRemains = false;   // stay in the current parent while dragged
    bool m_siblingRemains = false;  // keep the drawing order while dragged

    void InitComponent(Core::ISceneStarter& sceneStarter, IGameController& gameController) override;

    // Active and the object not busy.
    bool CanStartDrag() const;
    bool HasDragged() const { return m_hasDragged; }

    // Gesture callbacks.
    void OnStartSwipe(UI::SwipeEventData ev);
    virtual void OnSwiping(UI::SwipeEventData ev);
    virtual void OnEndSwipe(UI::SwipeEventData ev);

    // Two rectangles taken against the root canvas overlap (touching counts).
    static bool OverlapsOnRoot(const platform::RectTransform* a, const platform::RectTransform* b);

protected:
    void PlaySfx(const Audio::SfxData& sfx);

    bool m_hasDragged = false;
    platform::Ref<platform::RectTransform> m_dragTarget;  // the owner's root transform
    platform::Ref<Audio::SfxManager> m_sfxManager;
};

}  // namespace Quorvin::Pretend
