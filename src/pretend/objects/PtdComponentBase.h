// The base of every pretend component: a scene component that is an
// IComponent, with its id and owner and hooks that do nothing. Concrete
// components add PF_COMPONENT(Name), their fields and their registration
// (see "Adding a pretend component" in docs/ARCHITECTURE.md).
#pragma once

#include <string>

#include "platform/Component.h"
#include "platform/Object.h"
#include "pretend/objects/IComponent.h"

namespace Quorvin::Pretend {

class PtdComponentBase : public platform::Component, public virtual IComponent {
public:
    template <class V>
    void Fields(V&) {}

    const std::string& ComponentId() const override { return m_componentId; }
    void SetComponentId(std::string id) override { m_componentId = std::move(id); }
    PtdObject* Owner() const override;
    void SetOwner(PtdObject* owner) override;

    void InitComponent(Core::ISceneStarter&, IGameController&) override {}
    void OnAwakeGame() override {}
    void OnStartGame() override {}
    void Reinit() override {}
    void OnLoaded() override {}

private:
    std::string m_componentId;
    platform::Ref<PtdObject> m_owner;
};

}  // namespace Quorvin::Pretend
