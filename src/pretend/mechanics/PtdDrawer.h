// A drawing tool: while its object is dragged, every drawing surface its
// tip passes over gets dots of its ink.
#pragma once

#include "platform/Math.h"
#include "platform/Object.h"
#include "platform/RectTransform.h"
#include "pretend/objects/PtdComponentBase.h"

namespace Quorvin::Pretend {

class PtdDrawer : public PtdComponentBase {
    PF_COMPONENT(PtdDrawer)
public:
    template <class V>
    void Fields(V& v) {
        PtdComponentBase::Fields(v);
        v("m_drawArea", m_drawArea);
        v("m_color", m_color);
    }
    platform::Ref<platform::RectTransform> m_drawArea;  // the tip
    platform::Color m_color{1, 1, 1, 1};                // the ink
};

}  // namespace Quorvin::Pretend
