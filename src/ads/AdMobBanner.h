// AdMobBanner: a smart-size AdMob banner at the top of the screen. It
// starts the SDK and, once the SDK is ready, creates the banner, loads it
// and shows it when it has loaded.
#pragma once

#include <memory>
#include <string>

#include "ads/AdmobData.h"
#include "ads/IBanner.h"
#include "platform/AdMobSdk.h"
#include "platform/Events.h"

namespace Quorvin::Monetization {

class AdMobBanner : public IBanner {
public:
    AdMobBanner(platform::AdMobSdk& sdk, const BannerAdmobData& data);
    ~AdMobBanner() override;
    AdMobBanner(const AdMobBanner&) = delete;
    AdMobBanner& operator=(const AdMobBanner&) = delete;

    // Shows or hides the banner once it exists; before that it does nothing.
    void Show(bool flag);

private:
    void CreateBanner();

    platform::AdMobSdk& m_sdk;
    std::string m_unitId;
    std::unique_ptr<platform::AdMobBannerView> m_banner;
    platform::ListenerKey m_loadedKey;
    std::shared_ptr<bool> m_alive = std::make_shared<bool>(true);
};

}  // namespace Quorvin::Monetization
