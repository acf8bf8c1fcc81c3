// The cross-promotion system over real HTTP on 127.0.0.1: the first download
// fills the cache and the stored catalogue and the views show it; later
// visits respect the interval; a launch without the server works from the
// cache; a changed catalogue replaces the stored one only once all of its
// images arrived; the pop-up cycles through its entries; a run started away
// from the menu shows nothing there.
#include "CrossPromoFixture.h"

#include "platform/Sprite.h"
#include "platform/Texture2D.h"

namespace crosspromotest {
namespace {

using testsupport::AsText;
using testsupport::PngText;

class CrossPromoFlowTest : public CrossPromoTest {
protected:
    void SetUp() override {
        CrossPromoTest::SetUp();
        m_server.Serve("/icons/a.png", PngText(64, 64, {255, 0, 0, 255}));
        m_server.Serve("/icons/b.png", PngText(64, 64, {0, 255, 0, 255}));
        m_server.Serve("/icons/c.png", PngText(48, 48, {0, 0, 255, 255}));
        m_server.Serve("/pics/p1.png", PngText(300, 200, {255, 255, 0, 255}));
        m_server.Serve("/pics/p2.jpg", AsText(testsupport::Jpeg(120, 120)));
        m_v1 = Catalogue({{"/icons/a.png", "https://example.org/a"},
                          {"/icons/b.png?raw=1", "https://example.org/b"},
                          {"/icons/c.png", ""}},
                         {{"/pics/p1.png", "https://example.org/p1"}, {"/pics/p2.jpg", ""}});
        m_server.Serve("/catalogue.json", m_v1, "application/json");
    }
    int ImageHits() {
        int n = 0;
        for (const char* p :
             {"/icons/a.png", "/icons/b.png", "/icons/c.png", "/icons/d.png", "/pics/p1.png", "/pics/p2.jpg"})
            n += m_server.Hits(p);
        return n;
    }
    std::string m_v1;
};

TEST_F(CrossPromoFlowTest, TheFirstDownloadFillsTheCacheAndTheViewsShowIt) {
    platform::LogCapture log;
    Launch();
    EXPECT_TRUE(log.Contains("cross promo : cross promo doesnt exist, create new"));
    EXPECT_FALSE(Banner()->IsVisible());  // nothing stored yet
    RunUntilIdle();
    EXPECT_TRUE(log.Contains("cross promo : load json  success"));
    EXPECT_TRUE(log.Contains("cross promo : Start downloading, Image banner total : 3"));
    EXPECT_TRUE(log.Contains("cross promo : Start downloading, Image popup total : 2"));
    EXPECT_TRUE(log.Contains("cross promo : refresh stored json"));
    EXPECT_EQ(log.ErrorCount(), 0);

    // "?raw=1" is not part of the name, and the JPEG is cached as PNG.
    EXPECT_EQ(CachedFiles(), (std::vector<std::string>{"a.png", "b.png", "c.png", "p1.png", "p2.jpg"}));
    auto jpegAsPng = platform::Files::ReadAllBytes(m_dir + "/data/crosspromo/p2.jpg");
    ASSERT_TRUE(jpegAsPng && jpegAsPng->size() > 8);
    EXPECT_EQ((*jpegAsPng)[1], 'P');
    EXPECT_EQ(StoredFile(), m_v1);

    // The banner slides in from above at once, with three of its four slots filled, evenly spread.
    EXPECT_TRUE(Banner()->IsVisible());
    EXPECT_EQ(Banner()->transform()->anchoredPosition().y, Banner()->HidePos().y);
    EXPECT_FLOAT_EQ(Banner()->HidePos().y - Banner()->ShowPos().y, 100.0f);
    Run(0.35f);
    EXPECT_EQ(Banner()->transform()->anchoredPosition(), Banner()->ShowPos());
    EXPECT_EQ(ShownIcons(), (std::vector<std::string>{"https://example.org/a", "https://example.org/b", ""}));
    auto& slots = Banner()->m_icons;
    EXPECT_EQ(slots[0]->m_image->sprite->texture()->width(), 64);
    float x0 = slots[0]->GetX(), x1 = slots[1]->GetX(), x2 = slots[2]->GetX();
    EXPECT_NEAR(x1, 0.0f, 1e-3f);
    EXPECT_NEAR(x0, -x2, 1e-3f);
    float gap = x1 - x0 - slots[0]->GetWidth();
    EXPECT_NEAR(Banner()->GetWidth() / 2 + x0 - slots[0]->GetWidth() / 2, gap, 1e-3f);  // the same gap at the ends

    // Tapping an icon opens its link; the one without a link opens nothing.
    slots[1]->OnPress();
    slots[2]->OnPress();
    EXPECT_EQ(m_links.Opened(), std::vector<std::string>{"https://example.org/b"});

    // Away from the menu the banner goes; back on the menu within the hour
    // nothing is downloaded, and the banner and pop-up come back after 2 s.
    int catalogueHits = m_server.Hits("/catalogue.json");
    Open("Other");
    EXPECT_FALSE(Banner()->IsVisible());
    Open("Menu");
    EXPECT_TRUE(log.Contains("cross promo : try to load json, but interval too short"));
    Run(1.9f);
    EXPECT_FALSE(Banner()->IsVisible());
    EXPECT_FALSE(Popup()->IsVisible());
    Run(0.2f);
    EXPECT_TRUE(Banner()->IsVisible());
    ASSERT_TRUE(Popup()->IsVisible());
    EXPECT_EQ(m_server.Hits("/catalogue.json"), catalogueHits);

    // The pop-up shows its entries in turn.
    ASSERT_TRUE(Popup()->m_icon->gameObject()->activeSelf());
    EXPECT_EQ(Popup()->m_icon->m_image->sprite->texture()->width(), 300);
    Popup()->OnClose();
    EXPECT_FALSE(Popup()->IsVisible());
    EXPECT_EQ(Popup()->IndexPopup(), 1);
    EXPECT_EQ(Popup()->m_icon->m_image->sprite->texture()->width(), 120);
    Popup()->m_icon->OnPress();  // no link: nothing opens, the pop-up moves on
    EXPECT_EQ(Popup()->IndexPopup(), 0);
    EXPECT_EQ(m_links.Opened().size(), 1u);
}

TEST_F(CrossPromoFlowTest, ALaunchWithoutTheServerWorksFromTheCache) {
    Launch();
    RunUntilIdle();
    int imageHits = ImageHits();
    auto before = DataFiles();

    m_server.Remove("/catalogue.json");
    platform::LogCapture log;
    Launch();
    RunUntilIdle();
    EXPECT_TRUE(log.Contains("cross promo : Json Load Failed"));
    EXPECT_TRUE(log.Contains("HTTP status 404"));
    EXPECT_EQ(ImageHits(), imageHits);
    EXPECT_EQ(DataFiles(), before);
    Run(2.4f);
    EXPECT_TRUE(Banner()->IsVisible());
    EXPECT_EQ(ShownIcons().size(), 3u);

    // After the failure the next menu visit tries again, interval or not.
    m_server.Serve("/catalogue.json", m_v1, "application/json");
    Open("Other");
    Open("Menu");
    RunUntilIdle();
    EXPECT_TRUE(log.Contains("cross promo : load json  success"));
    EXPECT_EQ(ImageHits(), imageHits);  // all cached
    EXPECT_EQ(DataFiles(), before);     // the same catalogue: the stored file is untouched
}

TEST_F(CrossPromoFlowTest, AChangedCatalogueReplacesTheStoredOneOnlyWhenEveryImageArrived) {
    Launch();
    RunUntilIdle();
    const std::string stored = StoredFile();

    // A new icon whose image is missing: the update is dropped, the old catalogue stays.
    std::string v2 = Catalogue(
        {{"/icons/a.png", "https://example.org/a"}, {"/icons/d.png", "https://example.org/d"}, {"/icons/c.png", ""}},
        {{"/pics/p1.png", "https://example.org/p1"}});
    m_server.Serve("/catalogue.json", v2, "application/json");
    AdvanceClock(3600);
    platform::LogCapture log;
    Open("Other");
    Open("Menu");
    RunUntilIdle();
    EXPECT_TRUE(log.Contains("cross promo : Load FailedHTTP status 404"));
    EXPECT_FALSE(log.Contains("refresh stored json"));
    EXPECT_EQ(StoredFile(), stored);
    EXPECT_EQ(CachedFiles().size(), 5u);
    Run(2.4f);
    EXPECT_EQ(ShownIcons(), (std::vector<std::string>{"https://example.org/a", "https://example.org/b", ""}));

    // Once the image is there the next visit stores the new catalogue (the failure reset the interval).
    m_server.Serve("/icons/d.png", PngText(64, 64, {9, 9, 9, 255}));
    Open("Other");
    Open("Menu");
    RunUntilIdle();
    EXPECT_TRUE(log.Contains("cross promo : refresh stored json"));
    EXPECT_EQ(StoredFile(), v2);
    EXPECT_EQ(ShownIcons(), (std::vector<std::string>{"https://example.org/a", "https://example.org/d", ""}));

    // Only a new order still counts as a change, and downloads no image.
    int imageHits = ImageHits();
    std::string reordered = Catalogue(
        {{"/icons/c.png", ""}, {"/icons/a.png", "https://example.org/a"}, {"/icons/d.png", "https://example.org/d"}},
        {{"/pics/p1.png", "https://example.org/p1"}});
    m_server.Serve("/catalogue.json", reordered, "application/json");
    AdvanceClock(3600);
    Open("Other");
    Open("Menu");
    RunUntilIdle();
    EXPECT_EQ(StoredFile(), reordered);
    EXPECT_EQ(ImageHits(), imageHits);
}

TEST_F(CrossPromoFlowTest, ThePopupShowsItsThreeEntriesInTurnAndStartsOverAfterTheLast) {
    m_server.Serve("/pics/p3.png", PngText(80, 90, {0, 255, 255, 255}));
    m_server.Serve("/catalogue.json",
                   Catalogue({{"/icons/a.png", ""}}, {{"/pics/p1.png", ""}, {"/pics/p2.jpg", ""}, {"/pics/p3.png", ""}}),
                   "application/json");
    Launch();
    RunUntilIdle();
    Open("Other");
    Open("Menu");
    Run(2.1f);
    // Closed twice, the third entry is next; closed (or tapped) once more, the first.
    const struct {
        int width;
        bool tap;
    } turns[] = {{300, false}, {120, false}, {80, true}, {300, false}};
    for (const auto& t : turns) {
        ASSERT_TRUE(Popup()->IsVisible());
        ASSERT_TRUE(Popup()->m_icon->gameObject()->activeSelf());
        EXPECT_EQ(Popup()->m_icon->m_image->sprite->texture()->width(), t.width);
        if (t.tap)
            Popup()->m_icon->OnPress();
        else
            Popup()->OnClose();
        EXPECT_FALSE(Popup()->IsVisible());
        Popup()->Show(0);
    }
}

TEST_F(CrossPromoFlowTest, ARunStartedAwayFromTheMenuShowsNoBannerThereAndDownloadsOnce) {
    Launch();
    RunUntilIdle();
    const int catalogueHits = m_server.Hits("/catalogue.json");
    // The next run starts in the other scene, which holds the engine.
    auto menu = platform::Files::ReadAllText(m_dir + "/assets/scenes/menu.json");
    ASSERT_TRUE(menu);
    Write("scenes/other.json", *menu);
    Launch("Other");
    RunUntilIdle();
    Run(3.0f);
    EXPECT_FALSE(Banner()->IsVisible());
    EXPECT_FALSE(Popup()->IsVisible());
    EXPECT_EQ(m_server.Hits("/catalogue.json"), catalogueHits + 1) << "the start downloads, the first scene does not";
    // On the menu both come as usual.
    Open("Menu");
    Run(2.1f);
    EXPECT_TRUE(Banner()->IsVisible());
    EXPECT_TRUE(Popup()->IsVisible());
}

TEST_F(CrossPromoTest, AnEmptyAddressNeverDownloads) {
    UseCatalogue("");
    platform::LogCapture log;
    Launch();
    Run(0.1f);
    Open("Other");
    Open("Menu");
    Run(0.1f);
    int lines = 0;
    for (const auto& l : log.Lines()) lines += l.text == "cross promo : empty json url";
    EXPECT_EQ(lines, 2);
    EXPECT_EQ(m_server.TotalHits(), 0);
    EXPECT_FALSE(Banner()->IsVisible());
}

TEST_F(CrossPromoTest, WithTheAdsSwitchedOffTheBannerShowsButNotThePopup) {
    m_server.Serve("/i.png", PngText(32, 32, {1, 2, 3, 255}));
    m_server.Serve("/catalogue.json", Catalogue({{"/i.png", ""}}, {{"/i.png", ""}}), "application/json");
    Launch();
    RunUntilIdle();
    Manager()->SetAdsStatus(false);
    Open("Other");
    Open("Menu");
    Run(2.5f);
    EXPECT_TRUE(Banner()->IsVisible());
    EXPECT_FALSE(Popup()->IsVisible());
    // A pop-up waiting to show is dropped when the menu is left.
    Manager()->SetAdsStatus(true);
    Open("Other");
    Open("Menu");
    Run(1.0f);
    Open("Other");
    Run(2.0f);
    EXPECT_FALSE(Popup()->IsVisible());
}

}  // namespace
}  // namespace crosspromotest
