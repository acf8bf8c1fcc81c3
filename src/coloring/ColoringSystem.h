// The colouring app's own engine system: applies the stored volumes, picks
// the background music for each scene, decides when the rate prompt is due,
// and holds the app-wide switches and links other systems read (the Amazon
// build flag, the privacy prompt switch, the more-games links).
#pragma once

#include <string>

#include "core/ISystem.h"
#include "platform/Component.h"
#include "platform/Object.h"
#include "prompts/IAppSwitches.h"

namespace Quorvin::Audio {
class SfxManager;
}
namespace Quorvin::Serialization {
class GamePersisters;
}
namespace RateGameSystem {
class RateGameManager;
}

namespace Puddlefern::Coloring {

class ColoringPersister;

class ColoringSystem : public platform::Component, public Quorvin::Core::ISystem, public Prompts::IAppSwitches {
    PF_COMPONENT(ColoringSystem)
public:
    template <class V>
    void Fields(V& v) {
        v("IsAmazon", IsAmazon);
        v("m_active", m_active);
        v("MoreAndroid1", MoreAndroid1);
        v("MoreIOS1", MoreIOS1);
        v("MoreAmazon", MoreAmazon);
        v("m_isUsingOneBGM", m_isUsingOneBGM);
        v("m_musicPath", m_musicPath);
    }

    static constexpr const char* m_bgmMenu = "bg_kids_menu";      // the menu's music
    static constexpr const char* m_bgmGame = "bg_kids_gameplay";  // every other scene's

    bool IsAmazon = false;  // a build for the Amazon app store
    bool m_active = true;   // false: the privacy prompt is never shown
    // More-games links (another app's store page on Android and iOS, a store
    // search in the Amazon store). Empty links are never opened.
    std::string MoreAndroid1;
    std::string MoreIOS1;
    std::string MoreAmazon;
    bool m_isUsingOneBGM = false;  // the menu music everywhere
    // Resources folder of the two music tracks, loaded into the sound
    // manager beside its effects (it reads one folder of its own).
    std::string m_musicPath = "Audio/Music";

    // ISystem
    void InitSystem() override {}
    void StartSystem(Quorvin::Core::QuorEngine& gameEngine) override;
    // The back key goes one screen back (BackKey.h).
    void UpdateSystem(float) override;
    void OnChangeScene(int index) override;

    // Prompts::IAppSwitches
    bool IsAmazonBuild() const override { return IsAmazon; }
    bool IsPrivacyPromptActive() const override { return m_active; }

    // The live volumes; setting one also stores it in the colouring state
    // (Sfx, Bgm), written with the next save of all persisters.
    bool IsSoundOn() const;
    void SetSoundOn(bool on);
    bool IsBGMOn() const;
    void SetBGMOn(bool on);
    // The grown-ups' "stay inside" for the brush, kept in the drawing choices.
    bool IsStayInside() const;
    void SetStayInside(bool on);

    const std::string& MoreGameLink() const { return IsAmazon ? MoreAmazon : MoreAndroid1; }
    const std::string& GetCurrentBGM() const { return m_currentBGM; }
    int IndexScene() const { return m_indexScene; }

private:
    void PlayMusic(const char* name);

    platform::Ref<Quorvin::Audio::SfxManager> m_sfxManager;
    platform::Ref<Quorvin::Serialization::GamePersisters> m_persisters;
    platform::Ref<ColoringPersister> m_coloringPersister;
    platform::Ref<RateGameSystem::RateGameManager> m_rategameManager;
    int m_indexScene = -1;
    std::string m_currentBGM;
};

}  // namespace Puddlefern::Coloring
