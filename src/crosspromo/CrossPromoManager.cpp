/*
 * Fetches a catalogue of promotions as JSON, caches the pictures it lists as files, and shows them
 * through a banner and a pop-up in scene 0. A run goes from DownloadJson through GetJson,
 * DownloadImages, LoadIconImages for the banners, OnBannersLoaded and LoadIconImages for the
 * pop-ups to OnPopupsLoaded. There the downloaded catalogue replaces the stored one, if no step
 * failed and something differs. The views are shown from stored data, so they need not wait for a
 * download. m_isDownloading spans the run and keeps a second one out; two more flags carry failure
 * and difference from step to step.
 */
#include "crosspromo/CrossPromoManager.h"

#include "audio/AudioSystem.h"
#include "audio/SfxManager.h"
#include "core/GamePersisters.h"
#include "core/QuorEngine.h"
#include "crosspromo/CrossPromoBanner.h"
#include "crosspromo/CrossPromoPersister.h"
#include "crosspromo/CrossPromoPopup.h"
#include "crosspromo/CrossPromoUtils.h"
#include "platform/FieldTypes.h"
#include "platform/BackgroundWriter.h"
#include "platform/Files.h"
#include "platform/ImageDecoder.h"
#include "platform/Log.h"
#include "platform/Runtime.h"
#include "platform/Texture2D.h"
#include "prompts/IAppSwitches.h"

