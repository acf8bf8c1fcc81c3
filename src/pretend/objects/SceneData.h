// The saved state of one pretend scene: the records of the objects that were
// saveable at its last save, in save order. Records are shared with the
// objects that installed them, so an object's change is in the data at once.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "platform/SharedRecordField.h"
#include "pretend/objects/SaveObjectData.h"

namespace Quorvin::Pretend {

struct SceneData {
    SceneData() = default;
    explicit SceneData(std::string sceneId) : m_sceneId(std::move(sceneId)) {}

    template <class V>
    void Fields(V& v) {
        v("m_sceneId", m_sceneId);
        v("m_saveables", m_saveables);
    }

    std::string m_sceneId;
    std::vector<std::shared_ptr<SaveObjectData>> m_saveables;
};

}  // namespace Quorvin::Pretend
