// The pretend-play system of the app: the place where conditions for opening
// a pretend scene can be set. With none set every scene may be opened.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "core/ISystem.h"
#include "platform/Component.h"

namespace Quorvin::Pretend {

// Whether the pretend scene with that id may be opened.
using OpenSceneCondition = std::function<bool(const std::string& sceneId)>;

class PtdSystem : public platform::Component, public Core::ISystem {
    PF_COMPONENT_NOFIELDS(PtdSystem)
public:
    // The condition list; empty by default, and nothing in this app sets it.
    std::vector<OpenSceneCondition>& OpenSceneConditions() { return m_openSceneConditions; }
    void SetOpenSceneConditions(std::vector<OpenSceneCondition> c) { m_openSceneConditions = std::move(c); }

    // True with no condition; otherwise the result of the last condition
    // (every condition is asked, in order).
    bool CanOpenScene(const std::string& id) const;

    void InitSystem() override {}
    void StartSystem(Core::QuorEngine&) override {}
    void UpdateSystem(float) override {}
    void OnChangeScene(int) override {}

private:
    std::vector<OpenSceneCondition> m_openSceneConditions;
};

}  // namespace Quorvin::Pretend
