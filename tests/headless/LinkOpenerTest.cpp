/*
 * Checks which links may be opened and how an allowed one reaches the program that opens it.
 * OpenURL tests a link first and passes it to the current LinkOpener only if it is allowed;
 * refusals are logged. The desktop opener is run against a small shell script that writes down its
 * arguments, and it repeats the check for callers that skip OpenURL.
 */
#include "platform/DesktopLinkOpener.h"
#include "platform/Files.h"
#include "platform/LinkOpener.h"
#include "platform/Log.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <thread>

using namespace platform;

// The scheme matches in any letter case and something must follow it. Web links need the two
// slashes, store links only the colon. Spaces, control characters and bytes outside ASCII refuse
// the whole link.
TEST(LinkOpener, AllowsOnlyWebAndStoreLinks) {
    struct Case {
        const char* url;
        bool allowed;
    } cases[] = {
        {"http://example.org", true},
        {"https://example.org/path?q=1&r=2#frag", true},
        {"HTTPS://EXAMPLE.ORG", true},
        {"market://details?id=org.example.app", true},
        {"itms-apps://apps.example.com/app/id123", true},
        {"ItMs-ApPs:x", true},
        {"https://", false},
        {"market:", false},
        {"", false},
        {"file:///etc/passwd", false},
        {"javascript:alert(1)", false},
        {"mailto:someone@example.org", false},
        {"ftp://example.org", false},
        {"https:example.org", false},
        {" https://example.org", false},
        {"https://example.org/a b", false},
        {"https://example.org/\ta", false},
        {"https://example.org/\na", false},
        {"https://example.org/\x7f", false},
        {"https://example.org/\xc2\xa0", false},  // a no-break space
        {"--help https://example.org", false},
    };
    for (const Case& c : cases) EXPECT_EQ(LinkOpener::IsAllowed(c.url), c.allowed) << c.url;
}

TEST(LinkOpener, RefusedLinksAreLoggedAndNeverReachTheOpener) {
    struct Counting : LinkOpener {
        int calls = 0;
        bool Open(const std::string&) override { return ++calls > 0; }
    } opener;
    LinkOpener::SetCurrent(&opener);
    LogCapture log;
    EXPECT_FALSE(OpenURL("file:///etc/passwd"));
    // The length is given so that the zero byte and the b after it are part of the link.
    EXPECT_FALSE(OpenURL(std::string_view("https://a\0b", 11)));
    EXPECT_TRUE(OpenURL("https://example.org"));
    LinkOpener::SetCurrent(nullptr);
    EXPECT_FALSE(OpenURL("https://example.org")) << "no opener";
    EXPECT_EQ(opener.calls, 1);
    // Two refused links and one call with no opener set.
    EXPECT_EQ(log.ErrorCount(), 3);
    EXPECT_TRUE(log.Contains("link refused: file:///etc/passwd"));
    EXPECT_TRUE(log.Contains("https://a\\x00b")) << "unprintable bytes are escaped in the log";
}

// The opener runs without a shell: every character of the link reaches the program as one argument.
TEST(LinkOpener, DesktopOpenerPassesTheLinkAsOneArgument) {
    char tmpl[] = "/tmp/pf-link-XXXXXX";
    std::string dir = mkdtemp(tmpl);
    const std::string fake = dir + "/opener", out = dir + "/args", pwned = dir + "/pwned";
    // Writes the argument count and the first argument to a side file, then renames it, so the
    // output is complete as soon as it exists.
    ASSERT_TRUE(Files::WriteAllText(fake, "#!/bin/sh\nprintf '%s|%s' \"$#\" \"$1\" > \"$0.tmp\" && mv \"$0.tmp\" \"" + out +
                                              "\"\n"));
    chmod(fake.c_str(), 0755);
    // ${IFS} stands in for the space that IsAllowed would refuse. A shell reading this link would
    // create the pwned file.
    const std::string url = "https://example.org/?a=$(touch${IFS}" + pwned + ")&b=`touch${IFS}" + pwned + "`;touch|x'\"";
    ASSERT_TRUE(LinkOpener::IsAllowed(url));
    DesktopLinkOpener opener(fake);
    LogCapture log;
    ASSERT_TRUE(opener.Open(url));
    // The program may still be running when Open returns, so wait up to 5 s (500 times 10 ms) for
    // its output.
    for (int i = 0; i < 500 && !Files::Exists(out); ++i) std::this_thread::sleep_for(std::chrono::milliseconds(10));
    EXPECT_EQ(Files::ReadAllText(out).value_or("<not run>"), "1|" + url);
    EXPECT_FALSE(Files::Exists(pwned));

    EXPECT_FALSE(opener.Open("file:///etc/passwd")) << "refused even when called directly";
    DesktopLinkOpener missing(dir + "/no-such-program");
    EXPECT_FALSE(missing.Open("https://example.org"));
    // One error for the refused link and one for the program that could not be started.
    EXPECT_EQ(log.ErrorCount(), 2);
    std::filesystem::remove_all(dir);
}
