/*
 * Builds a set of particles once, then drives them all from one update and counts them out.
 * InitComponent turns the template into the first particle and copies it for the others. A start
 * event sends each particle into its delay, and UpdateComponent passes the frame time on while the
 * effect runs. Particles call back through OnParticleStop, and the last one makes the controller
 * idle again. The area size and parent rotation are cached here, and the particles read them
 * through their controller.
 */
#include "pretend/particles/PtdParticleController.h"

#include "core/MathExtensions.h"
#include "core/RectTransformExtensions.h"
#include "platform/FieldTypes.h"
#include "platform/Image.h"
#include "platform/Log.h"
#include "platform/Runtime.h"
#include "pretend/particles/PtdConfetti.h"
#include "pretend/particles/PtdDust.h"
#include "pretend/particles/PtdSplash.h"
#include "pretend/particles/PtdSpread.h"

namespace Quorvin::Pretend {

PF_FIELDS(PtdParticleController)

PtdParticle* PtdParticleController::AddBehaviour(platform::GameObject* obj) const {
    switch (m_type) {
        case ParticleType::Confetti: return obj->AddComponent<PtdConfetti>();
        case ParticleType::Dust: return obj->AddComponent<PtdDust>();
        case ParticleType::Splash: return obj->AddComponent<PtdSplash>();
        case ParticleType::Spread: return obj->AddComponent<PtdSpread>();
    }
    // Reached when the type field holds a number outside the enum; InitComponent then logs it and
    // builds nothing.
    return nullptr;
}

void PtdParticleController::InitComponent(Core::ISceneStarter& sceneStarter, IGameController& gameController) {
    PtdComponentActive::InitComponent(sceneStarter, gameController);
    m_rand = MathExtensions::GetRandom();
    platform::RectTransform* area = m_area ? m_area.get() : transform();
    m_areaRt = area;
    // Needed before any particle is built, because InitParticle resets the particle, and the reset
    // reads the cached size and rotation.
    RefreshShared();
    platform::GameObject* tmpl = m_template.get();
    if (m_total <= 0) return;
    const std::string self = platform::ToString(this);
    if (!tmpl || !tmpl->GetComponent<platform::Image>()) {
        platform::Log::Error("ptd particles " + self + ": no template with an image; no particles");
        return;
    }
    if (m_sprites.empty()) {
        platform::Log::Error("ptd particles " + self + ": no sprites to pick from; no particles");
        return;
    }
    // Added before the copying, since the loop below looks the behaviour up on each copy and skips
    // an object without one.
    PtdParticle* first = AddBehaviour(tmpl);
    if (!first) {
        platform::Log::Error("ptd particles " + self + ": unknown particle type; no particles");
        return;
    }
    const int spriteCount = static_cast<int>(m_sprites.size());
    for (int i = 0; i < m_total; ++i) {
        // Index 0 is the template itself, so a total of 20 makes 19 copies.
        platform::GameObject* obj = i == 0 ? tmpl : platform::Runtime::Current().Instantiate(tmpl, gameObject(), false);
        PtdParticle* particle = obj ? obj->GetComponent<PtdParticle>() : nullptr;
        if (!particle) continue;
        obj->SetName("particle" + std::to_string(i));
        // The parent must be set before InitParticle: the particle's rotation goes through the
        // cached parent angle only while it is this object's child.
        obj->SetParent(gameObject(), false);
        auto* image = obj->GetComponent<platform::Image>();
        image->sprite = m_sprites[static_cast<std::size_t>(m_rand.Next(0, spriteCount))];
        image->raycastTarget = false;
        // Copies are made after the template was scaled, so the size is first set back from the
        // sprite. Otherwise a ratio of 0.5 would be applied to a size already halved.
        image->SetNativeSize();
        if (m_nativeSizeRatio > 0) {
            const platform::Vector2 native = RectTransformExtensions::Size(obj->transform());
            RectTransformExtensions::SetSize(obj->transform(), native * m_nativeSizeRatio);
        }
        particle->InitParticle(this, area);
        m_particles.emplace_back(particle);
    }
}

bool PtdParticleController::OnReceiveEvent(const BaseSenderEv& ev, EventScope scope) {
    ApplyActivation(ev, scope);
    if (!IsActive()) return false;
    if (m_onStartParticleEv.Matches(ev, scope, false)) {
        // A start event during a running effect is still reported as handled, but does not restart
        // the particles.
        if (!m_isAnimated) {
            m_isAnimated = true;
            RefreshShared();
            for (const auto& p : m_particles)
                if (PtdParticle* particle = p.get()) particle->OnInitTimerShow();
        }
        return true;
    }
    if (m_onStopParticleEv.Matches(ev, scope, false)) {
        // Particles read this flag when their fade-out ends. Nothing here sets it back, so a later
        // start plays a single cycle.
        m_isLoop = false;  // for good: each particle finishes its cycle
        return true;
    }
    return false;
}

void PtdParticleController::UpdateComponent(float dt) {
    // While inactive, the particles get no time at all: delays, fades and movement stand still and
    // go on from there later.
    if (!IsActive() || !m_isAnimated) return;
    RefreshShared();
    for (std::size_t i = 0; i < m_particles.size(); ++i)
        if (PtdParticle* particle = m_particles[i].get()) particle->UpdateParticle(dt);
}

// With 20 particles the first 19 calls only count; the twentieth clears the counter and the
// running flag, which lets the next start event through.
void PtdParticleController::OnParticleStop() {
    // Counted against the particles there are (the authored total unless a
    // copy could not be made), so that the effect always ends.
    if (++m_totalDone < static_cast<int>(m_particles.size())) return;
    m_totalDone = 0;
    m_isAnimated = false;
    ParticlesDone();
}

void PtdParticleController::RefreshShared() {
    const platform::RectTransform* area = m_areaRt.get();
    m_areaSize = area ? RectTransformExtensions::Size(area) : platform::Vector2{};
    m_parentRotation = transform()->worldRotationZ();
}

void PtdParticleController::ParticlesDone() { platform::Log::Info("PARTICLE DONE"); }

void PtdParticleController::ReportSmallArea() {
    if (m_reportedSmallArea) return;
    m_reportedSmallArea = true;
    platform::Log::Error("ptd particles " + platform::ToString(this) +
                         ": the area is too small for the particles' ranges; ranges swapped");
}

}  // namespace Quorvin::Pretend
