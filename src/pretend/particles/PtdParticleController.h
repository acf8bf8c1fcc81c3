// A pretend component that plays a sprite particle effect inside a UI
// rectangle: confetti, dust, a splash or a spread. It builds its particles
// once from a template (the template itself and copies of it, each with a
// sprite picked at random), starts them on its start event and lets them
// finish their cycle on its stop event; after a cycle in which every
// particle has finished it is idle again and the next start plays anew.
#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "platform/GameObject.h"
#include "platform/Object.h"
#include "platform/Random.h"
#include "platform/RectTransform.h"
#include "platform/Sprite.h"
#include "pretend/events/BaseReceiverEv.h"
#include "pretend/objects/IUpdateableComponent.h"
#include "pretend/objects/PtdComponentActive.h"
#include "pretend/particles/PtdParticle.h"

namespace Quorvin::Pretend {

class PtdParticleController : public PtdComponentActive, public IUpdateableComponent {
    PF_COMPONENT(PtdParticleController)
public:
    enum class ParticleType : std::int32_t { Confetti = 0, Dust = 1, Splash = 2, Spread = 3 };

    template <class V>
    void Fields(V& v) {
        PtdComponentActive::Fields(v);
        v("m_type", m_type);
        v("m_sprites", m_sprites);
        v("m_template", m_template);
        v("m_onStartParticleEv", m_onStartParticleEv);
        v("m_onStopParticleEv", m_onStopParticleEv);
        v("m_area", m_area);
        v("m_isLoop", m_isLoop);
        v("m_total", m_total);
        v("m_nativeSizeRatio", m_nativeSizeRatio);
    }
    ParticleType m_type = ParticleType::Confetti;
    std::vector<std::shared_ptr<platform::Sprite>> m_sprites;  // picked at random per particle
    platform::Ref<platform::GameObject> m_template;            // the first particle, copied for the rest
    BaseReceiverEv m_onStartParticleEv;
    BaseReceiverEv m_onStopParticleEv;
    platform::Ref<platform::RectTransform> m_area;  // empty: the controller's own rectangle
    bool m_isLoop = false;
    int m_total = 0;
    float m_nativeSizeRatio = 0;  // above 0 scales each particle's native size

    // The base's set-up, then the particles are built.
    void InitComponent(Core::ISceneStarter& sceneStarter, IGameController& gameController) override;
    bool OnReceiveEvent(const BaseSenderEv& ev, EventScope scope) override;
    void UpdateComponent(float dt) override;

    const std::vector<platform::Ref<PtdParticle>>& GetParticles() const { return m_particles; }
    // One particle has finished its last cycle.
    void OnParticleStop();
    // Writes "PARTICLE DONE".
    void ParticlesDone();
    bool IsAnimated() const { return m_isAnimated; }
    // A particle's random range was inverted by an area too small for its
    // kind's rules: logged once per controller.
    void ReportSmallArea();

    // Read once per frame (and before a start) for all particles: the
    // area's size and the world rotation of the particles' parent.
    platform::Vector2 AreaSize() const { return m_areaSize; }
    float ParticleParentRotation() const { return m_parentRotation; }

private:
    void RefreshShared();

    PtdParticle* AddBehaviour(platform::GameObject* obj) const;

    int m_totalDone = 0;
    std::vector<platform::Ref<PtdParticle>> m_particles;
    platform::Random m_rand{0};
    bool m_isAnimated = false;
    bool m_reportedSmallArea = false;
    platform::Ref<platform::RectTransform> m_areaRt;  // m_area, or the own rectangle
    platform::Vector2 m_areaSize;
    float m_parentRotation = 0;
};

}  // namespace Quorvin::Pretend
