/*
 * Records an object's starting place in InitComponent and restores it in Reinit, which also starts
 * a scale tween. Respawn must then be called with the frame time to advance that tween until it
 * ends. The respawned flag is only stored here; neither Reinit nor Respawn changes it.
 */
#include "pretend/mechanics/PtdRespawnable.h"

#include <algorithm>

#include "core/RectTransformExtensions.h"
#include "platform/FieldTypes.h"
#include "platform/GameObject.h"
#include "pretend/objects/PtdObject.h"

namespace Quorvin::Pretend {

PF_FIELDS(PtdRespawnable)

namespace RTE = Quorvin::RectTransformExtensions;

void PtdRespawnable::InitComponent(Core::ISceneStarter& sceneStarter, IGameController& gameController) {
    PtdComponentBase::InitComponent(sceneStarter, gameController);
    PtdObject* owner = Owner();
    platform::RectTransform* rt = owner ? owner->RootTransform() : nullptr;
    if (!rt) return;
    m_originPos = RTE::Pos(rt);
    m_originRotation = RTE::Rotation(rt);
    m_originTrasformParent = rt->parent();
    m_originParent = owner->Parent();
}

void PtdRespawnable::Reinit() {
    PtdComponentBase::Reinit();
    PtdObject* owner = Owner();
    platform::RectTransform* rt = owner ? owner->RootTransform() : nullptr;
    if (!rt) return;
    // The parent is restored before the position, so that the position is applied under the
    // starting parent.
    if (platform::RectTransform* parent = m_originTrasformParent.get(); parent && rt->parent() != parent)
        rt->SetParent(parent, false);
    RTE::SetPos(rt, m_hasRespawnPos ? m_respawnPos : m_originPos);
    RTE::SetRotation(rt, m_originRotation);
    // The object stays at zero scale, and so unseen, until the tween's delay has passed.
    RTE::SetScale(rt, platform::Vector2{0, 0});
    rt->SetAsFirstSibling();
    owner->SetParent(m_originParent.get());
    if (m_hasRespawnTween) owner->Tweener().PlayExistingTween({m_respawnTweenId});
    // A negative time would be refused by the tween's clamp anyway: 0.
    const float time = std::max(m_respawnTime, 0.0f);
    // A respawn time of 3 waits 3 seconds and then grows for 1, so the object is full size after
    // 4.
    m_tween = std::make_shared<Tween::CTweenScale>(rt->gameObject(), platform::Vector2{1, 1}, time / 3, time,
                                                   Tween::Easing::OutBounce, Tween::TargetType::RectTransform);
    m_tween->Play();
}

bool PtdRespawnable::Respawn(float dt) {
    if (!m_tween) return false;
    if (m_tween->UpdateTween(dt)) return true;
    // Dropping the finished tween makes IsGrowing false and later calls return at once.
    m_tween.reset();
    return false;
}

}  // namespace Quorvin::Pretend
