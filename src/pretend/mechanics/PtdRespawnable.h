// Brings a destroyed pretend object back: on re-initialisation it returns
// to where it started (or to an authored respawn position), under its
// starting parents, shrunk to nothing, and after m_respawnTime seconds
// grows back to full size with a bounce in a third of that time.
#pragma once

#include <memory>
#include <string>

#include "platform/Math.h"
#include "platform/Object.h"
#include "platform/RectTransform.h"
#include "pretend/mechanics/IRespawnable.h"
#include "pretend/objects/PtdComponentBase.h"
#include "tween/CTweenScale.h"

namespace Quorvin::Pretend {

class PtdRespawnable : public PtdComponentBase, public IRespawnable {
    PF_COMPONENT(PtdRespawnable)
public:
    template <class V>
    void Fields(V& v) {
        PtdComponentBase::Fields(v);
        v("m_respawnTime", m_respawnTime);
        v("m_hasRespawnPos", m_hasRespawnPos);
        v("m_respawnPos", m_respawnPos);
        v("m_hasRespawnTween", m_hasRespawnTween);
        v("m_respawnTweenId", m_respawnTweenId);
    }
    float m_respawnTime = 0;  // seconds invisible before growing back
    bool m_hasRespawnPos = false;
    platform::Vector2 m_respawnPos;
    bool m_hasRespawnTween = false;
    std::string m_respawnTweenId;

    // Caches the start: position, rotation, scene parent and logical parent.
    void InitComponent(Core::ISceneStarter& sceneStarter, IGameController& gameController) override;
    // Puts the object back and starts the grow animation.
    void Reinit() override;

    bool HasRespawned() const override { return m_hasRespawned; }
    void SetHasRespawned(bool v) override { m_hasRespawned = v; }
    // Advances the grow animation: true while it runs.
    bool Respawn(float dt) override;

    bool IsGrowing() const { return m_tween != nullptr; }

private:
    std::shared_ptr<Tween::CTweenScale> m_tween;
    platform::Vector2 m_originPos;
    float m_originRotation = 0;
    platform::Ref<PtdObject> m_originParent;
    platform::Ref<platform::RectTransform> m_originTrasformParent;
    bool m_hasRespawned = false;
};

}  // namespace Quorvin::Pretend
