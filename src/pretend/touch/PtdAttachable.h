// A pretend component that fixes its object under an area on an event: the
// first matching attach event makes its object the logical parent and its
// area the scene parent, and records the event id under "stick_to_other",
// from which the next visit puts the object back under that area.
#pragma once

#include <optional>
#include <vector>

#include "pretend/events/StickableEv.h"
#include "pretend/objects/IDataProvider.h"
#include "pretend/objects/ParentAreaData.h"
#include "pretend/objects/PtdComponentActive.h"

namespace Quorvin::Pretend {

class PtdAttachable : public PtdComponentActive, public IDataProviderOf<ParentAreaData> {
    PF_COMPONENT(PtdAttachable)
public:
    template <class V>
    void Fields(V& v) {
        PtdComponentActive::Fields(v);
        v("m_attachEvs", m_attachEvs);
    }
    std::vector<AttachEv> m_attachEvs;

    bool OnReceiveEvent(const BaseSenderEv& ev, EventScope scope) override;
    // For this component's own object's record holding "stick_to_other":
    // the area of the first attach event with that event id.
    std::optional<ParentAreaData> ProvideData(const SaveObjectData& data) override;
};

}  // namespace Quorvin::Pretend
