// Web downloads: a plain GET of an http or https address with limits on the
// body, the redirects and the time taken. A request never blocks the frame:
// the client moves its transfers on once a frame (Poll, called by the
// runtime before routines resume), and a routine waits for the result by
// awaiting a WebGet.
#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/Routine.h"

namespace platform {

struct WebLimits {
    std::size_t maxBodyBytes = std::size_t{1} << 20;
    long connectTimeoutMs = 10'000;
    long totalTimeoutMs = 30'000;
    long maxRedirects = 5;
};

struct WebResponse {
    bool ok = false;    // a 2xx answer whose whole body arrived within the limits
    long status = 0;    // the last HTTP status seen (0: none)
    std::string error;  // why it failed; empty when ok
    std::vector<std::uint8_t> body;
};

// One download, shared by the client and whoever waits for it. Dropping every
// handle but the client's abandons the transfer at the next poll.
class WebRequest {
public:
    explicit WebRequest(std::string url) : m_url(std::move(url)) {}
    const std::string& Url() const { return m_url; }
    bool IsDone() const { return m_done; }
    const WebResponse& Response() const { return m_response; }
    WebResponse TakeResponse() { return std::move(m_response); }

    // For clients: the request ends with this response.
    void Finish(WebResponse response);

private:
    std::string m_url;
    bool m_done = false;
    WebResponse m_response;
};

class WebClient {
public:
    virtual ~WebClient() = default;
    // Starts a GET. A refused address gives a request that is done at once.
    virtual std::shared_ptr<WebRequest> Get(const std::string& url, const WebLimits& limits) = 0;
    // Moves every transfer on without waiting; finished ones become done here.
    virtual void Poll() = 0;

    static WebClient* Current();
    static void SetCurrent(WebClient* client);

    // Printable ASCII, at most 8 KiB, "http://" or "https://" (any case) and a host.
    static bool IsAllowedUrl(std::string_view url);
    // The address as it may appear in a log line (cut, non-printable bytes escaped).
    static std::string Printable(std::string_view url);
    // A request that is already done with `error` (and a logged line).
    static std::shared_ptr<WebRequest> Failed(const std::string& url, const std::string& error);
};

// Starts a GET with the current client (a failed request when there is none).
std::shared_ptr<WebRequest> StartWebGet(const std::string& url, const WebLimits& limits);

// Resumes once the download has ended, with its response:
//     WebGet get(url, limits);
//     WebResponse r = co_await get;
// Keep the awaitable a named local: GCC 12 destroys a temporary awaitable
// with non-trivial members twice inside a coroutine.
struct WebGet {
    WebGet(std::string u, WebLimits l) : url(std::move(u)), limits(l) {}
    std::string url;
    WebLimits limits;
    std::shared_ptr<WebRequest> request;

    bool await_ready() {
        request = StartWebGet(url, limits);
        return request->IsDone();
    }
    void await_suspend(Routine::Handle h) {
        h.promise().wait = RoutineWait::Until;
        h.promise().until = [r = request] { return r->IsDone(); };
    }
    WebResponse await_resume() { return request->TakeResponse(); }
};

}  // namespace platform
