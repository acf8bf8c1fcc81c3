// One object of a pool: the object, the event sent when it is released and
// the place, turn and parents it goes back to when it returns.
#pragma once

#include "platform/Math.h"
#include "platform/Object.h"
#include "platform/RectTransform.h"
#include "pretend/events/BaseSenderEv.h"
#include "pretend/objects/PtdObject.h"

namespace Quorvin::Pretend {

class PoolItemData {
public:
    template <class V>
    void Fields(V& v) {
        v("m_item", m_item);
        v("m_onReleaseEv", m_onReleaseEv);
    }
    platform::Ref<PtdObject> m_item;
    BaseSenderEv m_onReleaseEv;

    // Remembers the object's anchored position, turn, scene parent and pretend parent.
    void InitPoolItem();
    // Shows the object; it is out of the pool.
    void Release();
    // Back under its scene parent (keeping its place on screen), then at its
    // start position and turn, scale one, its pretend parent restored, shown
    // or hidden by showOnStart; it is in the pool again.
    void Retain(bool showOnStart);
    bool IsReleased() const { return m_isReleased; }

private:
    platform::RectTransform* Rect() const;

    platform::Vector2 m_originPos;
    float m_originRotation = 0;  // degrees
    platform::Ref<PtdObject> m_originParent;
    platform::Ref<platform::RectTransform> m_originTrasformParent;
    bool m_isReleased = false;
};

}  // namespace Quorvin::Pretend
