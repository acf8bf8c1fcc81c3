#include "audio/BgmManager.h"

#include "platform/FieldTypes.h"
#include "platform/GameObject.h"
#include "platform/Log.h"

namespace Quorvin::Audio {

PF_FIELDS(BgmManager)

namespace {
constexpr float kMusicFadeSpeed = 1.0f;  // volume per second, in and out
}

void BgmManager::InitAudioManager() { LoadClips(m_audioClips, m_path, "music " + gameObject()->ToString()); }

void BgmManager::OnChangeScene(int level) {
    // Scenes outside the build list have no index (negative): no playlist.
    if (level < 0 || level >= static_cast<int>(m_bgms.size()) || level == m_bgmIndex) return;
    m_isMute = false;
    m_bgmIndex = level;
    m_bgmCount = 0;
    const auto& list = m_bgms[static_cast<std::size_t>(level)].m_bgmLevels;
    if (!list.empty()) Play(list[0]);
}

void BgmManager::UpdateAudio(float dt) {
    if (m_bgmIndex < 0 || m_bgmIndex >= static_cast<int>(m_bgms.size())) return;
    CSound* player = m_sourceSound.get();
    if (!player) return;
    if (player->gameObject()->activeSelf() || m_isMute) {
        player->UpdateSound(dt);
        return;
    }
    // The last track ended and freed the player: on to the next one.
    const auto& list = m_bgms[static_cast<std::size_t>(m_bgmIndex)].m_bgmLevels;
    if (list.empty()) return;
    m_bgmCount = (m_bgmCount + 1) % static_cast<int>(list.size());
    player->gameObject()->SetActive(true);
    Play(list[static_cast<std::size_t>(m_bgmCount)]);
}

void BgmManager::Play(const BgmLevelData& bgmData) {
    CSound* player = m_sourceSound.get();
    if (!player || !m_audioClips.count(bgmData.m_name)) return;
    if (player->IsPlaying() && player->Volume() > 0) {
        // The new track replaces the old one once that has faded to silence.
        player->StopFadeSound(kMusicFadeSpeed, [self = platform::Ref<BgmManager>(this), bgmData] {
            if (BgmManager* m = self.get()) m->StartTrack(bgmData);
        });
        return;
    }
    StartTrack(bgmData);
}

void BgmManager::StartTrack(const BgmLevelData& bgmData) {
    CSound* player = m_sourceSound.get();
    auto it = m_audioClips.find(bgmData.m_name);
    if (!player || it == m_audioClips.end()) return;
    // A player with a track waiting or playing is busy: an idle player (freed
    // by the end of a track or by Stop, or authored inactive) that stayed
    // inactive would read as "the track has ended" at the next update, which
    // would move on to the next entry before this one was heard.
    player->gameObject()->SetActive(true);
    player->PlaySound(it->second, bgmData.m_loopCount, bgmData.m_isFadeOnStart, bgmData.m_fadeSpeed, kMusicFadeSpeed,
                      nullptr);
    // After the fade-out of a switch the source sits at silence; a track
    // that does not fade in must start at the player's level, or it would
    // play unheard.
    if (!bgmData.m_isFadeOnStart) player->SetVolume(player->m_maxVolume);
}

void BgmManager::Fade(AudioFadeType fadeType, float fadeSpeed) {
    if (CSound* player = m_sourceSound.get()) player->FadeSound(fadeType, fadeSpeed);
}

void BgmManager::Stop() {
    m_isMute = true;
    if (CSound* player = m_sourceSound.get()) player->ResetSound();
}

float BgmManager::Volume() const {
    CSound* player = m_sourceSound.get();
    return player ? player->Volume() : 0.0f;
}

void BgmManager::SetVolume(float volume) {
    if (CSound* player = m_sourceSound.get()) player->SetVolume(volume);
}

}  // namespace Quorvin::Audio
