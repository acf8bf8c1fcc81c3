/*
 * Connects the app to its sound manager and saved state, then reacts to scene changes, the back
 * key and the settings switches. StartSystem has to run first: it fills the references the other
 * methods go through, and each of them tests its reference, so a missing system costs only its own
 * feature. OnChangeScene picks the track and starts it through PlayMusic. The sound and music
 * switches write to the live manager and to the persister, while "stay inside" lives in the
 * persister alone.
 */
#include "coloring/ColoringSystem.h"

#include "audio/AudioSystem.h"
#include "audio/ClipLibrary.h"
#include "audio/SfxManager.h"
#include "coloring/BackKey.h"
#include "coloring/ColoringPersister.h"
#include "core/GamePersisters.h"
#include "core/QuorEngine.h"
#include "crosspromo/CrossPromoManager.h"
#include "platform/FieldTypes.h"
#include "platform/Input.h"
#include "platform/Log.h"
#include "platform/Resources.h"
#include "prompts/RateGameManager.h"

namespace Puddlefern::Coloring {

PF_FIELDS(ColoringSystem)

void ColoringSystem::StartSystem(Quorvin::Core::QuorEngine& gameEngine) {
    m_persisters = gameEngine.GetSystem<Quorvin::Serialization::GamePersisters>();
    if (m_persisters) m_coloringPersister = m_persisters->GetPersister<ColoringPersister>();
    if (auto* audio = gameEngine.GetSystem<Quorvin::Audio::AudioSystem>())
        m_sfxManager = audio->GetManager<Quorvin::Audio::SfxManager>();
    if (!m_coloringPersister) platform::Log::Error("coloring system: no coloring persister below the persisters system");
    if (!m_sfxManager) platform::Log::Error("coloring system: no sound manager in the audio system");

    // The tracks are loaded before the end of this method asks for one by name. With an empty
    // m_musicPath no clips are added, but the stored volumes and the two track names are still
    // handed over.
    if (Quorvin::Audio::SfxManager* sfx = m_sfxManager.get()) {
        if (!m_musicPath.empty())
            Quorvin::Audio::AddClips(sfx->m_audioClips, platform::Resources::LoadAllAudioClips(m_musicPath),
                                     "coloring system music");
        // Each start takes its clip class's volume, so the order of these
        // steps no longer matters for the effects.
        if (ColoringPersister* p = m_coloringPersister.get()) {
            sfx->SetVolume(p->SoundVolume());
            sfx->SetBGMVolume(p->BGMVolume());
        }
        sfx->SetBGMName(m_bgmMenu, m_bgmGame);
    }
    // This app shows no cross-promotion pop-up; the banner stays.
    if (auto* crossPromo = gameEngine.GetSystem<CrossPromo::CrossPromoManager>()) crossPromo->SetAdsStatus(false);
    m_rategameManager = gameEngine.GetSystem<RateGameSystem::RateGameManager>();

    // A track that is already playing is left alone rather than started a second time.
    if (Quorvin::Audio::SfxManager* sfx = m_sfxManager.get(); sfx && !sfx->IsSoundPlaying(m_bgmGame))
        sfx->PlaySound(m_bgmGame, -1, 0, false);
}

void ColoringSystem::PlayMusic(const char* name) {
    if (Quorvin::Audio::SfxManager* sfx = m_sfxManager.get()) sfx->PlaySound(name, -1, 0, false);
    m_currentBGM = name;
    platform::Log::Info(std::string("music: ") + name);
}

void ColoringSystem::UpdateSystem(float) {
    if (platform::Input::GetKeyDown(platform::KeyCode::Escape)) GoBack();
}

void ColoringSystem::OnChangeScene(int index) {
    m_indexScene = index;
    Quorvin::Audio::SfxManager* sfx = m_sfxManager.get();
    if (sfx) {
        // With one track for the whole app, a scene change starts the menu music only if it is not
        // playing, so it runs on from scene to scene. Otherwise scene 0 gets the menu track and
        // every other index the game track.
        if (m_isUsingOneBGM) {
            if (!sfx->IsSoundPlaying(m_bgmMenu)) PlayMusic(m_bgmMenu);
        } else if (index == 0) {
            // The menu always starts its music from the beginning.
            sfx->StopAudioByName(m_bgmGame, false, 0);
            sfx->StopAudioByName(m_bgmMenu, false, 0);
            PlayMusic(m_bgmMenu);
        } else {
            sfx->StopAudioByName(m_bgmMenu, false, 0);
            if (!sfx->IsSoundPlaying(m_bgmGame)) PlayMusic(m_bgmGame);
        }
    }

    // The flag works once per trip: it is cleared before the checks, so a prompt that is not due
    // now cannot come up at a later, unrelated scene change. The level total is reset only after
    // the prompt was shown. With m_showCounter at 3, a total of 2 returns here and is kept, while
    // 3 shows the prompt.
    ColoringPersister* p = m_coloringPersister.get();
    if (!p || !p->IsToStickerScene) return;
    p->IsToStickerScene = false;
    int showCounter = m_rategameManager ? m_rategameManager->m_showCounter : 0;
    if (!m_rategameManager || p->GetTotalSelectedLevel() < showCounter) return;
    m_rategameManager->Show(false);
    p->ResetSelectedLevel();
}

// Any volume above 0 counts as on. SetSoundOn writes only 1 or 0, so a stored 0.4 reads as on, and
// switching off and on again leaves it at 1.
bool ColoringSystem::IsSoundOn() const { return m_sfxManager && m_sfxManager->Volume() > 0; }

void ColoringSystem::SetSoundOn(bool on) {
    if (m_sfxManager) m_sfxManager->SetVolume(on ? 1.0f : 0.0f);
    // Stored too, so the next launch starts with it (saved with the persisters).
    if (ColoringPersister* p = m_coloringPersister.get()) p->SetSoundVolume(on ? 1.0f : 0.0f);
    platform::Log::Info(on ? "sound effects on" : "sound effects off");
}

bool ColoringSystem::IsBGMOn() const { return m_sfxManager && m_sfxManager->BGMVolume() > 0; }

void ColoringSystem::SetBGMOn(bool on) {
    if (m_sfxManager) m_sfxManager->SetBGMVolume(on ? 1.0f : 0.0f);
    if (ColoringPersister* p = m_coloringPersister.get()) p->SetBGMVolume(on ? 1.0f : 0.0f);
    platform::Log::Info(on ? "music on" : "music off");
}

// Without a persister the answer is true, the same as the default of ColoringStroke::Brush.
bool ColoringSystem::IsStayInside() const {
    const ColoringPersister* p = m_coloringPersister.get();
    return !p || p->Drawing().StayInside;
}

void ColoringSystem::SetStayInside(bool on) {
    if (ColoringPersister* p = m_coloringPersister.get()) {
        // SetDrawing takes the whole set of choices, so the current ones are copied first; that
        // keeps the tool and brush size the tool picker stored.
        DrawingChoices choices = p->Drawing();
        choices.StayInside = on;
        p->SetDrawing(choices);
    }
    platform::Log::Info(on ? "brush stays inside the lines" : "brush crosses the lines");
}

}  // namespace Puddlefern::Coloring
