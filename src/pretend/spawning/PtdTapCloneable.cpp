// Tap-cloning: the core and its target areas.
#include "pretend/spawning/PtdTapCloneable.h"

#include "platform/FieldTypes.h"
#include "platform/GameObject.h"
#include "platform/Sprite.h"
#include "pretend/objects/PtdObject.h"
#include "pretend/spawning/PtdTapCloneableCore.h"
#include "ui/CGestureHandler.h"

namespace Quorvin::Pretend {

PF_FIELDS(PtdTapCloneable)
PF_FIELDS(PtdTapCloneableCore)

void PtdTapCloneable::InitComponent(Core::ISceneStarter& sceneStarter, IGameController& gameController) {
    PtdComponentActive::InitComponent(sceneStarter, gameController);
    m_rectTransform = transform();
    if (PtdObject* owner = Owner()) {
        // The owner's handler has to be set up before Gestures() is asked for it; without an owner
        // or a handler this area gets no taps.
        owner->InitGestureHandler();
        if (UI::CGestureHandler* gestures = owner->Gestures()) {
            gestures->SetTappable();
            gestures->OnTapListeners += UI::OnTap::Bind<&PtdTapCloneable::OnTap>(this);
        }
    }
}

void PtdTapCloneable::InitController(PtdTapCloneableCore* core) { m_controller = core; }

void PtdTapCloneable::OnTap(platform::Vector2 screenPos) {
    if (!IsTappable()) return;
    if (PtdTapCloneableCore* core = m_controller.get()) core->ClonedOnTarget(m_rectTransform.get(), screenPos);
}

void PtdTapCloneableCore::InitComponent(Core::ISceneStarter& sceneStarter, IGameController& gameController) {
    PtdComponentActive::InitComponent(sceneStarter, gameController);
    m_rectTransform = transform();
    m_sprites = CopyStock::LoadSprites(m_spriteFolders, "ptd tap cloneable core " + platform::ToString(this));
    m_items = CopyStock::MakeCopies(m_reference.get(), m_rectTransform.get(), m_maxCount);
    m_released.clear();
    // Each target needs this link, since PtdTapCloneable::OnTap does nothing without a core. Empty
    // slots in the list are skipped.
    for (const auto& target : m_tapCloneable)
        if (target) target->InitController(this);
    m_selectedSprite.reset();
}

// Selection entries are tried before undo entries and the first match ends the search, so an event
// that matches both only selects. A match returns true even when it changes nothing, such as an
// undo with no copy placed.
bool PtdTapCloneableCore::OnReceiveEvent(const BaseSenderEv& ev, EventScope scope) {
    ApplyActivation(ev, scope);
    if (!IsActive()) return false;
    for (const CloneableEv& c : m_cloneEvs) {
        if (!c.Matches(ev, scope, false)) continue;
        auto it = m_sprites.find(ev.m_eventId);
        // An id without a sprite clears the selection, so taps place nothing until a later event
        // selects a known picture. The selected event is sent in either case.
        m_selectedSprite = it == m_sprites.end() ? nullptr : it->second;
        // The size rules are kept with the sprite because the tap that uses them comes later,
        // without the event entry at hand.
        m_selectedMaxSize = c.m_maxSize;
        m_nativeSizeRatio = c.m_nativeSizeRatio;
        BroadcastEvent(BaseSenderEv(m_spriteSelectedEv));
        return true;
    }
    for (const BaseReceiverEv& u : m_undoEvs) {
        if (!u.Matches(ev, scope, false)) continue;
        while (!m_released.empty() && !m_released.back()) m_released.pop_back();
        if (!m_released.empty()) {
            platform::Image* img = m_released.back().get();
            m_released.pop_back();
            img->gameObject()->SetActive(false);
            // The hidden copy goes to the end of the stock, where ClonedOnTarget takes from. With
            // A and then B placed, an undo hides B, and the next tap places B again while A stays.
            m_items.emplace_back(img);
            if (m_hasUndoneEv) BroadcastEvent(BaseSenderEv(m_undoneEv));
        }
        return true;
    }
    return false;
}

void PtdTapCloneableCore::ClonedOnTarget(platform::RectTransform* area, platform::Vector2 pos) {
    while (!m_items.empty() && !m_items.back()) m_items.pop_back();
    // Checked before a copy is taken, so a tap that cannot place anything leaves the stock as it
    // was.
    if (m_items.empty() || !m_selectedSprite || !area) return;
    platform::Image* img = m_items.back().get();
    m_items.pop_back();
    img->sprite = m_selectedSprite;
    CopyStock::SizeCopy(img, m_selectedMaxSize, m_nativeSizeRatio);
    img->gameObject()->SetActive(true);
    img->transform()->SetAsLastSibling();
    img->transform()->SetParent(area, true);
    platform::Vector2 local;
    // The point is local to the area, so it is applied after the copy has become the area's child.
    // If the conversion fails, the copy stays where the reparenting left it.
    if (area->ScreenPointToLocal(pos, local)) img->transform()->SetAnchoredPosition(local);
    m_released.emplace_back(img);
    if (m_hasClonedEv) BroadcastEvent(BaseSenderEv(m_clonedEv));
}

}  // namespace Quorvin::Pretend
