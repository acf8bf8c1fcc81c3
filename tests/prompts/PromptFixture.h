// An app in a temporary folder for the prompt tests: the shipped rate and
// privacy prompt templates (optionally with their text edited), a
// persisters system with the two prompt persisters, an audio system, a
// stand-in for the app system's switches and, when asked for, the
// grown-ups' gate. Launch() starts a fresh run over the same data folder,
// so a test can restart the app.
#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <utility>
#include <vector>
#include <memory>
#include <string>

#include "audio/AudioTypes.h"
#include "core/CoreTypes.h"
#include "core/GamePersisters.h"
#include "core/ISystem.h"
#include "core/QuorEngine.h"
#include "platform/EventSystem.h"
#include "platform/Files.h"
#include "platform/GameObject.h"
#include "platform/Input.h"
#include "platform/LinkOpener.h"
#include "platform/PlatformTypes.h"
#include "platform/RectTransform.h"
#include "platform/Resources.h"
#include "platform/Runtime.h"
#include "platform/Scene.h"
#include "platform/TypeRegistry.h"
#include "platform/headless/HeadlessBackend.h"
#include "platform/software/SimulatedAudio.h"
#include "support/SceneQueries.h"
#include "support/TempDir.h"
#include "support/TestScope.h"
#include "prompts/IAppSwitches.h"
#include "prompts/PromptTypes.h"
#include "tween/TweenTypes.h"

namespace prompttest {

// Stands in for the app system: the two switches the prompts read.
class TestSwitches : public platform::Component, public Quorvin::Core::ISystem, public Prompts::IAppSwitches {
    PF_COMPONENT(TestSwitches)
public:
    template <class V>
    void Fields(V& v) {
        v("IsAmazon", IsAmazon);
        v("m_active", m_active);
    }
    bool IsAmazon = false;
    bool m_active = true;

    void InitSystem() override {}
    void StartSystem(Quorvin::Core::QuorEngine&) override {}
    void UpdateSystem(float) override {}
    void OnChangeScene(int) override {}
    bool IsAmazonBuild() const override { return IsAmazon; }
    bool IsPrivacyPromptActive() const override { return m_active; }
};

class PromptTest : public ::testing::Test {
protected:
    static constexpr float kFrame = 1.0f / 60.0f;

