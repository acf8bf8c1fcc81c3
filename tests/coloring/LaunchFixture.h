// The app's first screens in a temporary folder: the shipped system
// templates, menu and level-select scenes (each optionally with its text
// edited), stand-in "Game" and "Sticker" scenes, a sound output that
// remembers what it started, a link opener that records, and the real font.
// Launch() starts a fresh run over the same data folder.
#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "audio/AudioSystem.h"
#include "audio/SfxManager.h"
#include "coloring/ColoringPersister.h"
#include "coloring/ColoringSystem.h"
#include "coloring/ColoringTypes.h"
#include "core/GamePersisters.h"
#include "core/QuorEngine.h"
#include "platform/AudioClip.h"
#include "platform/EventSystem.h"
#include "platform/FieldTypes.h"
#include "platform/Files.h"
#include "platform/FontEngine.h"
#include "platform/GameObject.h"
#include "platform/Input.h"
#include "platform/LinkOpener.h"
#include "platform/RectTransform.h"
#include "platform/Resources.h"
#include "platform/Runtime.h"
#include "platform/Scene.h"
#include "platform/TypeRegistry.h"
#include "platform/software/FontSource.h"
#include "platform/software/FreeTypeFontEngine.h"
#include "platform/headless/HeadlessBackend.h"
#include "platform/software/SimulatedAudio.h"
#include "support/RecordingAudio.h"
#include "support/SceneQueries.h"
#include "support/TempDir.h"
#include "support/TestScope.h"

namespace launchtest {

using Edits = std::vector<std::pair<std::string, std::string>>;

using pftest::RecordingAudio;

class LaunchTest : public ::testing::Test {
protected:
    static constexpr float kFrame = 1.0f / 60.0f;

    void SetUp() override {
        const std::string real = PF_ASSETS_DIR;
        std::filesystem::create_directories(m_dir + "/assets/templates/Systems");
        std::filesystem::create_directories(m_dir + "/assets/scenes");
        std::filesystem::create_directories(m_dir + "/data");
        std::filesystem::create_directory_symlink(real + "/resources", m_dir + "/assets/resources");
        std::filesystem::create_directory_symlink(real + "/templates/LevelSelect", m_dir + "/assets/templates/LevelSelect");
        m_fonts.Load(platform::FindFontFile(real));
        pftest::Scope()
            .DataPath(m_dir + "/data")
            .AssetsRoot(m_dir + "/assets")
            .Audio(&m_audio)
            .Links(&m_links)
            .Fonts(&m_fonts);
        Puddlefern::Coloring::RegisterGameTypes(m_registry);

        // Every shipped system template, so the menu's engine finds whatever systems it lists.
        for (const auto& t : std::filesystem::directory_iterator(real + "/templates/Systems"))
            Copy("templates/Systems/" + t.path().filename().string(), {});
        // The grown-ups' gate has its own tests; here links open at once.
        Copy("templates/Systems/GrownUpsGate.json", {{R"("m_isOn": true)", R"("m_isOn": false)"}});
        for (const char* s : {"Menu", "LevelSelect", "LevelSelectPages"}) Copy("scenes/" + std::string(s) + ".json", {});
        Write("scenes/Game.json", R"({"objects": [{"name": "GameStandIn"}]})");
        Write("scenes/Sticker.json", R"({"objects": [{"name": "StickerStandIn"}]})");
        // The privacy prompt was accepted: it would cover the screens.
        ASSERT_TRUE(platform::Files::WriteAllText(m_dir + "/data/privacypolicy.txt", R"({"m_firstStart":false})"));
    }
    void TearDown() override {
        m_events.reset();
        m_runtime.reset();  // while the scope's services and the folder are there
    }

    void Write(const std::string& rel, const std::string& text) {
        ASSERT_TRUE(platform::Files::WriteAllText(m_dir + "/assets/" + rel, text));
    }
    // A shipped file into the test's assets, each edit replacing the first
    // occurrence of its text.
    void Copy(const std::string& rel, const Edits& edits) {
        auto text = platform::Files::ReadAllText(std::string(PF_ASSETS_DIR) + "/" + rel);
        ASSERT_TRUE(text) << rel;
        for (const auto& [from, to] : edits) {
            auto at = text->find(from);
            ASSERT_NE(at, std::string::npos) << rel << ": " << from;
            text->replace(at, from.size(), to);
        }
        Write(rel, *text);
    }

