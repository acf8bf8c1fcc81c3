/*
 * Each item moves between pooled and released, tracked by its own flag and mirrored as a saved
 * pair in the owner's data. InitComponent records where the items belong, events release the first
 * free one, and UpdateComponent polls for released objects marked destroyed and puts them back.
 * OnLoaded replays the saved pairs to restore the flags.
 */
#include "pretend/spawning/PtdPoolable.h"

#include "core/StringExt.h"
#include "platform/FieldTypes.h"
#include "platform/GameObject.h"
#include "pretend/objects/SaveKeys.h"

namespace Quorvin::Pretend {

PF_FIELDS(PtdPoolable)

platform::RectTransform* PoolItemData::Rect() const {
    PtdObject* obj = m_item.get();
    if (!obj) return nullptr;
    platform::RectTransform* rt = obj->RootTransform();
    // Prefers the object's root transform and falls back to its own, so saving and restoring act
    // on the same choice.
    return rt ? rt : obj->transform();
}

void PoolItemData::InitPoolItem() {
    platform::RectTransform* rt = Rect();
    if (!rt) return;
    m_originPos = rt->anchoredPosition();
    m_originRotation = rt->localEulerAngles().z;
    m_originTrasformParent = rt->parent();
    m_originParent = m_item->Parent();
}

void PoolItemData::Release() {
    if (PtdObject* obj = m_item.get()) obj->gameObject()->SetActive(true);
    m_isReleased = true;
}

void PoolItemData::Retain(bool showOnStart) {
    PtdObject* obj = m_item.get();
    platform::RectTransform* rt = Rect();
    if (obj && rt) {
        // Parent first, because the anchored position set next is relative to it. Keeping the
        // screen place can alter the local values, so position, turn and scale are all set
        // afterwards.
        if (platform::RectTransform* parent = m_originTrasformParent.get()) rt->SetParent(parent, true);
        rt->SetAnchoredPosition(m_originPos);
        rt->SetLocalRotationZ(m_originRotation);
        rt->SetLocalScale({1, 1, 1});
        obj->SetParent(m_originParent.get());
        obj->gameObject()->SetActive(showOnStart);
    }
    // The flag is cleared even when the object has gone.
    m_isReleased = false;
}

void PtdPoolable::InitComponent(Core::ISceneStarter& sceneStarter, IGameController& gameController) {
    PtdComponentActive::InitComponent(sceneStarter, gameController);
    for (PoolItemData& item : m_items) {
        item.InitPoolItem();
        if (PtdObject* obj = item.m_item.get()) obj->gameObject()->SetActive(m_showOnStart);
    }
}

bool PtdPoolable::OnReceiveEvent(const BaseSenderEv& ev, EventScope scope) {
    return Receive(ev, scope, m_poolEvs, [&](const PoolableEv&) { ReleaseItem(); });
}

void PtdPoolable::ReleaseItem() {
    // The search starts from the front each time: with A and B out and A returned, the next
    // request releases A again, before C.
    for (PoolItemData& item : m_items) {
        if (item.IsReleased() || !item.m_item) continue;
        item.Release();
        const std::string id = item.m_item->ObjectId();
        const BaseSenderEv ev = item.m_onReleaseEv;
        if (PtdObject* owner = Owner()) {
            KVData* pair = nullptr;
            const std::string key = OwnKey(SaveKeys::PoolableRelease);
            // The pair is added only if absent, so a repeated release does not save the same id
            // twice.
            if (!owner->ObjectData().TryGetPairWithValue(key, id, pair)) owner->ObjectData().AddPairWithValue(key, id);
        }
        // Sent last, when the flag and the saved pair are set, so a listener that asks for another
        // item gets the next one.
        BroadcastEvent(ev);
        return;
    }
    // Every item is out (or there are none): the pool has run out.
    if (m_hasRunOutEv) BroadcastEvent(BaseSenderEv(m_runOutEv));
}

void PtdPoolable::UpdateComponent(float) {
    for (std::size_t i = 0; i < m_items.size(); ++i) {
        PoolItemData& item = m_items[i];
        PtdObject* obj = item.m_item.get();
        // Destroyed is a mark on an object that still exists. Only released items are taken back,
        // and a marked object still in the pool is left as it is.
        if (!obj || !item.IsReleased() || !obj->IsDestroyed()) continue;
        // Clearing the mark makes the object usable again and keeps it from being taken back at
        // once after its next release.
        obj->SetIsDestroyed(false);
        item.Retain(m_showOnStart);
        if (PtdObject* owner = Owner())
            owner->ObjectData().RemovePairWithValue(OwnKey(SaveKeys::PoolableRelease), obj->ObjectId());
        if (m_hasRetainEv) BroadcastEvent(BaseSenderEv(m_retainEv));
    }
}

void PtdPoolable::OnLoaded() {
    PtdComponentActive::OnLoaded();
    PtdObject* owner = Owner();
    if (!owner) return;
    for (const std::string& id : owner->ObjectData().GetStrings(OwnKey(SaveKeys::PoolableRelease)))
        for (PoolItemData& item : m_items)
            if (!item.IsReleased() && item.m_item && StringExt::IsEqual(item.m_item->ObjectId(), id)) {
                // Calls the item's Release directly, so restoring sends no release event and
                // writes no new pair.
                item.Release();
                // One saved id releases one item.
                break;
            }
}

}  // namespace Quorvin::Pretend
