// A runtime with a simulated sound output that also logs every voice it
// starts, an audio system object with a pool of sound players, and clips
// made in code with exact lengths.
#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "audio/AudioSystem.h"
#include "audio/AudioTypes.h"
#include "audio/BgmManager.h"
#include "audio/CSound.h"
#include "audio/SfxManager.h"
#include "platform/AudioClip.h"
#include "platform/AudioSource.h"
#include "platform/GameObject.h"
#include "platform/PlatformTypes.h"
#include "platform/Resources.h"
#include "platform/Runtime.h"
#include "platform/Scene.h"
#include "platform/TypeRegistry.h"
#include "platform/software/SimulatedAudio.h"
#include "support/RecordingAudio.h"
#include "support/TestScope.h"

namespace audiotest {

using namespace platform;
using namespace Quorvin::Audio;

using pftest::RecordingAudio;

// A mono clip of exactly `seconds` at 1000 samples per second.
inline std::shared_ptr<AudioClip> MakeClip(const std::string& name, float seconds) {
    auto c = std::make_shared<AudioClip>();
    c->name = name;
    c->path = "Test/" + name;
    c->frequency = 1000;
    c->channels = 1;
    c->samples.assign(static_cast<std::size_t>(seconds * 1000.0f + 0.5f), 1000);
    return c;
}

class AudioTest : public ::testing::Test {
protected:
    AudioTest() {
        RegisterPlatformTypes(registry);
        RegisterAudioTypes(registry);
        runtime.SetRegistry(registry);
        runtime.NewEmptyScene("Test");
        pftest::Scope().AssetsRoot(PF_ASSETS_DIR).Audio(&audio);
        system = Make("Audio")->AddComponent<AudioSystem>();
    }
    // The sound output goes before the runtime's sound players.
    ~AudioTest() override { pftest::Scope().Audio(nullptr); }

    GameObject* Make(const std::string& name, GameObject* parent = nullptr) {
        return runtime.ActiveScene()->CreateObject(name, parent);
    }
    // A player whose audio source is set to `volume` before the player wakes.
    CSound* Player(GameObject* parent, const std::string& name, float volume = 1.0f) {
        GameObject* g = Make(name, parent);
        g->AddComponent<AudioSource>()->SetVolume(volume);
        return g->AddComponent<CSound>();
    }
    // An effects manager under the system with `n` players and the given clips.
    SfxManager* MakeSfx(int n, std::vector<std::shared_ptr<AudioClip>> clips, std::string path = "Audio/Sfx") {
        GameObject* g = Make("Sfx", system->gameObject());
        auto* sfx = g->AddComponent<SfxManager>();
        sfx->m_path = std::move(path);
        for (int i = 0; i < n; ++i) sfx->m_sources.emplace_back(Player(g, "Player" + std::to_string(i)));
        for (auto& c : clips) sfx->m_audioClips.emplace(c->name, c);
        return sfx;
    }

    // One frame as the app runs it: the systems update, then the output's clock moves.
    void Frame(float dt) {
        system->UpdateSystem(dt);
        audio.Advance(dt);
    }
    void Run(float seconds, float dt) {
        const int frames = static_cast<int>(seconds / dt + 0.5f);
        for (int i = 0; i < frames; ++i) Frame(dt);
    }

    TypeRegistry registry;
    Runtime runtime;
    RecordingAudio audio;
    AudioSystem* system = nullptr;
};

}  // namespace audiotest