    // A new run opening on the menu, with the level select read from `levelSelectFile`.
    void Launch(const std::string& levelSelectFile = "LevelSelect.json") {
        m_events.reset();
        m_runtime.reset();
        m_runtime = std::make_unique<platform::Runtime>();
        m_runtime->SetRegistry(m_registry);
        m_runtime->SetAssetsRoot(m_dir + "/assets");
        m_runtime->SetScreenSize({540, 960});
        m_runtime->SetBuildList(
            {{"Menu", "Menu.json"}, {"LevelSelect", levelSelectFile}, {"Game", "Game.json"}, {"Sticker", "Sticker.json"}});
        ASSERT_TRUE(m_runtime->LoadSceneNow("Menu"));
        m_events = std::make_unique<platform::EventSystem>(*m_runtime);
        m_runtime->SetInputStage(m_events.get());
        Run(0.1f);
    }
    // Asks for a scene and runs until it has started.
    void Open(const std::string& scene) {
        m_runtime->LoadScene(scene);
        Run(0.1f);
    }
    void Run(float seconds) {
        for (int i = 0, n = static_cast<int>(seconds / kFrame + 0.5f); i < n; ++i) m_runtime->Step(kFrame);
    }
    std::string SceneName() const { return m_runtime->ActiveScene()->name(); }

    template <class T>
    T* System() {
        auto* engine = Quorvin::Core::QuorEngine::Instance();
        return engine ? engine->GetSystem<T>() : nullptr;
    }
    Quorvin::Serialization::GamePersisters* Persisters() { return System<Quorvin::Serialization::GamePersisters>(); }
    Puddlefern::Coloring::ColoringPersister* Coloring() {
        return Persisters() ? Persisters()->GetPersister<Puddlefern::Coloring::ColoringPersister>() : nullptr;
    }
    Quorvin::Audio::SfxManager* Sfx() {
        auto* audio = System<Quorvin::Audio::AudioSystem>();
        return audio ? audio->GetManager<Quorvin::Audio::SfxManager>() : nullptr;
    }
    // Players of the sound manager that are playing that clip now.
    int Playing(const std::string& clip) {
        int n = 0;
        for (const auto& p : Sfx()->m_sources) n += p && p->IsPlaying() && p->GetAudioName() == clip;
        return n;
    }

    // The first object of that name in the active scene, inactive ones too.
    platform::GameObject* Find(const std::string& name) { return pftest::Find(*m_runtime, name); }
    template <class T>
    T* Get(const std::string& objectName) {
        platform::GameObject* g = Find(objectName);
        return g ? g->GetComponent<T>() : nullptr;
    }
    static platform::Vector2 Centre(platform::GameObject* g) { return pftest::Centre(g); }
    // Finger input the way the app gets it: queued, then handled in the next frame.
    void Tap(platform::GameObject* g) {
        ASSERT_NE(g, nullptr);
        TapAt(Centre(g));
    }
    void TapAt(platform::Vector2 at) {
        platform::Input::PushPointer(0, platform::PointerAction::Down, at);
        m_runtime->Step(kFrame);
        platform::Input::PushPointer(0, platform::PointerAction::Up, at);
        m_runtime->Step(kFrame);
    }
    // Down at `from`, one move a frame in `steps` equal steps, up at the end.
    void Drag(platform::Vector2 from, platform::Vector2 to, int steps) {
        platform::Input::PushPointer(0, platform::PointerAction::Down, from);
        m_runtime->Step(kFrame);
        for (int i = 1; i <= steps; ++i) {
            platform::Input::PushPointer(0, platform::PointerAction::Move, from + (to - from) * (float(i) / float(steps)));
            m_runtime->Step(kFrame);
        }
        platform::Input::PushPointer(0, platform::PointerAction::Up, to);
        m_runtime->Step(kFrame);
    }

    std::string DataFile(const std::string& name) {
        return platform::Files::ReadAllText(m_dir + "/data/" + name).value_or("");
    }
    bool WriteData(const std::string& name, const std::string& text) {
        return platform::Files::WriteAllText(m_dir + "/data/" + name, text);
    }

    pftest::TempDir m_tmp{"pf-launch"};
    std::string m_dir = m_tmp.path();
    platform::TypeRegistry m_registry;
    RecordingAudio m_audio;
    platform::RecordingLinkOpener m_links;
    platform::FreeTypeFontEngine m_fonts;
    std::unique_ptr<platform::Runtime> m_runtime;
    std::unique_ptr<platform::EventSystem> m_events;
};

}  // namespace launchtest