namespace CrossPromo {

PF_FIELDS(CrossPromoManager)

namespace {
void Info(const std::string& text) { platform::Log::Info(text); }
void Error(const std::string& text) { platform::Log::Error(text); }
}  // namespace

platform::WebLimits CrossPromoManager::CatalogueLimits() {
    platform::WebLimits l;
    // 1 << 20 is 1,048,576 bytes, so 1 MiB for the JSON text.
    l.maxBodyBytes = std::size_t{1} << 20;
    return l;
}

platform::WebLimits CrossPromoManager::ImageLimits() {
    platform::WebLimits l;
    // 4 << 20 is 4,194,304 bytes: 4 MiB, for one picture rather than for the whole set.
    l.maxBodyBytes = std::size_t{4} << 20;
    return l;
}

CrossPromoPersister* CrossPromoManager::Persister() const { return m_persister.get(); }

void CrossPromoManager::InitSystem() {
    // Consumed by the first OnChangeScene, which must tell the start of the app from a later
    // return to the menu.
    m_isGameStart = true;
    m_isSystemAdsOn = true;
}

void CrossPromoManager::StartSystem(Quorvin::Core::QuorEngine& engine) {
    m_system = engine.GetSystem<Prompts::IAppSwitches>();
    const Prompts::IAppSwitches* app = m_system.get();
    // The conditional binds looser than &&, so a missing switches system also selects the Android
    // address.
    m_jsonURL = app && app->IsAmazonBuild() ? m_jsonUrlAmazon : m_jsonUrlAndroid;
    if (auto* audio = engine.GetSystem<Quorvin::Audio::AudioSystem>())
        m_sfxManager = audio->GetManager<Quorvin::Audio::SfxManager>();
    m_gamePersisters = engine.GetSystem<Quorvin::Serialization::GamePersisters>();
    if (m_gamePersisters) m_persister = m_gamePersisters->GetPersister<CrossPromoPersister>();
    if (!m_persister) Error("cross promo : no cross promo persister below the persisters system");
    std::string folder = CrossPromoUtils::CacheFolder();
    if (!platform::Files::DirectoryExists(folder)) platform::Files::CreateDirectory(folder);
    if (m_banner) m_banner->InitView(m_persister.get());
    // Follows InitView, and works on the catalogue already stored, since the download starts
    // further down.
    ShowBanner(2);
    if (m_popup) m_popup->InitView(m_persister.get());
    DownloadJson();
}

void CrossPromoManager::UpdateSystem(float dt) {
    if (m_banner) m_banner->UpdateView(dt);
    if (m_popup) m_popup->UpdateView(dt);
}

void CrossPromoManager::OnChangeScene(int index) {
    m_currentSceneIndex = index;
    if (m_isGameStart) {
        // The scene the app starts in downloads nothing; a start outside the
        // menu still hides the banner.
        m_isGameStart = false;
        if (index > 0 && m_banner) m_banner->Hide();
        if (index > 0 && m_popup) m_popup->CancelPending();
        return;
    }
    // An index below 0 starts a download too, but ShowBanner and ShowPopup then return early
    // because they require exactly 0.
    if (index <= 0) {
        OnMainMenu();
        return;
    }
    if (m_banner) m_banner->Hide();
    if (m_popup) m_popup->CancelPending();
}

void CrossPromoManager::OnMainMenu() {
    DownloadJson();
    ShowBanner(2);
    ShowPopup(2);
}

void CrossPromoManager::ShowBanner(int delay) {
    if (m_currentSceneIndex != 0 || !m_persister || !m_banner) return;
    if (m_persister->StoredData().banners.empty()) return;
    m_banner->Show(delay);
}

void CrossPromoManager::ShowPopup(int delay) {
    // Unlike the banner, the pop-up also depends on m_isSystemAdsOn.
    if (m_currentSceneIndex != 0 || !m_persister || !m_popup || !m_isSystemAdsOn) return;
    if (m_persister->StoredData().popups.empty()) return;
    m_popup->Show(delay);
}

void CrossPromoManager::DownloadJson() {
    // The flag stays up until the pictures are done as well, so quick returns to the menu cannot
    // start overlapping runs that share the same flags.
    if (m_isDownloading) {
        Info("cross promo : try to load json, but still downloading last request");
        return;
    }
    if (m_jsonURL.empty()) {
        Info("cross promo : empty json url");
        return;
    }
    if (!m_persister) return;
    if (m_persister->IsIntervalValid(m_loadJsonInterval)) {
        platform::Runtime::Current().StartRoutine(this, GetJson());
    } else {
        Info("cross promo : try to load json, but interval too short");
    }
}

platform::Routine CrossPromoManager::GetJson() {
    // From here each way a run ends must lower this flag again, or DownloadJson would refuse all
    // later requests.
    m_isDownloading = true;
    Info("cross promo : try to load json ");
    platform::WebGet get(m_jsonURL, CatalogueLimits());
    platform::WebResponse response = co_await get;
    if (!response.ok) {
        Error("cross promo : Json Load Failed" + response.error);
        m_isImagesDownloadFailed = true;
        m_isDownloading = false;
        if (m_persister) m_persister->OnLoadFailed();
        co_return;
    }
    Info("cross promo : load json  success");
    std::string text(response.body.begin(), response.body.end());
    // Text the persister does not accept ends the run here, before any picture is requested.
    if (m_persister && m_persister->SetDownloadedData(text))
        DownloadImages(m_persister->DownloadedData());
    else
        m_isDownloading = false;
}

void CrossPromoManager::DownloadImages(const CrossPromoPersisterData& downloadedData) {
    // Both flags describe a single run, so what the previous one left is cleared before the first
    // picture list is compared.
    m_isImagesDownloadFailed = false;
    m_isDifferentVersion = false;
    Info("cross promo : Start downloading, Image banner total : " + std::to_string(downloadedData.banners.size()));
    // Copied because the pop-up list is needed only after the banner pictures have arrived, many
    // frames later perhaps, and must not depend on the persister's record staying unchanged.
    CrossPromoPersisterData downloaded = downloadedData;
    std::vector<IconData> stored = m_persister->StoredData().banners;
    // A Ref instead of a bare this: if the manager is gone when the list completes, get() gives
    // null and the callback does nothing.
    platform::Ref<CrossPromoManager> self(this);
    platform::Runtime::Current().StartRoutine(
        this, LoadIconImages(downloaded.banners, std::move(stored), true, [self, downloaded] {
            if (CrossPromoManager* m = self.get()) m->OnBannersLoaded(downloaded);
        }));
}

void CrossPromoManager::OnBannersLoaded(CrossPromoPersisterData downloaded) {
    // LoadIconImages calls back after a failure too, so the flag decides whether to go on.
    // Stopping here skips OnPopupsLoaded, hence m_isDownloading is lowered on the spot.
    if (m_isImagesDownloadFailed || !m_persister) {
        m_isDownloading = false;
        return;
    }
    Info("cross promo : Start downloading, Image popup total : " + std::to_string(downloaded.popups.size()));
    platform::Ref<CrossPromoManager> self(this);
    platform::Runtime::Current().StartRoutine(
        this, LoadIconImages(std::move(downloaded.popups), m_persister->StoredData().popups, true, [self] {
            if (CrossPromoManager* m = self.get()) m->OnPopupsLoaded();
        }));
}

void CrossPromoManager::OnPopupsLoaded() {
    // After a failed picture or with an unchanged catalogue the stored data and the views stay as
    // they are; the clean-up below runs either way.
    if (!m_isImagesDownloadFailed && m_isDifferentVersion && m_persister) {
        Info("cross promo : refresh stored json");
        m_persister->OnLoadSuccess();
        if (m_banner) m_banner->RefreshIcons();
        if (m_popup) m_popup->RefreshIcon();
        // The stored list may have been empty when the menu opened, in which case no banner was
        // shown then. ShowBanner checks the scene again, as the player may have left the menu
        // meanwhile.
        ShowBanner(0);
    }
    m_isDownloading = false;
    if (m_persister) m_persister->CleanDownloadedData();
}

// Records the failure but does not end the run: the caller must still call onComplete and leave,
// since the completion step lowers m_isDownloading.
void CrossPromoManager::FailImage(const std::string& why) {
    Error("cross promo : Load Failed" + why);
    m_isImagesDownloadFailed = true;
    if (m_persister) m_persister->OnLoadFailed();
}

// The lists are taken by value because the routine is suspended across frames and outlives its
// caller's variables. Its exits, early ones included, call onComplete first.
platform::Routine CrossPromoManager::LoadIconImages(std::vector<IconData> iconData, std::vector<IconData> storedIconData,
                                                    bool isUsingOrder, std::function<void()> onComplete) {
    // The difference flag is only raised here, never lowered, so a change found among the banners
    // still counts after the pop-ups match.
    if (!m_isDifferentVersion && !CrossPromoPersister::IsTotalDataSimilar(storedIconData, iconData))
        m_isDifferentVersion = true;
    for (std::size_t i = 0; i < iconData.size(); ++i) {
        std::string fileName = CrossPromoUtils::GetFileName(iconData[i].img);
        int index = isUsingOrder ? static_cast<int>(i) : -1;
        if (!m_isDifferentVersion && !CrossPromoPersister::IsInStoredData(storedIconData, iconData[i], index))
            m_isDifferentVersion = true;
        // The name comes from the catalogue: only a plain base name may become a file.
        if (!CrossPromoUtils::IsSafeFileName(fileName)) {
            // One refused name fails the whole run, not just this entry, so a catalogue is taken
            // over complete or not at all.
            FailImage(" image name is not a plain file name: \"" + platform::WebClient::Printable(fileName) + "\"");
            onComplete();
            co_return;
        }
        std::string path = CrossPromoUtils::CachePath(fileName);
        // A cached picture is recognised by file name alone. This also lets a later run resume: if
        // the third of five pictures failed, the first two are skipped next time.
        if (platform::Files::Exists(path)) continue;

        Info("cross promo : Load Icon IconData list of " + std::to_string(storedIconData.size()) + " " + std::to_string(i) +
             " - fileName : " + fileName);
        platform::WebGet get(iconData[i].img, ImageLimits());
        platform::WebResponse response = co_await get;
        if (!response.ok) {
            FailImage(response.error);
            onComplete();
            co_return;
        }
        // Whatever the address says, the cache holds PNG; a body that is no
        // picture (an error page) is a failed image, never cached. Decoding,
        // encoding and the synced write are the background writer's (a worker
        // thread natively), so a large icon costs the frame nothing.
        struct Arrival {
            bool finished = false, ok = false;
            std::string decodeError;
        };
        // Shared by the routine and both writer callbacks, so it stays alive for the writer even
        // if the routine is dropped while waiting.
        auto arrival = std::make_shared<Arrival>();
        std::vector<platform::FileWrite> files(1);
        files[0].path = path;
        files[0].make = [body = std::move(response.body), arrival]() -> std::vector<std::uint8_t> {
            platform::Texture2D texture(1, 1);
            std::string error;
            if (!platform::ImageDecoder::Decode(body, texture, error, kMaxImageSide)) {
                // Kept for the failure message below, where an empty decodeError means the picture
                // was decoded but could not be written.
                arrival->decodeError = error.empty() ? "not a picture" : error;
                return {};
            }
            return texture.EncodeToPNG();
        };
        platform::BackgroundWriter::Current().Submit("cross promo icon " + path, std::move(files),
                                                     [arrival](const platform::WriteOutcome& o) {
                                                         arrival->ok = o.ok;
                                                         // Set after ok, because the waiting loop reads the
                                                         // result as soon as it sees finished.
                                                         arrival->finished = true;
                                                     });
        while (!arrival->finished) co_await platform::NextFrame{};
        if (!arrival->ok) {
            FailImage(arrival->decodeError.empty() ? " cannot write " + fileName : " " + arrival->decodeError);
            onComplete();
            co_return;
        }
    }
    // Reached at once for an empty list, so a catalogue without pop-ups still passes through
    // OnPopupsLoaded and finishes its run.
    onComplete();
}

}  // namespace CrossPromo
