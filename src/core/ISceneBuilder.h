// Base of authoring tools that build scenes: they name the builds they offer
// and run one by id. Nothing derives from it at run time.
#pragma once

#include <string>
#include <vector>

#include "platform/Component.h"

namespace platform {
class GameObject;
}

namespace Quorvin {

class ISceneBuilder : public platform::Component {
public:
    virtual std::vector<std::string> BuilderIds() = 0;
    virtual void BuildScene(const std::string& builderId) = 0;

    // Flags an object as changed for the authoring tools; nothing at run time.
    static void MarkDirty(platform::GameObject* sceneObject) { (void)sceneObject; }
};

}  // namespace Quorvin
