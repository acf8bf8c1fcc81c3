// Hostile catalogues and servers: whatever the server sends, the app does not
// crash, writes nothing outside the cache, caches nothing that is not a
// picture under a plain name, keeps the stored catalogue, and is ready for
// the next download.
#include "CrossPromoFixture.h"
#include "platform/FieldTypes.h"

namespace crosspromotest {
namespace {

using testsupport::PngText;

// Each refusal is judged against one snapshot of the data folder taken at the end of SetUp, so a
// loop can try many bad inputs in turn: a refused case must leave the folder as it was, or the
// following cases fail as well.
class CrossPromoHostileTest : public CrossPromoTest {
protected:
    void SetUp() override {
        // The base part comes first: it creates the folder and points the template at
        // /catalogue.json, which the launch below depends on.
        CrossPromoTest::SetUp();
        // A first run stores a good catalogue of one icon.
        m_server.Serve("/good.png", PngText(32, 32, {10, 20, 30, 255}));
        m_good = Catalogue({{"/good.png", "https://example.org/good"}}, {});
        m_server.Serve("/catalogue.json", m_good, "application/json");
        Launch();
        RunUntilIdle();
        // Stops here if the good catalogue was not stored, since an unchanged folder would then
        // prove nothing.
        ASSERT_EQ(StoredFile(), m_good);
        m_before = DataFiles();
    }

    // A launch that downloads `catalogue` (or whatever the catalogue route
    // does, when empty) must log `expected` and change no file.
    void ExpectRefused(const std::string& name, const std::string& expected) {
        // Capturing starts before the launch, so messages logged while the scene loads count too.
        // The clock need not move: a launch downloads whatever the interval says.
        platform::LogCapture log;
        Launch();
        RunUntilIdle();
        EXPECT_TRUE(log.Contains(expected)) << name;
        EXPECT_FALSE(log.Contains("refresh stored json")) << name;
        // Compares names and contents of all files below the data folder, so a stray new file
        // fails as surely as a changed catalogue.
        EXPECT_EQ(DataFiles(), m_before) << name;
        EXPECT_FALSE(Manager()->IsDownloading()) << name;
    }

