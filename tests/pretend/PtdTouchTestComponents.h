// Stand-ins for the touch tests: a collider with named areas and triggers
// that sends its collision event the way the collision mechanic's trigger
// rule does and puts stuck objects back under its areas, and a mechanic that
// checks dropped objects against every such collider on the following
// frames and journals whether the dropped object was busy when told.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "platform/Object.h"
#include "platform/TypeRegistry.h"
#include "pretend/ColliderData.h"
#include "pretend/ICollider.h"
#include "pretend/IComponentController.h"
#include "pretend/IDataProvider.h"
#include "pretend/IGameController.h"
#include "pretend/ParentAreaData.h"
#include "pretend/PtdComponentActive.h"

namespace ptdtest {

using namespace Quorvin::Pretend;

struct TestTrigger {
    template <class V>
    void Fields(V& v) {
        v("m_colliderId", m_colliderId);
        v("m_otherColliderId", m_otherColliderId);
        v("m_senderEv", m_senderEv);
    }
    std::string m_colliderId;       // prefix of the dropped object's area id
    std::string m_otherColliderId;  // prefix of the touched area id
    BaseSenderEv m_senderEv;
};

class PtdTestCollider : public PtdComponentActive, public ICollider, public IDataProviderOf<ParentAreaData> {
    PF_COMPONENT(PtdTestCollider)
public:
    template <class V>
    void Fields(V& v) {
        PtdComponentActive::Fields(v);
        v("m_colliders", m_colliders);
        v("m_triggers", m_triggers);
    }
    std::vector<ColliderData> m_colliders;
    std::vector<TestTrigger> m_triggers;

    const std::vector<ColliderData>& Colliders() const override { return m_colliders; }
    bool ShouldCollide(const OnCollideData& data) override;
    std::optional<ParentAreaData> ProvideData(const SaveObjectData& data) override;
};

// Checks each dropped object once it is no longer busy; journals
// "Dropped:<id>:busy" or ":free" when told of the drop.
class TestCollisionMechanic : public IComponentController {
public:
    explicit TestCollisionMechanic(IGameController& gc) : m_gc(gc) {}
    void BeginInteraction(PtdObject* obj) override;
    void ProcessInteraction(PtdObject* obj) override;
    void RetainComponent(IComponent* comp) override;
    void UpdateController(float dt) override;

private:
    IGameController& m_gc;
    std::vector<platform::Ref<PtdTestCollider>> m_colliders;
    std::vector<platform::Ref<PtdObject>> m_pending;
};

void RegisterTouchTestTypes(platform::TypeRegistry& reg);

}  // namespace ptdtest
