/*
 * Folds the scene conditions into one answer, in which an empty slot changes nothing.
 */
#include "pretend/objects/PtdSystem.h"

namespace Quorvin::Pretend {

bool PtdSystem::CanOpenScene(const std::string& id) const {
    bool result = true;
    for (const auto& condition : m_openSceneConditions)
        if (condition) result = condition(id);
    return result;
}

}  // namespace Quorvin::Pretend
