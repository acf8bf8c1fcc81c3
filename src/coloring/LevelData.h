// One picture folder of the app's resources and how many pictures it holds.
#pragma once

#include <string>

namespace Puddlefern::Coloring {

struct LevelData {
    std::string m_levelFolder;
    int m_totalLevel = 0;

    template <class V>
    void Fields(V& v) {
        v("m_levelFolder", m_levelFolder);
        v("m_totalLevel", m_totalLevel);
    }
};

}  // namespace Puddlefern::Coloring
