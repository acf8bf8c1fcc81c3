// An area made at scene start instead of being authored: a new rectangle
// under a parent, sized as a multiple of a reference rectangle and aligned
// with the top, the bottom or the centre of the reference's height.
#pragma once

#include <cstdint>
#include <string>

#include "platform/Math.h"
#include "platform/Object.h"
#include "platform/RectTransform.h"
#include "pretend/mechanics/ColliderData.h"

namespace Quorvin::Pretend {

enum class AnchorType : std::int32_t { Center = 0, Top = 1, Bottom = 2 };

struct RuntimeColliderData {
    template <class V>
    void Fields(V& v) {
        v("m_reference", m_reference);
        v("m_parent", m_parent);
        v("m_id", m_id);
        v("m_sizeMultiplier", m_sizeMultiplier);
        v("m_anchor", m_anchor);
    }
    platform::Ref<platform::RectTransform> m_reference;  // the rectangle whose size the area copies
    platform::Ref<platform::RectTransform> m_parent;     // where the new area is placed
    std::string m_id;                                    // the area's id and its object's name
    platform::Vector2 m_sizeMultiplier{1, 1};
    AnchorType m_anchor = AnchorType::Center;

    // Creates the area's object under m_parent. Without a reference or a
    // parent nothing is created (logged) and the area is empty.
    ColliderData Generate() const;
    // x 0; y aligns newSize with the top or bottom of refSize, or 0 (centre).
    static platform::Vector2 GetAnchoredPos(AnchorType type, platform::Vector2 refSize, platform::Vector2 newSize);
};

}  // namespace Quorvin::Pretend
