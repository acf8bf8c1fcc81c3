// A selection strip whose items are containers: each is the reference
// container or a copy, named after its picture, whose first child shows the
// picture. A tap sends the name of the nearest container within reach
// (SelectionStrip).
#pragma once

#include <string>
#include <vector>

#include "platform/GameObject.h"
#include "platform/Math.h"
#include "platform/Object.h"
#include "pretend/logic/SelectionStrip.h"

namespace Quorvin::Pretend {

class PtdSelectionWithContainer : public SelectionStrip {
    PF_COMPONENT(PtdSelectionWithContainer)
public:
    template <class V>
    void Fields(V& v) {
        StripFields(v, m_reference);
    }
    platform::Ref<platform::GameObject> m_reference;  // container whose first child carries the image

    PtdSelectionWithContainer();
    ~PtdSelectionWithContainer() override;

    const std::vector<platform::Ref<platform::GameObject>>& Containers() const { return m_containers; }

protected:
    void BuildItems() override;
    void ItemPlaces(std::vector<platform::Vector2>& positions, std::vector<std::string>& names) const override;

private:
    std::vector<platform::Ref<platform::GameObject>> m_containers;
};

}  // namespace Quorvin::Pretend
