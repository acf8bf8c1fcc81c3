// One picture slot of the paged level select: shows a thumbnail and opens
// its picture when tapped.
#pragma once

#include <memory>
#include <string>

#include "platform/Component.h"
#include "platform/Image.h"
#include "platform/Math.h"
#include "platform/Object.h"
#include "ui/CGestureHandler.h"

namespace Puddlefern::Coloring {

class ColoringLevelSelectPages;

class ColoringLevelSelectThumbnail : public platform::Component {
    PF_COMPONENT(ColoringLevelSelectThumbnail)
public:
    template <class V>
    void Fields(V& v) {
        v("m_image", m_image);
    }

    platform::Ref<platform::Image> m_image;  // shows the thumbnail

    // Remembers the view and makes the slot tappable.
    void InitLevelSelectThumbnail(ColoringLevelSelectPages& controller);
    void SetActive(bool isActive);
    void SetLevel(const std::string& level) { m_level = level; }
    const std::string& Level() const { return m_level; }

private:
    void OnTap(platform::Vector2 pos);

    platform::Ref<ColoringLevelSelectPages> m_controller;
    std::unique_ptr<Quorvin::UI::CGestureHandler> m_tapHandler;
    std::string m_level;  // the 0-based picture index it shows, in decimal
};

}  // namespace Puddlefern::Coloring
