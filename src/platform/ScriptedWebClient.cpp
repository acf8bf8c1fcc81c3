/*
 * Answers web requests from a table of prepared responses keyed by URL. Get only queues a request;
 * Poll looks up the answer and finishes it, so a route changed between the two calls still takes
 * effect.
 */
#include "platform/ScriptedWebClient.h"

#include "platform/Log.h"

namespace platform {

void ScriptedWebClient::Serve(const std::string& url, std::string_view body) {
    Serve(url, std::vector<std::uint8_t>(body.begin(), body.end()));
}

void ScriptedWebClient::Serve(const std::string& url, std::vector<std::uint8_t> body) {
    WebResponse r;
    r.ok = true;
    r.status = 200;
    r.body = std::move(body);
    m_routes[url] = std::move(r);
}

void ScriptedWebClient::Fail(const std::string& url, const std::string& error) {
    WebResponse r;
    r.error = error;
    m_routes[url] = std::move(r);
}

void ScriptedWebClient::Forget(const std::string& url) { m_routes.erase(url); }

std::shared_ptr<WebRequest> ScriptedWebClient::Get(const std::string& url, const WebLimits& limits) {
    m_requested.push_back(url);
    // A refused address is recorded but not queued, so Poll does not handle it.
    if (!IsAllowedUrl(url)) return Failed(url, "not an http or https address");
    auto request = std::make_shared<WebRequest>(url);
    m_pending.push_back({request, limits});
    return request;
}

void ScriptedWebClient::Poll() {
    std::vector<Pending> due;
    // Emptying the queue first means a Get made while a request finishes waits for the next Poll
    // and cannot disturb this loop.
    due.swap(m_pending);
    for (Pending& p : due) {
        auto it = m_routes.find(p.request->Url());
        WebResponse r;
        if (it == m_routes.end()) {
            r.status = 404;
            r.error = "HTTP status 404";
        } else {
            r = it->second;
            if (r.ok && r.body.size() > p.limits.maxBodyBytes) {
                // Starting from a blank response drops the body and the ok flag. A body of exactly
                // maxBodyBytes still passes.
                r = WebResponse{};
                r.status = 200;
                r.error = "body larger than the limit of " + std::to_string(p.limits.maxBodyBytes) + " bytes";
            }
        }
        if (!r.ok) Log::Error("web: GET " + Printable(p.request->Url()) + " failed: " + r.error);
        p.request->Finish(std::move(r));
    }
}

}  // namespace platform
