#include "PtdTouchTestComponents.h"

#include "PtdTestComponents.h"
#include "core/RectExt.h"
#include "core/RectTransformExtensions.h"
#include "platform/FieldTypes.h"
#include "pretend/CollisionSenderEv.h"
#include "pretend/OnCollideData.h"
#include "pretend/PtdObject.h"
#include "pretend/SaveKeys.h"

namespace ptdtest {

PF_FIELDS(PtdTestCollider)

namespace {
bool StartsWith(const std::string& s, const std::string& p) { return s.rfind(p, 0) == 0; }
}  // namespace

bool PtdTestCollider::ShouldCollide(const OnCollideData& data) {
    for (const auto& t : m_triggers) {
        if (!StartsWith(data.m_colliderData.m_id, t.m_colliderId) ||
            !StartsWith(data.m_otherColliderData.m_id, t.m_otherColliderId))
            continue;
        CollisionSenderEv ev(t.m_senderEv, data);
        PtdObject* other = data.m_collider && data.m_collider->Owner() == Owner()
                               ? (data.m_otherCollider ? data.m_otherCollider->Owner() : nullptr)
                               : (data.m_collider ? data.m_collider->Owner() : nullptr);
        if (other) other->OnReceiveEvent(ev, EventScope::Internal);
        BroadcastEvent(ev);
        return true;
    }
    return false;
}

std::optional<ParentAreaData> PtdTestCollider::ProvideData(const SaveObjectData& data) {
    std::string parent, area;
    if (!Owner() || !data.TryGetString(SaveKeys::Parent, parent) || parent != Owner()->ObjectId()) return std::nullopt;
    if (!data.TryGetString(SaveKeys::ColliderArea, area)) return std::nullopt;
    for (const auto& c : m_colliders)
        if (c.m_id == area) return ParentAreaData(c.m_area.get());
    return std::nullopt;
}

void TestCollisionMechanic::BeginInteraction(PtdObject* obj) { Journal().push_back("Began:" + obj->ObjectId()); }

void TestCollisionMechanic::ProcessInteraction(PtdObject* obj) {
    Journal().push_back("Dropped:" + obj->ObjectId() + (obj->IsInAction() ? ":busy" : ":free"));
    m_pending.emplace_back(obj);
}

void TestCollisionMechanic::RetainComponent(IComponent* comp) {
    if (auto* c = dynamic_cast<PtdTestCollider*>(comp)) m_colliders.emplace_back(c);
}

void TestCollisionMechanic::UpdateController(float) {
    std::vector<platform::Ref<PtdObject>> still;
    for (const auto& ref : m_pending) {
        PtdObject* obj = ref.get();
        if (!obj) continue;
        if (obj->IsInAction()) {
            still.push_back(ref);
            continue;
        }
        bool hit = false;
        for (const auto& mine : m_colliders) {
            PtdTestCollider* t = mine.get();
            if (!t || t->Owner() != obj || !t->IsActive()) continue;
            for (const auto& other : m_colliders) {
                PtdTestCollider* c = other.get();
                if (!c || c->Owner() == obj || hit) continue;
                for (const auto& a : t->Colliders())
                    for (const auto& b : c->Colliders()) {
                        if (hit || !a.m_area || !b.m_area) continue;
                        if (!Quorvin::RectExt::Intersects(Quorvin::RectTransformExtensions::RectAgainstRoot(a.m_area.get()),
                                                          Quorvin::RectTransformExtensions::RectAgainstRoot(b.m_area.get())))
                            continue;
                        OnCollideData pair{t, a, c, b};
                        if (pair.IsSticking()) continue;
                        hit = t->ShouldCollide(pair) || c->ShouldCollide(pair);
                    }
            }
        }
        if (!hit) still.push_back(ref);
    }
    m_pending = std::move(still);
}

void RegisterTouchTestTypes(platform::TypeRegistry& reg) { reg.Add<PtdTestCollider>(); }

}  // namespace ptdtest
