// One picture folder of the app's resources and how many pictures it holds.
#pragma once

#include <string>

namespace Puddlefern::Coloring {

struct LevelData {
    // A book holds at most this many pictures: the level select builds a
    // thumbnail for each, and the finished flags of all books are summed.
    static constexpr int kMaxPictures = 10'000;

    // Regions smaller than this share of a picture's pixels need no colour
    // for the picture to count as finished.
    static constexpr float kDefaultMinRegionShare = 0.001f;

    std::string m_levelFolder;
    int m_totalLevel = 0;
    float m_minRegionShare = kDefaultMinRegionShare;

    std::string CheckFields() const {
        if (m_totalLevel > kMaxPictures)
            return "m_totalLevel: " + std::to_string(m_totalLevel) + " pictures, a book holds at most " +
                   std::to_string(kMaxPictures);
        return {};
    }

    template <class V>
    void Fields(V& v) {
        v("m_levelFolder", m_levelFolder);
        v("m_totalLevel", m_totalLevel);
        v("m_minRegionShare", m_minRegionShare);
    }
};

}  // namespace Puddlefern::Coloring
