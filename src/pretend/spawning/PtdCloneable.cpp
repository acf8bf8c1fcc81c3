/*
 * Image copies move between two stacks: m_items holds the free ones and m_released the shown ones.
 * A clone event pops a free copy, dresses it and pushes it on the shown stack, and an undo event
 * does the reverse. Clone entries are tried first, and a match there ends the handling, so the
 * undo entries are not looked at.
 */
#include "pretend/spawning/PtdCloneable.h"

#include "platform/FieldTypes.h"
#include "platform/GameObject.h"
#include "platform/Sprite.h"

namespace Quorvin::Pretend {

PF_FIELDS(PtdCloneable)

void PtdCloneable::InitComponent(Core::ISceneStarter& sceneStarter, IGameController& gameController) {
    PtdComponentActive::InitComponent(sceneStarter, gameController);
    m_sprites = CopyStock::LoadSprites(m_spriteFolders, "ptd cloneable " + platform::ToString(this));
    m_items = CopyStock::MakeCopies(m_reference.get(), m_cloneArea.get(), m_maxCount);
    m_released.clear();
}

bool PtdCloneable::OnReceiveEvent(const BaseSenderEv& ev, EventScope scope) {
    // Activation is applied before the active test, so the test sees the state this event leaves
    // behind.
    ApplyActivation(ev, scope);
    if (!IsActive()) return false;
    for (const CloneableEv& c : m_cloneEvs) {
        if (!c.Matches(ev, scope, false)) continue;
        // A copy that is gone (destroyed with its scene object) is skipped.
        while (!m_items.empty() && !m_items.back()) m_items.pop_back();
        // With no free copy the event still counts as handled, but nothing is shown and no cloned
        // event is sent.
        if (m_items.empty()) return true;
        platform::Image* img = m_items.back().get();
        // Taking from the back uses the template last: with three copies the order is 2, 1,
        // template.
        m_items.pop_back();
        auto it = m_sprites.find(ev.m_eventId);
        // The event id doubles as the picture name, and an unknown id clears the picture. This
        // must come before SizeCopy, which reads the native size.
        img->sprite = it == m_sprites.end() ? nullptr : it->second;
        CopyStock::SizeCopy(img, c.m_maxSize, c.m_nativeSizeRatio);
        img->gameObject()->SetActive(true);
        img->transform()->SetAsLastSibling();
        m_released.emplace_back(img);
        if (m_hasClonedEv) BroadcastEvent(BaseSenderEv(m_clonedEv));
        return true;
    }
    for (const BaseReceiverEv& u : m_undoEvs) {
        if (!u.Matches(ev, scope, false)) continue;
        while (!m_released.empty() && !m_released.back()) m_released.pop_back();
        // The loop goes on after each undo, so an event matching two undo entries hides two
        // copies.
        if (m_released.empty()) continue;
        platform::Image* img = m_released.back().get();
        m_released.pop_back();
        img->gameObject()->SetActive(false);
        m_items.emplace_back(img);
        if (m_hasUndoneEv) BroadcastEvent(BaseSenderEv(m_undoneEv));
    }
    return false;
}

}  // namespace Quorvin::Pretend