    std::string m_good;
    // Path relative to the data folder, mapped to the file's content.
    std::map<std::string, std::string> m_before;
};

TEST_F(CrossPromoHostileTest, ImageNamesThatAreNotPlainBaseNamesAreFailedImages) {
    m_server.Serve("/x.png", PngText(8, 8, {1, 1, 1, 255}));
    // The bare server address. Catalogue() puts it only before entries that start with a slash, so
    // these cases spell out whole addresses and "../x.png" or "a/b" reach the app untouched.
    const std::string base = m_server.Url("");
    // The query case differs from the "?raw=1" that the manager tests use, which is dropped from
    // the name and accepted; "?v=2" has to fail.
    const std::pair<const char*, std::string> cases[] = {
        {"a parent path", "../x.png"},
        {"a parent path in the address", base + "/icons/..%2f..%2fx.png"},
        {"dot dot", base + "/icons/.."},
        {"dot", base + "/icons/."},
        {"a folder", "a/b"},
        {"an empty name", base + "/icons/"},
        {"an empty address", ""},
        {"a 300-character name", base + "/" + std::string(296, 'n') + ".png"},
        {"a backslash", base + "/..\\\\x.png"},  // JSON text for a single backslash
        {"a query", base + "/x.png?v=2"},
    };
    for (const auto& [name, img] : cases) {
        m_server.Serve("/catalogue.json", Catalogue({{img, ""}}, {}), "application/json");
        ExpectRefused(name, "cross promo : Load Failed");
    }
    // A name of 100 characters is still fine.
    std::string hundred(96, 'h');
    // 96 letters and ".png" make 100 characters, against 296 + 4 = 300 in the refused case.
    m_server.Serve("/" + hundred + ".png", PngText(8, 8, {1, 1, 1, 255}));
    m_server.Serve("/catalogue.json", Catalogue({{"/" + hundred + ".png", ""}}, {}), "application/json");
    // This launch has to come after the loop: it stores a new catalogue and picture, so the folder
    // no longer matches m_before.
    Launch();
    RunUntilIdle();
    EXPECT_TRUE(platform::Files::Exists(m_dir + "/data/crosspromo/" + hundred + ".png"));
}

TEST_F(CrossPromoHostileTest, BodiesThatAreNoPictureAreNeverCached) {
    testsupport::NotHttpService notHttp;
    m_server.Serve("/page.png", "<html><body>Sorry, this page is not here</body></html>", "text/html");
    // 50 << 20 is 52,428,800 bytes, far above the 4,194,304 allowed for an image.
    m_server.Huge("/huge.png", std::size_t{50} << 20, false);
    // Only 8,000 pixels in all, but 2000 is more than 1024 on one side, so a check of the area
    // alone would let it through.
    m_server.Serve("/wide.png", PngText(2000, 4, {1, 1, 1, 255}));
    m_server.Redirect("/to-file.png", "file:///etc/hostname");
    // The target is no HTTP service, so just the general failure prefix is expected for it, not a
    // particular reason.
    m_server.Redirect("/to-other.png", "http://127.0.0.1:" + std::to_string(notHttp.Port()) + "/x.png");
    const std::pair<const char*, const char*> cases[] = {
        {"/page.png", "not a PNG or JPEG picture"},          {"/huge.png", "body larger than the limit of 4194304 bytes"},
        {"/wide.png", "over the limit of 1024x1024"},        {"/missing.png", "HTTP status 404"},
        {"/to-file.png", "only http and https are allowed"}, {"/to-other.png", "cross promo : Load Failed"},
    };
    for (const auto& [path, expected] : cases) {
        // The good picture is listed beside the bad one to show that a single failed image is
        // enough to keep the whole catalogue from being stored.
        m_server.Serve("/catalogue.json", Catalogue({{"/good.png", "https://example.org/good"}, {path, ""}}, {}),
                       "application/json");
        ExpectRefused(path, expected);
    }
}

TEST_F(CrossPromoHostileTest, MalformedCataloguesAreRefusedAndLaterDownloadsStillRun) {
    // 10,000 entries of at most 45 bytes come to about 450,000 bytes, below the catalogue limit of
    // 1,048,576, so the refusal is due to the content and not to the size of the body.
    std::string many = R"({"banners":[)";
    for (int i = 0; i < 10000; ++i)
        many += std::string(i ? "," : "") + R"({"img":"http://127.0.0.1/)" + std::to_string(i) + R"(.png","url":""})";
    many += R"(],"popups":[]})";
    // All of these arrive intact and are turned down when read, hence "catalogue refused" and not
    // "Json Load Failed". A null entry inside a list is refused, while a null in place of a list
    // is accepted, as the next test shows.
    const std::pair<const char*, std::string> cases[] = {
        {"not JSON", "banners: yes"},
        {"empty", ""},
        {"a list", "[]"},
        {"a null entry", R"({"banners":[null],"popups":[]})"},
        {"a number for an address", R"({"banners":[{"img":5,"url":""}],"popups":[]})"},
        {"a number for a link", R"({"banners":[{"img":"http://127.0.0.1/a.png","url":5}],"popups":[]})"},
        {"an object for a list", R"({"banners":[],"popups":{}})"},
        {"a text for a list", R"({"banners":"none"})"},
        {"deep nesting", R"({"banners":[],"popups":[],"x":)" + std::string(200, '[') + std::string(200, ']') + "}"},
        {"10,000 entries", many},
        {"bad UTF-8", "{\"banners\":[{\"img\":\"\xff\xfe\",\"url\":\"\"}],\"popups\":[]}"},
    };
    for (const auto& [name, text] : cases) {
        m_server.Serve("/catalogue.json", text, "application/json");
        ExpectRefused(name, "cross promo : catalogue refused");
    }
    // The network side of the catalogue.
    testsupport::NotHttpService notHttp;
    // From here on the transfer itself fails. The reason follows the prefix without a space, so
    // the expected texts run together.
    m_server.Remove("/catalogue.json");
    ExpectRefused("a 404", "cross promo : Json Load FailedHTTP status 404");
    // Rewrites the template on disk, which takes effect with the launch inside ExpectRefused; a
    // run already going keeps its old address.
    UseCatalogue(m_server.Url("/cat-huge"));
    m_server.Huge("/cat-huge", std::size_t{50} << 20, true);
    ExpectRefused("50 MB", "cross promo : Json Load Failedbody larger than the limit of 1048576 bytes");
    UseCatalogue(m_server.Url("/cat-to-file"));
    m_server.Redirect("/cat-to-file", "file:///etc/passwd");
    ExpectRefused("a redirect to a file", "only http and https are allowed");
    UseCatalogue(m_server.Url("/cat-to-other"));
    m_server.Redirect("/cat-to-other", "http://127.0.0.1:" + std::to_string(notHttp.Port()) + "/");
    ExpectRefused("a redirect to another service", "cross promo : Json Load Failed");

    // A refused catalogue leaves nothing half done: the next download runs and stores.
    UseCatalogue(m_server.Url("/catalogue2.json"));
    std::string next = Catalogue({{"/good.png", "https://example.org/next"}}, {});
    m_server.Serve("/catalogue2.json", next, "application/json");
    Launch();
    m_server.Serve("/catalogue2.json", R"({"banners":[null],"popups":[]})", "application/json");
    RunUntilIdle();
    m_server.Serve("/catalogue2.json", next, "application/json");
    // An hour on the clock keeps the interval from blocking the download, and going to Other and
    // back makes a new menu visit. There is no new launch, so the same manager has to recover by
    // itself.
    AdvanceClock(3600);
    Open("Other");
    Open("Menu");
    RunUntilIdle();
    EXPECT_EQ(StoredFile(), next);
}

TEST_F(CrossPromoHostileTest, MissingAndNullFieldsReadAsEmptyInADownloadAsInTheStoredFile) {
    // Each text, downloaded over the stored one-icon catalogue, is stored as
    // the catalogue on the right; the same text as the stored file, with no
    // server, is shown as that catalogue too.
    const std::string good = m_server.Url("/good.png");
    const struct {
        const char* name;
        std::string text;
        std::string stored;
    } cases[] = {
        {"no pop-ups", R"({"banners":[{"img":")" + good + R"(","url":"b"}]})", Catalogue({{"/good.png", "b"}}, {})},
        {"null pop-ups", R"({"banners":[{"img":")" + good + R"(","url":"b"}],"popups":null})",
         Catalogue({{"/good.png", "b"}}, {})},
        {"null banners", R"({"banners":null,"popups":[{"img":")" + good + R"(","url":"p"}]})",
         Catalogue({}, {{"/good.png", "p"}})},
        {"no link", R"({"banners":[{"img":")" + good + R"("}],"popups":[]})", Catalogue({{"/good.png", ""}}, {})},
        {"a null link", R"({"banners":[{"img":")" + good + R"(","url":null}]})", Catalogue({{"/good.png", ""}}, {})},
        {"no lists", "{}", Catalogue({}, {})},
        {"null lists", R"({"banners":null,"popups":null})", Catalogue({}, {})},
    };
    for (const auto& c : cases) {
        // Puts the one-icon catalogue back before each launch. The first two cases give the same
        // result, so without this the second would count as unchanged and log no refresh.
        ASSERT_TRUE(platform::Files::WriteAllText(m_dir + "/data/crosspromo.txt", m_good));
        m_server.Serve("/catalogue.json", c.text, "application/json");
        platform::LogCapture log;
        Launch();
        RunUntilIdle();
        EXPECT_FALSE(log.Contains("catalogue refused")) << c.name;
        EXPECT_TRUE(log.Contains("cross promo : refresh stored json")) << c.name;
        // The stored text is the completed form and not the bytes received: "{}" becomes
        // {"banners":[],"popups":[]}.
        EXPECT_EQ(StoredFile(), c.stored) << c.name;
    }
    // With the route gone each download ends in a 404, so what the manager holds can only come
    // from the file.
    m_server.Remove("/catalogue.json");
    for (const auto& c : cases) {
        ASSERT_TRUE(platform::Files::WriteAllText(m_dir + "/data/crosspromo.txt", c.text));
        platform::LogCapture log;
        Launch();
        RunUntilIdle();
        EXPECT_FALSE(log.Contains("is unusable")) << c.name;
        // Checks the data in memory, written out as JSON, against the same text the download had
        // to store, so both ways of reading must agree.
        EXPECT_EQ(platform::JsonRecord::ToJson(Manager()->Persister()->StoredData()), c.stored) << c.name;
    }
}

}  // namespace
}  // namespace crosspromotest
