// A strip of pictures to pick from: every picture of a resource folder
// becomes an item (copies of a reference image), the strip scrolls on drags
// and a tap sends the name of the nearest item within reach (SelectionStrip).
#pragma once

#include <map>
#include <string>
#include <vector>

#include "platform/Image.h"
#include "platform/Math.h"
#include "platform/Object.h"
#include "pretend/logic/SelectionStrip.h"

namespace Quorvin::Pretend {

class PtdSelection : public SelectionStrip {
    PF_COMPONENT(PtdSelection)
public:
    template <class V>
    void Fields(V& v) {
        StripFields(v, m_reference);
    }
    platform::Ref<platform::Image> m_reference;  // the first item and the template of the others

    PtdSelection();
    ~PtdSelection() override;

    // Picture name -> item rectangle.
    const std::map<std::string, platform::Ref<platform::RectTransform>>& Items() const { return m_items; }

protected:
    void BuildItems() override;
    void ItemPlaces(std::vector<platform::Vector2>& positions, std::vector<std::string>& names) const override;

private:
    std::map<std::string, platform::Ref<platform::RectTransform>> m_items;
    std::vector<std::string> m_order;  // picture names in item order (ties go to the first)
};

}  // namespace Quorvin::Pretend
