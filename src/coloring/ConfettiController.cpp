/*
 * Builds a pool of Confetti pieces and drives it from events. InitComponent creates them hidden,
 * OnReceiveEvent shows or hides the whole pool and sets m_isAnimated, and UpdateComponent passes
 * the frame time on while that flag is set and the component is active. Deactivating it freezes
 * the pieces where they are, and the flag lets them continue later.
 */
#include "coloring/ConfettiController.h"

#include "core/MathExtensions.h"
#include "platform/FieldTypes.h"
#include "platform/Image.h"
#include "platform/Log.h"
#include "platform/Runtime.h"

namespace Puddlefern::Coloring {

PF_FIELDS(ConfettiController)

void ConfettiController::InitComponent(Quorvin::Core::ISceneStarter& sceneStarter,
                                       Quorvin::Pretend::IGameController& gameController) {
    PtdComponentActive::InitComponent(sceneStarter, gameController);
    m_rand = Quorvin::MathExtensions::GetRandom();
    // Cleared before the checks, so a failed setup leaves an empty pool and events then have no
    // pieces to show.
    m_confetties.clear();
    if (m_total <= 0) return;
    const std::string self = platform::ToString(this);
    platform::GameObject* tmpl = m_template.get();
    if (!tmpl || !tmpl->GetComponent<platform::Image>()) {
        platform::Log::Error("confetti controller " + self + ": no template with an image; no confetti");
        return;
    }
    if (m_sprites.empty()) {
        platform::Log::Error("confetti controller " + self + ": no confetti sprites; no confetti");
        return;
    }
    // Done before the loop so that the copies carry the component too.
    if (!tmpl->GetComponent<Confetti>()) tmpl->AddComponent<Confetti>();
    platform::RectTransform* area = m_area ? m_area.get() : transform();
    const int spriteCount = static_cast<int>(m_sprites.size());
    for (int a = 0; a < m_total; ++a) {
        // The template itself is piece 0, so a total of 5 makes four copies.
        platform::GameObject* obj = a == 0 ? tmpl : platform::Runtime::Current().Instantiate(tmpl, gameObject(), false);
        Confetti* piece = obj ? obj->GetComponent<Confetti>() : nullptr;
        if (!piece) continue;
        obj->SetName("confetti" + std::to_string(a));
        obj->SetParent(gameObject(), false);
        auto* image = obj->GetComponent<platform::Image>();
        // The upper bound is exclusive: three sprites give an index from 0 to 2.
        image->sprite = m_sprites[static_cast<std::size_t>(m_rand.Next(0, spriteCount))];
        image->raycastTarget = false;
        image->SetNativeSize();
        piece->InitConfetti(area);
        m_confetties.emplace_back(piece);
    }
}

bool ConfettiController::OnReceiveEvent(const Quorvin::Pretend::BaseSenderEv& ev, Quorvin::Pretend::EventScope scope) {
    // Runs before the IsActive test, so that the test sees any activation change this event
    // brings.
    ApplyActivation(ev, scope);
    if (!IsActive()) return false;
    if (m_onStartConfettiEv.Matches(ev, scope, false)) {
        m_isAnimated = true;
        for (const auto& p : m_confetties)
            if (Confetti* piece = p.get()) piece->gameObject()->SetActive(true);
        return true;
    }
    if (m_onStopConfettiEv.Matches(ev, scope, false)) {
        m_isAnimated = false;
        for (const auto& p : m_confetties)
            if (Confetti* piece = p.get()) {
                // Reset while hiding, so the next start begins above the area rather than in
                // mid-fall.
                piece->Reset();
                piece->gameObject()->SetActive(false);
            }
        return true;
    }
    return false;
}

void ConfettiController::UpdateComponent(float dt) {
    if (!IsActive() || !m_isAnimated) return;
    for (const auto& p : m_confetties)
        if (Confetti* piece = p.get()) piece->UpdateConfetti(dt);
}

}  // namespace Puddlefern::Coloring
