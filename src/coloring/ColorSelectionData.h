// The palette: pages of colours, page i shown by swatch page i.
#pragma once

#include <vector>

#include "platform/Component.h"
#include "platform/Math.h"

namespace Puddlefern::Coloring {

struct ColorSelectionPage {
    std::vector<platform::Color> m_colors;
    template <class V>
    void Fields(V& v) {
        v("m_colors", m_colors);
    }
};

class ColorSelectionData : public platform::Component {
    PF_COMPONENT(ColorSelectionData)
public:
    template <class V>
    void Fields(V& v) {
        v("m_colorSelectionData", m_colorSelectionData);
    }
    std::vector<ColorSelectionPage> m_colorSelectionData;
};

}  // namespace Puddlefern::Coloring