    void SetUp() override {
        std::filesystem::create_directories(m_dir + "/assets/templates/Systems");
        std::filesystem::create_directory_symlink(std::string(PF_ASSETS_DIR) + "/resources", m_dir + "/assets/resources");
        pftest::Scope().DataPath(m_dir + "/data").AssetsRoot(m_dir + "/assets").Audio(&m_audio).Links(&m_links);
        platform::RegisterPlatformTypes(m_registry);
        Quorvin::Core::RegisterCoreTypes(m_registry);
        Quorvin::Tween::RegisterTweenTypes(m_registry);
        Quorvin::Audio::RegisterAudioTypes(m_registry);
        Prompts::RegisterPromptTypes(m_registry);
        m_registry.Add<TestSwitches>();
        Write("templates/Test/Persisters.json", R"({"name": "GamePersisters", "components": [{"type": "GamePersisters"}],
            "children": [{"name": "Rate", "components": [{"type": "RatePersister"}]},
                         {"name": "Privacy", "components": [{"type": "PrivacyPolicyPersister"}]}]})");
        Write("templates/Test/Audio.json", R"({"name": "AudioSystem", "components": [{"type": "AudioSystem"}],
            "children": [{"name": "Sfx", "components": [{"type": "SfxManager", "m_path": "Audio/Sfx", "m_sources": ["@p1/CSound"]}],
              "children": [{"id": "p1", "name": "P1", "components": [{"type": "AudioSource"}, {"type": "CSound", "m_audioSource": "@p1/AudioSource"}]}]}]})");
        SetSwitches(false, true);
        UsePrompt("RateGameManager", {});
        UsePrompt("PrivacyPolicyManager", {});
    }
    void TearDown() override {
        m_events.reset();
        m_runtime.reset();  // while the scope's services and the folder are there
    }

    void Write(const std::string& rel, const std::string& text) {
        std::filesystem::create_directories(std::filesystem::path(m_dir + "/assets/" + rel).parent_path());
        ASSERT_TRUE(platform::Files::WriteAllText(m_dir + "/assets/" + rel, text));
    }
    void SetSwitches(bool amazon, bool privacyActive) {
        Write("templates/Test/Switches.json",
              std::string(R"({"name": "Switches", "components": [{"type": "TestSwitches", "IsAmazon": )") +
                  (amazon ? "true" : "false") + R"(, "m_active": )" + (privacyActive ? "true" : "false") + "}]}");
    }
    // The shipped template of a prompt system, with each key's text replaced.
    void UsePrompt(const std::string& name, const std::vector<std::pair<std::string, std::string>>& edits) {
        auto text = platform::Files::ReadAllText(std::string(PF_ASSETS_DIR) + "/templates/Systems/" + name + ".json");
        ASSERT_TRUE(text);
        for (const auto& [from, to] : edits) {
            auto at = text->find(from);
            ASSERT_NE(at, std::string::npos) << from;
            text->replace(at, from.size(), to);
        }
        Write("templates/Systems/" + name + ".json", *text);
    }

    // A new run: the engine and its systems in the first scene, as the app does.
    void Launch() {
        m_events.reset();
        m_runtime.reset();
        m_runtime = std::make_unique<platform::Runtime>();
        m_runtime->SetRegistry(m_registry);
        m_runtime->SetAssetsRoot(m_dir + "/assets");
        m_runtime->SetScreenSize({540, 960});
        Write("scenes/first.json",
              std::string(R"({"objects": [{"name": "Engine", "components": [{"type": "QuorEngine", "m_systemTemplates": [
            "template:Test/Persisters", "template:Test/Audio", "template:Systems/RateGameManager",
            "template:Systems/PrivacyPolicyManager", "template:Test/Switches")" +
                          std::string(m_withGate ? R"(, "template:Systems/GrownUpsGate")" : "") + "]}]}]}"));
        m_runtime->SetBuildList({{"First", "first.json"}});
        ASSERT_TRUE(m_runtime->LoadSceneNow("First"));
        m_events = std::make_unique<platform::EventSystem>(*m_runtime);
    }
    void Run(float seconds) {
        for (int i = 0, n = static_cast<int>(seconds / kFrame + 0.5f); i < n; ++i) m_runtime->Step(kFrame);
    }
    template <class T>
    T* System() {
        auto* engine = Quorvin::Core::QuorEngine::Instance();
        return engine ? engine->GetSystem<T>() : nullptr;
    }
    platform::GameObject* Find(platform::GameObject* root, const std::string& name) { return pftest::FindIn(root, name); }
    // A finger down and up on the centre of the object, a frame apart.
    void Tap(platform::GameObject* g) {
        ASSERT_NE(g, nullptr);
        platform::Vector2 c[4];
        g->transform()->GetWorldCorners(c);
        platform::Vector2 at = (c[0] + c[2]) * 0.5f;
        m_events->Process({0, platform::PointerAction::Down, at});
        m_runtime->Step(kFrame);
        m_events->Process({0, platform::PointerAction::Up, at});
        m_runtime->Step(kFrame);
    }
    std::string StateFile(const std::string& name) {
        return platform::Files::ReadAllText(m_dir + "/data/" + name).value_or("");
    }
    bool HasStateFile(const std::string& name) { return std::filesystem::exists(m_dir + "/data/" + name); }
    void RemoveStateFile(const std::string& name) { std::filesystem::remove(m_dir + "/data/" + name); }

    pftest::TempDir m_tmp{"pf-prompts"};
    std::string m_dir = m_tmp.path();
    bool m_withGate = false;  // the grown-ups' gate joins the systems
    platform::TypeRegistry m_registry;
    platform::SimulatedAudio m_audio;
    platform::RecordingLinkOpener m_links;
    std::unique_ptr<platform::Runtime> m_runtime;
    std::unique_ptr<platform::EventSystem> m_events;
};

}  // namespace prompttest
