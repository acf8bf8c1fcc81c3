// An app in a temporary folder for the cross-promotion tests: a persisters
// system with the cross-promotion persister, the shipped cross-promotion
// template pointed at a catalogue on a loopback server, the real web client,
// a menu (build index 0) and one other scene. Launch() starts a fresh run
// over the same data folder; the wall clock is pinned and moved by hand.
#pragma once

#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <thread>
#include <utility>
#include <vector>

#include "core/CoreTypes.h"
#include "core/QuorEngine.h"
#include "crosspromo/CrossPromoBanner.h"
#include "crosspromo/CrossPromoManager.h"
#include "crosspromo/CrossPromoPersister.h"
#include "crosspromo/CrossPromoPopup.h"
#include "crosspromo/CrossPromoTypes.h"
#include "platform/CurlWebClient.h"
#include "platform/Files.h"
#include "platform/GameObject.h"
#include "platform/LinkOpener.h"
#include "platform/Log.h"
#include "platform/PlatformTypes.h"
#include "platform/Resources.h"
#include "platform/Runtime.h"
#include "platform/Scene.h"
#include "platform/TypeRegistry.h"
#include "platform/headless/HeadlessBackend.h"
#include "support/LoopbackServer.h"
#include "support/TestImages.h"
#include "support/TestScope.h"
#include "tween/TweenTypes.h"

namespace crosspromotest {

using CrossPromo::CrossPromoBanner;
using CrossPromo::CrossPromoManager;
using CrossPromo::CrossPromoPersister;
using CrossPromo::CrossPromoPopup;

class CrossPromoTest : public ::testing::Test {
protected:
    static constexpr float kFrame = 1.0f / 60.0f;
    static constexpr std::int64_t kStartSecond = 2'000'000'000;  // 2033

