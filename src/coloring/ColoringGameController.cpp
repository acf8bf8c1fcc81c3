/*
 * Connects the colouring screen to the engine's systems and to scene changes. At start it looks up
 * the persisters and the sound manager, settles which picture is open and only then starts the
 * level, which calls back for the sprite and the indices. On the way out, ChangeScene saves the
 * state before loading the next scene. Missing systems are tolerated: defaults stand in for the
 * persister, and sounds are skipped.
 */
#include "coloring/ColoringGameController.h"

#include "audio/AudioSystem.h"
#include "audio/SfxManager.h"
#include "coloring/ColoringLevel.h"
#include "coloring/ColoringPersister.h"
#include "coloring/ColoringSystem.h"
#include "core/GamePersisters.h"
#include "core/QuorEngine.h"
#include "platform/FieldTypes.h"
#include "platform/Resources.h"
#include "platform/Runtime.h"

namespace Puddlefern::Coloring {

PF_FIELDS(ColoringGameController)

void ColoringGameController::InitSceneController(Quorvin::Core::ISceneStarter&) {}

void ColoringGameController::StartSceneController(Quorvin::Core::ISceneStarter& sceneStarter) {
    if (Quorvin::Core::QuorEngine* engine = sceneStarter.Engine()) {
        m_system = engine->GetSystem<ColoringSystem>();
        m_persisters = engine->GetSystem<Quorvin::Serialization::GamePersisters>();
        if (auto* p = m_persisters.get()) m_persister = p->GetPersister<ColoringPersister>();
        if (auto* audio = engine->GetSystem<Quorvin::Audio::AudioSystem>())
            m_sfxManager = audio->GetManager<Quorvin::Audio::SfxManager>();
    }
    // Opened without a chosen picture (directly, for testing): the default one.
    ColoringPersister* p = m_persister.get();
    // A negative index means that no picture was chosen. The default is written back, so the
    // persister and m_pictureLevel agree on the picture.
    if (p && p->CurrentLevelIndex < 0) p->CurrentLevelIndex = s_defaultPicture;
    m_pictureLevel = p ? p->CurrentLevelIndex : s_defaultPicture;
    m_pictureGame = p ? p->CurrentGameIndex : 0;
    // Must come last: InitLevel asks this controller for the sprite, level and game index, which
    // depend on the values set above.
    if (ColoringLevel* level = m_level.get()) level->InitLevel(this);
}

void ColoringGameController::UpdateSceneController(float dt) {
    if (ColoringLevel* level = m_level.get()) level->UpdateLevel(dt);
}

void ColoringGameController::OnApplicationPause(bool) {
    // Both on pause and on resume: the picture is saved either way.
    if (ColoringLevel* level = m_level.get()) level->OnPause();
}

std::shared_ptr<platform::Sprite> ColoringGameController::GetGameLevelSprite() const {
    // The fallback below numbers its files from 1, so picture 0 loads "Coloring/Book1/1"; widening
    // before the + 1 keeps the largest int from overflowing.
    if (ColoringPersister* p = m_persister.get()) return p->GetGameLevelSprite();
    // No persisters (the scene opened on its own): the first picture book.
    return platform::Resources::LoadSprite("Coloring/Book1/" + std::to_string(static_cast<long long>(m_pictureLevel) + 1));
}

// Stays 0-based, unlike the sprite's file name: the first picture gives "0".
std::string ColoringGameController::GetCurrentLevel() const { return std::to_string(m_pictureLevel); }

std::string ColoringGameController::GetCurrentGameIndex() const { return std::to_string(m_pictureGame); }

// Covers the persisters' state only; the canvas texture is saved by ColoringLevel before it calls
// here.
void ColoringGameController::ChangeScene(const std::string& scene) {
    // A failed save is logged by the persisters; the child still moves on.
    if (auto* p = m_persisters.get()) p->SaveAll();
    platform::Runtime::Current().LoadScene(scene);
}

void ColoringGameController::ToLevelSelect() { ChangeScene(m_levelSelectName); }

void ColoringGameController::ToSticker() {
    // Set before ChangeScene, so the flag is already in place when SaveAll runs.
    if (ColoringPersister* p = m_persister.get()) p->IsToStickerScene = true;
    ChangeScene("Sticker");
}

void ColoringGameController::OnPlaySound(const std::string& sound) {
    if (auto* sfx = m_sfxManager.get()) sfx->PlaySound(sound, 1, 0.0f, false);
}

}  // namespace Puddlefern::Coloring
