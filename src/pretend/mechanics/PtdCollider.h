// A pretend object's collider: its named areas (authored ones, then those
// made at start from runtime descriptions) and its collision triggers. When
// a touching pair matches a trigger, the collision event goes straight to
// the object on the other side and is then broadcast. It also puts a loaded
// object that was stuck to one of its areas back under that area.
#pragma once

#include <optional>
#include <vector>

#include "platform/Object.h"
#include "platform/RectTransform.h"
#include "pretend/mechanics/CollisionData.h"
#include "pretend/mechanics/ColliderData.h"
#include "pretend/mechanics/ICollider.h"
#include "pretend/objects/IDataProvider.h"
#include "pretend/objects/ParentAreaData.h"
#include "pretend/objects/PtdComponentActive.h"
#include "pretend/mechanics/RuntimeColliderData.h"

namespace Quorvin::Pretend {

class PtdCollider : public PtdComponentActive, public ICollider, public IDataProviderOf<ParentAreaData> {
    PF_COMPONENT(PtdCollider)
public:
    template <class V>
    void Fields(V& v) {
        PtdComponentActive::Fields(v);
        v("m_colliders", m_colliders);
        v("m_hasRuntimeCollider", m_hasRuntimeCollider);
        v("m_runtimeColliders", m_runtimeColliders);
        v("m_collisionTriggers", m_collisionTriggers);
    }
    std::vector<ColliderData> m_colliders;  // authored areas; runtime ones are appended at init
    bool m_hasRuntimeCollider = false;
    std::vector<RuntimeColliderData> m_runtimeColliders;
    std::vector<CollisionData> m_collisionTriggers;

    // Activity, the runtime areas (once per scene), the own rectangle.
    void InitComponent(Core::ISceneStarter& sceneStarter, IGameController& gameController) override;

    const std::vector<ColliderData>& Colliders() const override { return m_colliders; }
    // The first trigger matching the pair fires: the event goes directly to
    // the other side's object (scope Internal), then is broadcast from here.
    bool ShouldCollide(const OnCollideData& collideData) override;
    // The area named by "collider_area" when the record's "parent" is this
    // collider's object.
    std::optional<ParentAreaData> ProvideData(const SaveObjectData& data) override;

    platform::RectTransform* RootRectTransform() const { return m_rootRectTransform.get(); }

private:
    platform::Ref<platform::RectTransform> m_rootRectTransform;
    bool m_generated = false;
};

}  // namespace Quorvin::Pretend