    void SetUp() override {
        // mkdtemp replaces the X's in place, so it needs a writable string, and m_dir takes the
        // name only after that.
        std::string tmpl = (std::filesystem::temp_directory_path() / "pf-crosspromo-XXXXXX").string();
        ASSERT_NE(mkdtemp(tmpl.data()), nullptr);
        m_dir = tmpl;
        std::filesystem::create_directories(m_dir + "/assets/templates/Systems");
        std::filesystem::create_directories(m_dir + "/assets/scenes");
        // Only the resources are linked to the shipped assets. Templates and scenes are real
        // folders of the test, so Write never touches a shipped file, and remove_all in TearDown
        // deletes the link without following it.
        std::filesystem::create_directory_symlink(std::string(PF_ASSETS_DIR) + "/resources", m_dir + "/assets/resources");
        pftest::Scope().DataPath(m_dir + "/data").AssetsRoot(m_dir + "/assets").Links(&m_links).Web(&m_web).ClockNow(m_now);
        platform::RegisterPlatformTypes(m_registry);
        Quorvin::Core::RegisterCoreTypes(m_registry);
        Quorvin::Tween::RegisterTweenTypes(m_registry);
        CrossPromo::RegisterCrossPromoTypes(m_registry);
        Write("templates/Test/Persisters.json", R"({"name": "GamePersisters", "components": [{"type": "GamePersisters"}],
            "children": [{"name": "CrossPromo", "components": [{"type": "CrossPromoPersister"}]}]})");
        // A "template:" name is the path below templates/ without its extension:
        // "template:Test/Persisters" is the file written just above, and the other one is written
        // by UseCatalogue.
        Write("scenes/menu.json",
              R"({"objects": [{"name": "Engine", "components": [{"type": "QuorEngine", "m_systemTemplates": [
            "template:Test/Persisters", "template:Systems/CrossPromoManager"]}]}]})");
        Write("scenes/other.json", R"({"objects": [{"name": "Other"}]})");
        UseCatalogue(m_server.Url("/catalogue.json"));
    }
    void TearDown() override {
        // The runtime goes first, while the web client, the link opener and the data folder are
        // still there for it.
        m_runtime.reset();
        pftest::Scope().NoServices();  // the client and the opener go with the fixture
        std::error_code ec;
        std::filesystem::remove_all(m_dir, ec);
    }

    // `rel` counts from the assets folder. A failed ASSERT here leaves only this helper and marks
    // the test as failed; the caller carries on.
    void Write(const std::string& rel, const std::string& text) {
        std::filesystem::create_directories(std::filesystem::path(m_dir + "/assets/" + rel).parent_path());
        ASSERT_TRUE(platform::Files::WriteAllText(m_dir + "/assets/" + rel, text));
    }
    // The shipped template with the Android catalogue address set to `url`.
    void UseCatalogue(const std::string& url) {
        // Starts from the shipped file on each call, so the empty address is there to be found
        // again. Other edits to the test's copy are lost, so a test that also changes another
        // field calls this first. `url` goes in without JSON escaping.
        auto text = platform::Files::ReadAllText(std::string(PF_ASSETS_DIR) + "/templates/Systems/CrossPromoManager.json");
        ASSERT_TRUE(text);
        const std::string from = R"("m_jsonUrlAndroid": "")";
        auto at = text->find(from);
        ASSERT_NE(at, std::string::npos);
        text->replace(at, from.size(), R"("m_jsonUrlAndroid": ")" + url + "\"");
        Write("templates/Systems/CrossPromoManager.json", *text);
    }

    // A new run opening on the menu (or on `first`, whose file then holds the engine).
    void Launch(const std::string& first = "Menu") {
        m_runtime.reset();
        m_runtime = std::make_unique<platform::Runtime>();
        m_runtime->SetRegistry(m_registry);
        m_runtime->SetAssetsRoot(m_dir + "/assets");
        m_runtime->SetScreenSize({540, 960});
        m_runtime->SetBuildList({{"Menu", "menu.json"}, {"Other", "other.json"}});
        ASSERT_TRUE(m_runtime->LoadSceneNow(first));
    }
    void Run(float seconds) {
        for (int i = 0, n = static_cast<int>(seconds / kFrame + 0.5f); i < n; ++i) m_runtime->Step(kFrame);
    }
    // Frames, with a little real time for the server, until no download runs (20 s at most).
    void RunUntilIdle() {
        auto until = std::chrono::steady_clock::now() + std::chrono::seconds(20);
        do {
            m_runtime->Step(kFrame);
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        } while (Manager() && Manager()->IsDownloading() && std::chrono::steady_clock::now() < until);
        ASSERT_FALSE(Manager() && Manager()->IsDownloading()) << "the download never ended";
    }
    void Open(const std::string& scene) {
        m_runtime->LoadScene(scene);
        m_runtime->Step(kFrame);
    }
    void AdvanceClock(std::int64_t seconds) {
        m_now += seconds;
        pftest::Scope().ClockNow(m_now);
    }

    // Looked up on each call, so it follows the current run. It is null without an engine, and
    // Banner() and Popup() pass that null on.
    CrossPromoManager* Manager() {
        auto* engine = Quorvin::Core::QuorEngine::Instance();
        return engine ? engine->GetSystem<CrossPromoManager>() : nullptr;
    }
    CrossPromoBanner* Banner() { return Manager() ? Manager()->m_banner.get() : nullptr; }
    CrossPromoPopup* Popup() { return Manager() ? Manager()->m_popup.get() : nullptr; }
    // The banner's slots that show an icon, as the links they open.
    std::vector<std::string> ShownIcons() {
        // Needs a running app with a banner. Hidden slots are skipped, so positions here are not
        // slot numbers: with the third of four slots empty, the result is u1, u2, u4. An empty
        // text is an icon shown without a link.
        std::vector<std::string> links;
        for (auto& slot : Banner()->m_icons)
            if (slot && slot->gameObject()->activeSelf()) links.push_back(slot->Url());
        return links;
    }

    // Every file below the data folder with its content.
    std::map<std::string, std::string> DataFiles() {
        // A missing data folder gives an empty map instead of an exception, and an unreadable file
        // still appears, as "?", so comparing two maps notices it.
        std::map<std::string, std::string> files;
        std::error_code ec;
        for (const auto& e : std::filesystem::recursive_directory_iterator(m_dir + "/data", ec))
            if (e.is_regular_file())
                files[std::filesystem::relative(e.path(), m_dir + "/data").string()] =
                    platform::Files::ReadAllText(e.path().string()).value_or("?");
        return files;
    }
    std::vector<std::string> CachedFiles() { return platform::Files::ListFiles(m_dir + "/data/crosspromo"); }
    std::string StoredFile() { return platform::Files::ReadAllText(m_dir + "/data/crosspromo.txt").value_or(""); }

    // A catalogue of banner and pop-up entries, each {image path or address, link}.
    using Entries = std::vector<std::pair<std::string, std::string>>;
    std::string Catalogue(const Entries& banners, const Entries& popups) {
        auto list = [this](const Entries& es) {
            std::string s = "[";
            for (std::size_t i = 0; i < es.size(); ++i) {
                // Only a leading "/" gets the server's address: "/good.png" becomes a full one,
                // while "../x.png" stays as it is. Nothing is escaped, so entries must already be
                // valid inside a JSON string.
                std::string img = es[i].first.rfind("/", 0) == 0 ? m_server.Url(es[i].first) : es[i].first;
                s += (i ? "," : "") + std::string(R"({"img":")") + img + R"(","url":")" + es[i].second + "\"}";
            }
            return s + "]";
        };
        return R"({"banners":)" + list(banners) + R"(,"popups":)" + list(popups) + "}";
    }

    std::string m_dir;
    std::int64_t m_now = kStartSecond;
    testsupport::LoopbackServer m_server;
    platform::CurlWebClient m_web;
    platform::TypeRegistry m_registry;
    platform::RecordingLinkOpener m_links;
    // Declared last and so destroyed first, before the registry and the services above it.
    std::unique_ptr<platform::Runtime> m_runtime;
};

}  // namespace crosspromotest
