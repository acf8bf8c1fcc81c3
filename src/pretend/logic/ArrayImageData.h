// One key of a picture table: the key and its pictures, each under a value id.
#pragma once

#include <string>
#include <vector>

#include "core/SpriteData.h"

namespace Quorvin::Pretend {

struct ArrayImageData {
    template <class V>
    void Fields(V& v) {
        v("m_id", m_id);
        v("m_valueData", m_valueData);
    }
    std::string m_id;
    std::vector<SpriteData> m_valueData;
};

}  // namespace Quorvin::Pretend
