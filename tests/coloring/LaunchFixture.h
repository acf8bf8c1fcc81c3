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

namespace launchtest {

using Edits = std::vector<std::pair<std::string, std::string>>;

// Keeps time like the headless output and remembers the clips it started.
class RecordingAudio : public platform::SimulatedAudio {
public:
    int Play(std::shared_ptr<platform::AudioClip> clip, float volume, bool loop) override {
        started.push_back(clip ? clip->name : std::string());
        return SimulatedAudio::Play(std::move(clip), volume, loop);
    }
    int Starts(const std::string& name) const {
        int n = 0;
        for (const auto& s : started) n += s == name;
        return n;
    }
    std::vector<std::string> started;
};

class LaunchTest : public ::testing::Test {
protected:
    static constexpr float kFrame = 1.0f / 60.0f;

    void SetUp() override {
        std::string tmpl = (std::filesystem::temp_directory_path() / "pf-launch-XXXXXX").string();
        ASSERT_NE(mkdtemp(tmpl.data()), nullptr);
        m_dir = tmpl;
        const std::string real = PF_ASSETS_DIR;
        std::filesystem::create_directories(m_dir + "/assets/templates/Systems");
        std::filesystem::create_directories(m_dir + "/assets/scenes");
        std::filesystem::create_directories(m_dir + "/data");
        std::filesystem::create_directory_symlink(real + "/resources", m_dir + "/assets/resources");
        std::filesystem::create_directory_symlink(real + "/templates/LevelSelect", m_dir + "/assets/templates/LevelSelect");
        platform::Files::SetPersistentDataPath(m_dir + "/data");
        platform::Resources::SetAssetsRoot(m_dir + "/assets");

        Puddlefern::Coloring::RegisterGameTypes(m_registry);

        platform::AudioDevice::SetCurrent(&m_audio);
        platform::LinkOpener::SetCurrent(&m_links);
        m_fonts.Load(platform::FindFontFile(real));
        platform::FontEngine::SetCurrent(&m_fonts);

        for (const char* t : {"GamePersisters", "AudioSystem", "AdSystem", "CrossPromoManager", "RateGameManager",
                              "PrivacyPolicyManager",
                              "PtdSystem", "ColoringSystem"})
            Copy("templates/Systems/" + std::string(t) + ".json", {});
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
        m_runtime.reset();
        platform::Input::Reset();
        platform::AudioDevice::SetCurrent(nullptr);
        platform::LinkOpener::SetCurrent(nullptr);
        platform::FontEngine::SetCurrent(nullptr);
        platform::Files::SetPersistentDataPath("");
        std::error_code ec;
        std::filesystem::remove_all(m_dir, ec);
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
    platform::GameObject* Find(const std::string& name) {
        for (const auto& root : m_runtime->ActiveScene()->roots()) {
            platform::GameObject* found = nullptr;
            root->Walk(true, [&](const platform::GameObject* g) {
                if (!found && g->name() == name) found = const_cast<platform::GameObject*>(g);
                return !found;
            });
            if (found) return found;
        }
        return nullptr;
    }
    template <class T>
    T* Get(const std::string& objectName) {
        platform::GameObject* g = Find(objectName);
        return g ? g->GetComponent<T>() : nullptr;
    }
    static platform::Vector2 Centre(platform::GameObject* g) {
        platform::Vector2 c[4];
        g->transform()->GetWorldCorners(c);
        return (c[0] + c[2]) * 0.5f;
    }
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

    std::string m_dir;
    platform::TypeRegistry m_registry;
    RecordingAudio m_audio;
    platform::RecordingLinkOpener m_links;
    platform::FreeTypeFontEngine m_fonts;
    std::unique_ptr<platform::Runtime> m_runtime;
    std::unique_ptr<platform::EventSystem> m_events;
};

}  // namespace launchtest
