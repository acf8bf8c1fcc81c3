#include "coloring/ColoringLevelGroupData.h"

#include <algorithm>
#include <set>

#include "platform/FieldTypes.h"

namespace Puddlefern::Coloring {

PF_FIELDS(ColoringLevelGroupData)

void ColoringLevelGroupData::InitGroupData() {
    // A number seen a second time, in any group, is shared.
    std::set<int> seen, shared;
    for (const auto& g : m_groupData)
        for (int n : g.m_levelIndex)
            if (!seen.insert(n).second) shared.insert(n);

    std::vector<int> head, tail;
    std::set<int> inHead, inTail;
    for (auto& g : m_groupData) {
        // Each shared number met goes to the very front, so the one met last
        // ends up first; the others keep their order behind them.
        std::vector<int> front, rest;
        for (int n : g.m_levelIndex) {
            if (shared.count(n))
                front.insert(front.begin(), n);
            else
                rest.push_back(n);
        }
        const int s = static_cast<int>(front.size());
        g.m_levelIndex = front;
        g.m_levelIndex.insert(g.m_levelIndex.end(), rest.begin(), rest.end());

        const int count = static_cast<int>(g.m_levelIndex.size());
        const int k = count <= 4 ? count : std::max(5, s);
        for (int i = 0; i < count; ++i) {
            int n = g.m_levelIndex[i];
            if (i < k) {
                if (inHead.insert(n).second) head.push_back(n);
            } else if (inTail.insert(n).second) {
                tail.push_back(n);
            }
        }
    }
    m_displayOrder = head;
    m_displayOrder.insert(m_displayOrder.end(), tail.begin(), tail.end());
}

}  // namespace Puddlefern::Coloring
