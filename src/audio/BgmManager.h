// BgmManager: one music player with a playlist per scene index. A scene
// change starts that scene's playlist (fading out the track that plays);
// each track that ends gives way to the next, round the list.
#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "audio/AudioFadeType.h"
#include "audio/BgmLevelData.h"
#include "audio/CSound.h"
#include "audio/ClipLibrary.h"
#include "audio/IAudioManager.h"
#include "platform/AudioClip.h"
#include "platform/Component.h"
#include "platform/Object.h"

namespace Quorvin::Audio {

class BgmManager : public platform::Component, public IAudioManager {
    PF_COMPONENT(BgmManager)
public:
    template <class V>
    void Fields(V& v) {
        v("m_sourceSound", m_sourceSound);
        v("m_bgms", m_bgms);
        v("m_path", m_path);
    }

    platform::Ref<CSound> m_sourceSound;  // the music player
    std::vector<BgmLevelsData> m_bgms;    // playlist per scene index
    std::string m_path;                   // resources folder of the music clips

    // IAudioManager. Volume is the player's.
    float Volume() const override;
    void SetVolume(float volume) override;
    void InitAudioManager() override;
    void OnChangeScene(int level) override;
    void UpdateAudio(float dt) override;

    // Starts the track, after fading out the one that is heard.
    void Play(const BgmLevelData& bgmData);
    void Fade(AudioFadeType fadeType, float fadeSpeed);
    // Silences the music until a scene change to another index.
    void Stop();

    // Run-time state.
    ClipTable m_audioClips;
    int m_bgmIndex = -1;  // scene index whose playlist plays
    int m_bgmCount = 0;   // position in that playlist
    bool m_isMute = false;

private:
    void StartTrack(const BgmLevelData& bgmData);
};

}  // namespace Quorvin::Audio
