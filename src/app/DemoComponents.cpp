/*
 * Registration adds the three components to the registry and ties the strings "Count" and "Log" to
 * their methods. A count updates the label and the log before it tries the sound, so a scene
 * without an engine still counts; the pulse keeps its own clock, advanced by its update.
 */
#include "DemoComponents.h"

#include <cmath>
#include <numbers>

#include "audio/AudioSystem.h"
#include "audio/SfxManager.h"
#include "core/QuorEngine.h"
#include "platform/FieldTypes.h"
#include "platform/GameObject.h"
#include "platform/Log.h"
#include "platform/TypeRegistry.h"

namespace app {

PF_FIELDS(DemoCounter)
PF_FIELDS(DemoPulse)

void DemoCounter::Count() {
    ++m_count;
    if (auto* t = m_label.get()) t->SetText("Taps: " + std::to_string(m_count));
    platform::Log::Info("demo: tap " + std::to_string(m_count));
    // Through the engine's sound effects, when the scene has an engine.
    if (auto* engine = Quorvin::Core::QuorEngine::Instance())
        if (auto* audio = engine->GetSystem<Quorvin::Audio::AudioSystem>())
            if (auto* sfx = audio->GetManager<Quorvin::Audio::SfxManager>()) {
                sfx->PlaySoundByName("pop");
                platform::Log::Info("demo: pop");
            }
}

void DemoPulse::Update(float dt) {
    m_time += dt;
    auto* group = gameObject()->GetComponent<platform::CanvasGroup>();
    // A period of zero would divide by zero below; the group's alpha is then left as it was.
    if (!group || m_period <= 0) return;
    float phase = static_cast<float>(std::cos(2 * std::numbers::pi * m_time / m_period));
    // Alpha swings between 0.2 and 1.0: with a period of 2, time 0 gives 1.0, time 1 gives 0.2 and
    // time 2 gives 1.0 again.
    group->alpha = 0.6f + 0.4f * phase;
}

void DemoEventLog::Log(const std::string& what) { platform::Log::Info("demo event: " + what); }

void RegisterDemoTypes(platform::TypeRegistry& r) {
    r.Add<DemoCounter>().Method<DemoCounter>("Count", &DemoCounter::Count);
    r.Add<DemoPulse>();
    r.Add<DemoEventLog>().Method<DemoEventLog>("Log", &DemoEventLog::Log);
}

}  // namespace app
