/*
 * Plays clips by name on a fixed set of players. InitAudioManager fills the clip table and has to
 * come before the first request; a request then looks up its clip, claims a free player, sets the
 * volume and starts it, and UpdateAudio moves the players on each frame. Stops and volume changes
 * pick players by the clip name they report.
 */
#include "audio/SfxManager.h"

#include "platform/FieldTypes.h"
#include "platform/GameObject.h"
#include "platform/Log.h"

namespace Quorvin::Audio {

PF_FIELDS(SfxManager)

namespace {
constexpr float kSfxFadeInSpeed = 0.5f;  // volume per second
}

void SfxManager::InitAudioManager() {
    LoadClips(m_audioClips, m_path, "sound effects " + gameObject()->ToString());
    // The players' objects start inactive; GetAvailableSound activates one when it hands it out.
    for (const auto& s : m_sources)
        if (CSound* p = s.get()) p->gameObject()->SetActive(false);
}

void SfxManager::OnChangeScene(int) {}

void SfxManager::UpdateAudio(float dt) {
    for (const auto& s : m_sources)
        if (CSound* p = s.get()) p->UpdateSound(dt);
}

bool SfxManager::IsBGMName(const std::string& clipName) const { return clipName == m_gameBGM || clipName == m_menuBGM; }

void SfxManager::PlaySound(const std::string& audioClipName, int loopCount, float delay, bool isFade,
                           SoundCallback onStopCallback) {
    // The name is checked before a player is claimed: claiming activates the player's object,
    // which an unknown name would leave active with nothing to play.
    auto it = m_audioClips.find(audioClipName);
    if (it == m_audioClips.end()) return;
    CSound* player = GetAvailableSound();
    if (!player) return;
    // A player keeps no volume of its own between clips: each start takes
    // the volume of its clip's class, so music and effects never borrow
    // each other's setting.
    player->SetVolume(IsBGMName(audioClipName) ? m_BGMVolume : m_volume);
    player->PlaySound(it->second, loopCount, isFade, delay, kSfxFadeInSpeed, std::move(onStopCallback));
}

void SfxManager::PlaySound(const SfxData& sfxData) {
    const std::string& name = sfxData.m_sfxName;
    if (name.empty()) return;
    if (sfxData.m_shouldStop) {
        // With isFade false the clip stops at once and the final 1 goes unused.
        StopAudioByName(name, false, 1);
        return;
    }
    if (sfxData.m_shouldUnique && IsSoundPlaying(name)) return;
    // Extra repetitions become a total: 0 gives 1 play, 2 gives 3, and -5 becomes -1, endless.
    const int loop = sfxData.m_loopCount < 0 ? -1 : sfxData.m_loopCount + 1;
    PlaySound(name, loop, sfxData.m_delay, sfxData.m_isFadeOnPlay, nullptr);
}

void SfxManager::PlaySound(std::span<const SfxData> sfxData) {
    for (const auto& d : sfxData) PlaySound(d);
}

void SfxManager::PlaySoundByName(const std::string& audioClipName) { PlaySound(SfxData(audioClipName)); }

void SfxManager::StopAllAudio() {
    for (const auto& s : m_sources)
        if (CSound* p = s.get()) p->ResetSound();
}

void SfxManager::StopAudioByName(const std::string& audioClipName, bool isFade, float delay) {
    for (const auto& s : m_sources) {
        CSound* p = s.get();
        if (!p || p->GetAudioName() != audioClipName) continue;
        if (isFade)
            p->StopFadeSound(delay, [ref = platform::Ref<CSound>(p)] {
                // The fade can outlast the player, so the callback keeps a Ref and checks it again
                // instead of holding the raw pointer.
                if (CSound* q = ref.get()) q->ResetSound();
            });
        else
            p->ResetSound();
    }
}

bool SfxManager::IsSoundPlaying(const std::string& audioClipName) const {
    for (const auto& s : m_sources)
        if (CSound* p = s.get(); p && p->IsPlaying() && p->GetAudioName() == audioClipName) return true;
    return false;
}

CSound* SfxManager::GetAvailableSound() {
    for (const auto& s : m_sources) {
        CSound* p = s.get();
        if (p && p->IsFree()) {
            p->gameObject()->SetActive(true);
            return p;
        }
    }
    return nullptr;
}

// Idle players may be set too, which has no lasting effect because PlaySound sets the volume again
// at each start.
void SfxManager::SetVolume(float volume) {
    m_volume = volume;
    for (const auto& s : m_sources)
        if (CSound* p = s.get(); p && !IsBGMName(p->GetAudioName())) p->SetVolume(volume);
}

void SfxManager::SetBGMVolume(float volume) {
    m_BGMVolume = volume;
    for (const auto& s : m_sources)
        if (CSound* p = s.get(); p && IsBGMName(p->GetAudioName())) p->SetVolume(volume);
}

// Stores the names only: a clip already playing keeps its volume until the next SetVolume or
// SetBGMVolume that covers its class.
void SfxManager::SetBGMName(const std::string& menuBGM, const std::string& gameBGM) {
    m_menuBGM = menuBGM;
    m_gameBGM = gameBGM;
}

}  // namespace Quorvin::Audio
