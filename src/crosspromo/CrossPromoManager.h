// The cross-promotion system: downloads the catalogue at most once per
// interval (at start and on every return to the menu), fetches every image
// into the "crosspromo" cache, replaces the stored catalogue only when it
// changed and every image arrived, and drives the banner and the pop-up on
// its own canvas over the menu. Log lines begin with "cross promo : ".
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "core/ISystem.h"
#include "crosspromo/CrossPromoPersisterData.h"
#include "platform/Component.h"
#include "platform/Object.h"
#include "platform/Routine.h"
#include "platform/WebClient.h"

namespace Quorvin::Audio {
class SfxManager;
}
namespace Quorvin::Serialization {
class GamePersisters;
}
namespace Prompts {
class IAppSwitches;
}

namespace CrossPromo {

class CrossPromoBanner;
class CrossPromoPersister;
class CrossPromoPopup;

class CrossPromoManager : public platform::Component, public Quorvin::Core::ISystem {
    PF_COMPONENT(CrossPromoManager)
public:
    template <class V>
    void Fields(V& v) {
        v("m_jsonUrlIOS", m_jsonUrlIOS);
        v("m_jsonUrlAndroid", m_jsonUrlAndroid);
        v("m_jsonUrlAmazon", m_jsonUrlAmazon);
        v("m_loadJsonInterval", m_loadJsonInterval);
        v("m_banner", m_banner);
        v("m_popup", m_popup);
    }

    static constexpr const char* m_folderName = "crosspromo";
    // What a download may take: the catalogue, then each image.
    static platform::WebLimits CatalogueLimits();
    static platform::WebLimits ImageLimits();
    static constexpr int kMaxImageSide = 1024;

    // Catalogue addresses; the Android one is used, the Amazon one on an
    // Amazon build. The iOS one is kept with them and read by nothing.
    std::string m_jsonUrlIOS;
    std::string m_jsonUrlAndroid;
    std::string m_jsonUrlAmazon;
    int m_loadJsonInterval = 3600;  // least seconds between two catalogue downloads
    platform::Ref<CrossPromoBanner> m_banner;
    platform::Ref<CrossPromoPopup> m_popup;

    // ISystem
    void InitSystem() override;
    void StartSystem(Quorvin::Core::QuorEngine& engine) override;
    void UpdateSystem(float dt) override;
    void OnChangeScene(int index) override;

    void DownloadJson();
    void ShowBanner(int delay);
    void ShowPopup(int delay);
    // Switches the pop-up on or off (on at start).
    void SetAdsStatus(bool adStatus) { m_isSystemAdsOn = adStatus; }

    bool IsDownloading() const { return m_isDownloading; }
    bool IsSystemAdsOn() const { return m_isSystemAdsOn; }
    bool IsImagesDownloadFailed() const { return m_isImagesDownloadFailed; }
    int CurrentSceneIndex() const { return m_currentSceneIndex; }
    const std::string& JsonUrl() const { return m_jsonURL; }
    CrossPromoPersister* Persister() const;

private:
    void OnMainMenu();
    platform::Routine GetJson();
    void DownloadImages(const CrossPromoPersisterData& downloadedData);
    platform::Routine LoadIconImages(std::vector<IconData> iconData, std::vector<IconData> storedIconData, bool isUsingOrder,
                                     std::function<void()> onComplete);
    void FailImage(const std::string& why);
    void OnBannersLoaded(CrossPromoPersisterData downloaded);
    void OnPopupsLoaded();

    platform::Ref<Quorvin::Serialization::GamePersisters> m_gamePersisters;
    platform::Ref<CrossPromoPersister> m_persister;
    platform::Ref<Quorvin::Audio::SfxManager> m_sfxManager;
    platform::Ref<Prompts::IAppSwitches> m_system;
    int m_currentSceneIndex = 0;
    std::string m_jsonURL;
    bool m_isImagesDownloadFailed = false;
    bool m_isDifferentVersion = false;
    bool m_isGameStart = false;
    bool m_isDownloading = false;
    bool m_isSystemAdsOn = true;
};

}  // namespace CrossPromo
