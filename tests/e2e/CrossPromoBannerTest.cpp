// The menu's cross-promotion banner in a real headless run: as shipped (no
// catalogue address) the top of the menu stays as drawn; pointed at a
// catalogue on 127.0.0.1 the banner slides in with its icons, and tapping
// an icon asks the grown-ups' question instead of opening the link.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "AppRun.h"
#include "platform/Files.h"
#include "platform/Texture2D.h"
#include "support/LoopbackServer.h"

namespace {

using e2e::PixelFromTop;
using platform::Color32;

int Difference(Color32 a, Color32 b) { return std::abs(a.r - b.r) + std::abs(a.g - b.g) + std::abs(a.b - b.b); }

// Copies the shipped scenes and templates (pictures and sounds are linked) and
// sets the catalogue address; the privacy prompt counts as accepted.
std::string Prepare(const std::string& dir, const std::string& catalogue) {
    namespace fs = std::filesystem;
    const std::string real = PF_ASSETS_DIR;
    fs::create_directories(dir + "/assets");
    fs::copy(real + "/scenes", dir + "/assets/scenes", fs::copy_options::recursive);
    fs::copy(real + "/templates", dir + "/assets/templates", fs::copy_options::recursive);
    fs::create_directory_symlink(real + "/resources", dir + "/assets/resources");
    std::string path = dir + "/assets/templates/Systems/CrossPromoManager.json";
    std::string text = platform::Files::ReadAllText(path).value_or("");
    const std::string from = R"("m_jsonUrlAndroid": "")";
    auto at = text.find(from);
    if (at != std::string::npos) text.replace(at, from.size(), R"("m_jsonUrlAndroid": ")" + catalogue + "\"");
    platform::Files::WriteAllText(path, text);
    fs::create_directories(dir + "/data");
    platform::Files::WriteAllText(dir + "/data/privacypolicy.txt", R"({"m_firstStart":false})");
    return dir + "/assets";
}

TEST(CrossPromoBanner, TheMenuShowsTheBannerFromALocalCatalogue) {
    testsupport::LoopbackServer server;
    std::string banners;
    for (const char* name : {"balloon", "rainbow", "star", "sun"}) {
        auto png = platform::Files::ReadAllBytes(std::string(PF_ASSETS_DIR) + "/resources/Stickers/" + name + ".png");
        ASSERT_TRUE(png);
        server.Serve(std::string("/") + name + ".png", std::string(png->begin(), png->end()), "image/png");
        banners += std::string(banners.empty() ? "" : ",") + R"({"img":")" + server.Url(std::string("/") + name + ".png") +
                   R"(","url":"https://example.org/)" + name + "\"}";
    }
    server.Serve("/catalogue.json", R"({"banners":[)" + banners + R"(],"popups":[]})", "application/json");

    std::string plainDir = e2e::TempDir("crosspromo-plain");
    std::string plainAssets = Prepare(plainDir, "");
    auto plain = e2e::RunApp({"--headless", "--assets", plainAssets, "--data-dir", plainDir + "/data", "--size", "540x960",
                              "--frames", "150", "--screenshot", plainDir + "/menu.png"},
                             plainDir);
    ASSERT_EQ(plain.status, 0) << plain.output;
    EXPECT_NE(plain.output.find("cross promo : empty json url"), std::string::npos);

    std::string dir = e2e::TempDir("crosspromo-banner");
    std::string assets = Prepare(dir, server.Url("/catalogue.json"));
    std::string script = dir + "/tap.json";
    // Wait for the banner, take a picture, tap the first icon, take another.
    platform::Files::WriteAllText(script, R"([{"wait": 2.0}, {"screenshot": ")" + dir + R"(/banner.png"},
        {"tap": [91, 44]}, {"wait": 0.3}, {"screenshot": ")" +
                                              dir + R"(/gate.png"}])");
    auto run = e2e::RunApp({"--headless", "--assets", assets, "--data-dir", dir + "/data", "--size", "540x960", "--script",
                            script, "--frames", "160"},
                           dir);
    ASSERT_EQ(run.status, 0) << run.output;
    EXPECT_NE(run.output.find("cross promo : refresh stored json"), std::string::npos) << run.output;
    EXPECT_EQ(platform::Files::ListFiles(dir + "/data/crosspromo"),
              (std::vector<std::string>{"balloon.png", "rainbow.png", "star.png", "sun.png"}));
    EXPECT_EQ(run.output.find("open link"), std::string::npos) << "a link left the app without the question";

    platform::Texture2D before = e2e::LoadPng(plainDir + "/menu.png");
    platform::Texture2D banner = e2e::LoadPng(dir + "/banner.png");
    // The four icon slots along the top: each now shows its icon.
    for (int x : {91, 213, 327, 449})
        EXPECT_GT(Difference(PixelFromTop(before, x, 44), PixelFromTop(banner, x, 44)), 60) << "slot at x " << x;
    // Below the strip the menu is as drawn.
    EXPECT_LT(Difference(PixelFromTop(before, 270, 500), PixelFromTop(banner, 270, 500)), 10);
    // The tap brought up the gate's card over the middle of the screen.
    platform::Texture2D gate = e2e::LoadPng(dir + "/gate.png");
    EXPECT_GT(Difference(PixelFromTop(banner, 270, 300), PixelFromTop(gate, 270, 300)), 60);
}

}  // namespace
