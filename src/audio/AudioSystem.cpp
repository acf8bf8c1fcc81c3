#include "audio/AudioSystem.h"

#include "platform/GameObject.h"

namespace Quorvin::Audio {

void AudioSystem::InitSystem() {
    m_audioManagers.clear();
    for (IAudioManager* m : gameObject()->GetComponentsInChildren<IAudioManager>(true)) m_audioManagers.emplace_back(m);
    // A copy: a manager's start-up may not change the list it is walked from.
    auto managers = m_audioManagers;
    for (const auto& m : managers)
        if (IAudioManager* p = m.get()) p->InitAudioManager();
}

void AudioSystem::StartSystem(Core::QuorEngine&) {}

void AudioSystem::UpdateSystem(float dt) {
    for (const auto& m : m_audioManagers)
        if (IAudioManager* p = m.get()) p->UpdateAudio(dt);
}

void AudioSystem::OnChangeScene(int index) {
    for (const auto& m : m_audioManagers)
        if (IAudioManager* p = m.get()) p->OnChangeScene(index);
}

}  // namespace Quorvin::Audio
