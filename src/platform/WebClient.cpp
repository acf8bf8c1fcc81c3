/*
 * Starts web downloads through one process-wide client, and makes requests that are already over
 * when none can start. StartWebGet looks the client up on each call, so SetCurrent has to come
 * first; without a client the caller gets a finished, failed request rather than null and can wait
 * on it like any other.
 */
#include "platform/WebClient.h"

#include "platform/Log.h"
#include "platform/ProcessScope.h"
#include "platform/UrlText.h"

namespace platform {

namespace {

WebClient* g_client = nullptr;

}  // namespace

void WebRequest::Finish(WebResponse response) {
    m_response = std::move(response);
    m_done = true;
}

WebClient* WebClient::Current() {
    ProcessScope::Require("WebClient::Current");
    return g_client;
}
void WebClient::SetCurrent(WebClient* client) { g_client = client; }

bool WebClient::IsAllowedUrl(std::string_view url) {
    if (!IsPlainAsciiUrl(url)) return false;
    std::size_t rest = 0;
    if (StartsWithNoCase(url, "http://"))
        rest = 7;
    else if (StartsWithNoCase(url, "https://"))
        rest = 8;
    else
        return false;
    return url.size() > rest && url[rest] != '/';
}

std::string WebClient::Printable(std::string_view url) { return PrintableUrl(url); }

std::shared_ptr<WebRequest> WebClient::Failed(const std::string& url, const std::string& error) {
    Log::Error("web: GET " + Printable(url) + " failed: " + error);
    auto r = std::make_shared<WebRequest>(url);
    WebResponse response;
    response.error = error;
    // Finished before it is handed out, so WebGet finds it done and the routine goes on without
    // suspending.
    r->Finish(std::move(response));
    return r;
}

std::shared_ptr<WebRequest> StartWebGet(const std::string& url, const WebLimits& limits) {
    WebClient* client = WebClient::Current();
    if (!client) return WebClient::Failed(url, "no web client");
    return client->Get(url, limits);
}

}  // namespace platform
