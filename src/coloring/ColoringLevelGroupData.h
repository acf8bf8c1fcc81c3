// The authored picture groups of the grouped level select and the display
// order built from them: the first pictures of every group, group by group,
// then the rest, again group by group. A picture that is in more than one
// group counts as shared and moves to the head of each of its groups, so it
// always lies in the first part.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "platform/Component.h"
#include "platform/Sprite.h"

namespace Puddlefern::Coloring {

class ColoringLevelGroupData : public platform::Component {
    PF_COMPONENT(ColoringLevelGroupData)
public:
    struct GroupData {
        template <class V>
        void Fields(V& v) {
            v("m_groupName", m_groupName);
            v("m_levelIndex", m_levelIndex);
            v("m_groupIcon", m_groupIcon);
        }
        std::string m_groupName;                        // the title shown in the bar
        std::vector<int> m_levelIndex;                  // 1-based picture numbers; reordered by InitGroupData
        std::shared_ptr<platform::Sprite> m_groupIcon;  // the small picture beside the title; none hides it
    };

    template <class V>
    void Fields(V& v) {
        v("m_groupData", m_groupData);
    }

    std::vector<GroupData> m_groupData;  // in title order

    // Reorders every group (shared pictures first) and builds the display order.
    void InitGroupData();
    // Picture numbers in layout order; each once.
    const std::vector<int>& DisplayOrder() const { return m_displayOrder; }

private:
    std::vector<int> m_displayOrder;
};

}  // namespace Puddlefern::Coloring
