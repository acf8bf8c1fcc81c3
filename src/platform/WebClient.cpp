#include "platform/WebClient.h"

#include <cstdio>

#include "platform/Log.h"
#include "platform/ProcessScope.h"

namespace platform {

namespace {

WebClient* g_client = nullptr;

bool StartsWithNoCase(std::string_view s, std::string_view prefix) {
    if (s.size() < prefix.size()) return false;
    for (std::size_t i = 0; i < prefix.size(); ++i) {
        char c = s[i];
        if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
        if (c != prefix[i]) return false;
    }
    return true;
}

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
    if (url.size() > 8192) return false;
    for (char ch : url) {
        auto c = static_cast<unsigned char>(ch);
        if (c <= 0x20 || c >= 0x7f) return false;
    }
    std::size_t rest = 0;
    if (StartsWithNoCase(url, "http://"))
        rest = 7;
    else if (StartsWithNoCase(url, "https://"))
        rest = 8;
    else
        return false;
    return url.size() > rest && url[rest] != '/';
}

std::string WebClient::Printable(std::string_view url) {
    constexpr std::size_t kMax = 200;
    std::string out;
    for (std::size_t i = 0; i < url.size() && i < kMax; ++i) {
        auto c = static_cast<unsigned char>(url[i]);
        if (c > 0x20 && c < 0x7f) {
            out += static_cast<char>(c);
        } else {
            char buf[5];
            std::snprintf(buf, sizeof buf, "\\x%02X", c);
            out += buf;
        }
    }
    if (url.size() > kMax) out += "...";
    return out;
}

std::shared_ptr<WebRequest> WebClient::Failed(const std::string& url, const std::string& error) {
    Log::Error("web: GET " + Printable(url) + " failed: " + error);
    auto r = std::make_shared<WebRequest>(url);
    WebResponse response;
    response.error = error;
    r->Finish(std::move(response));
    return r;
}

std::shared_ptr<WebRequest> StartWebGet(const std::string& url, const WebLimits& limits) {
    WebClient* client = WebClient::Current();
    if (!client) return WebClient::Failed(url, "no web client");
    return client->Get(url, limits);
}

}  // namespace platform
