// The web client against servers on 127.0.0.1: plain downloads, and every
// limit a hostile server can run into (size, time, redirects, protocols),
// each ending as an error with its reason and a log line, never a crash and
// never a blocked frame.
#include <gtest/gtest.h>

#include <chrono>
#include <memory>
#include <string>
#include <thread>

#include "platform/CurlWebClient.h"
#include "platform/Log.h"
#include "platform/ScriptedWebClient.h"
#include "support/LoopbackServer.h"

namespace {

using platform::CurlWebClient;
using platform::WebLimits;
using platform::WebRequest;
using testsupport::LoopbackServer;

// Polls as a frame loop would, until the request ends (or 20 s pass).
void Pump(platform::WebClient& client, const WebRequest& request) {
    // The steady clock is not moved by changes to the system time. Running out of time is not
    // reported here, so callers have to check IsDone themselves.
    auto until = std::chrono::steady_clock::now() + std::chrono::seconds(20);
    while (!request.IsDone() && std::chrono::steady_clock::now() < until) {
        client.Poll();
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
}

// A failure has to keep its reason: the 404 leaves ok false but the status readable, with an empty
// body and the same text in the log.
TEST(WebClientTest, DownloadsABodyWithoutBlockingAndTellsFailuresApart) {
    LoopbackServer server;
    server.Serve("/catalogue.json", R"({"banners":[],"popups":[]})", "application/json");
    CurlWebClient client;

    auto ok = client.Get(server.Url("/catalogue.json"), WebLimits{});
    EXPECT_FALSE(ok->IsDone());  // nothing happens until the client is polled
    Pump(client, *ok);
    ASSERT_TRUE(ok->IsDone());
    EXPECT_TRUE(ok->Response().ok) << ok->Response().error;
    EXPECT_EQ(ok->Response().status, 200);
    EXPECT_EQ(std::string(ok->Response().body.begin(), ok->Response().body.end()), R"({"banners":[],"popups":[]})");

    platform::LogCapture log;
    auto missing = client.Get(server.Url("/nothing.json"), WebLimits{});
    Pump(client, *missing);
    EXPECT_FALSE(missing->Response().ok);
    EXPECT_EQ(missing->Response().status, 404);
    EXPECT_EQ(missing->Response().error, "HTTP status 404");
    EXPECT_TRUE(missing->Response().body.empty());
    EXPECT_TRUE(log.Contains("HTTP status 404"));
    // Finished transfers leave the client, whether they succeeded or failed.
    EXPECT_EQ(client.ActiveCount(), 0u);
}

TEST(WebClientTest, EveryLimitEndsTheTransferWithItsReason) {
    LoopbackServer server;
    testsupport::NotHttpService notHttp;
    // Both bodies are 50 MiB against a limit of 1 MiB. The sized one announces its length and
    // could be refused early, while the chunked one gives no size, so the limit has to hold while
    // bytes arrive.
    server.Huge("/huge-chunked", std::size_t{50} << 20, false);
    server.Huge("/huge-sized", std::size_t{50} << 20, true);
    server.Drip("/drip");
    server.Redirect("/to-file", "file:///etc/passwd");
    server.Redirect("/to-other-service", "http://127.0.0.1:" + std::to_string(notHttp.Port()) + "/");
    server.Serve("/end", "arrived");
    // Each hop leads to the one below it and hop0 to /end, so /hopN takes N + 1 redirects: /hop4
    // needs five, /hop5 six.
    for (int i = 0; i < 6; ++i)
        server.Redirect("/hop" + std::to_string(i), i == 0 ? "/end" : "/hop" + std::to_string(i - 1));

    WebLimits limits;
    limits.maxBodyBytes = std::size_t{1} << 20;
    limits.totalTimeoutMs = 1500;  // the drip would otherwise take the full 30 s
    struct Case {
        std::string url;
        std::string error;  // the start of the expected reason
    };
    const Case cases[] = {
        {server.Url("/huge-chunked"), "body larger than the limit of 1048576 bytes"},
        {server.Url("/huge-sized"), "body larger than the limit of 1048576 bytes"},
        {server.Url("/drip"), "timed out"},
        {server.Url("/to-file"), "only http and https are allowed"},
        {server.Url("/to-other-service"), ""},  // any reason, as long as it fails
        {server.Url("/hop5"), "more than 5 redirects"},
        {"file:///etc/passwd", "not an http or https address"},
        {"ftp://127.0.0.1/x", "not an http or https address"},
        {"http://", "not an http or https address"},
        {"http://127.0.0.1/a b", "not an http or https address"},
    };
    // One client serves all the cases, so a transfer that ended badly must not disturb those after
    // it.
    CurlWebClient client;
    for (const Case& c : cases) {
        // Created anew for each address, so that exactly one error line can be expected from each.
        platform::LogCapture log;
        auto r = client.Get(c.url, limits);
        // Returns at once for a request that was refused by Get and is already done.
        Pump(client, *r);
        ASSERT_TRUE(r->IsDone()) << c.url;
        EXPECT_FALSE(r->Response().ok) << c.url;
        EXPECT_TRUE(r->Response().body.empty()) << c.url;
        EXPECT_FALSE(r->Response().error.empty()) << c.url;
        // rfind with position 0 tests whether the error starts with the expected text. An empty
        // expectation matches any reason, and the check above ensures that there is one.
        EXPECT_EQ(r->Response().error.rfind(c.error, 0), 0u) << c.url << ": " << r->Response().error;
        EXPECT_EQ(log.ErrorCount(), 1) << c.url;
    }
    // Five redirects are allowed.
    auto fine = client.Get(server.Url("/hop4"), limits);
    Pump(client, *fine);
    EXPECT_TRUE(fine->Response().ok) << fine->Response().error;
    EXPECT_EQ(std::string(fine->Response().body.begin(), fine->Response().body.end()), "arrived");
}

// The handle returned by Get keeps the transfer wanted. Once the caller lets go of it, the next
// Poll ends the transfer instead of following the slow response to its end.
TEST(WebClientTest, ATransferNobodyWaitsForIsDropped) {
    LoopbackServer server;
    server.Drip("/drip");
    CurlWebClient client;
    auto r = client.Get(server.Url("/drip"), WebLimits{});
    // The first Poll gets the transfer going, so that it is dropped while running and not before
    // it began.
    client.Poll();
    EXPECT_EQ(client.ActiveCount(), 1u);
    r.reset();
    client.Poll();
    EXPECT_EQ(client.ActiveCount(), 0u);
}

// The scripted client keeps the rhythm of the real one: nothing is answered inside Get except a
// refusal, and a single Poll answers the rest.
TEST(WebClientTest, TheScriptedClientAnswersAtThePollWithTheSameLimits) {
    platform::ScriptedWebClient client;
    client.Serve("http://test/a", "0123456789");
    WebLimits small;
    small.maxBodyBytes = 4;
    auto fits = client.Get("http://test/a", WebLimits{});
    // Same address, but ten bytes against a limit of four. The limits belong to the request, so
    // its neighbour still succeeds.
    auto tooBig = client.Get("http://test/a", small);
    auto unknown = client.Get("http://test/b", WebLimits{});
    auto refused = client.Get("file:///x", WebLimits{});
    EXPECT_FALSE(fits->IsDone());
    // An address of the wrong kind is refused straight away, without waiting for a Poll.
    EXPECT_TRUE(refused->IsDone());
    client.Poll();
    EXPECT_TRUE(fits->Response().ok);
    EXPECT_EQ(fits->Response().body.size(), 10u);
    EXPECT_FALSE(tooBig->Response().ok);
    EXPECT_EQ(unknown->Response().error, "HTTP status 404");
    // The refused address is recorded as well, so the list shows what was asked for and not just
    // what was served.
    EXPECT_EQ(client.Requested().size(), 4u);
}

}  // namespace
