// A web client without a network, for tests and runs that must not go
// online: it answers from a table of addresses, applying the body limit like
// the real client, and records every address asked for. Answers arrive at
// the next Poll, as a real transfer's would at the earliest.
#pragma once

#include <map>
#include <string>
#include <vector>

#include "platform/WebClient.h"

namespace platform {

class ScriptedWebClient final : public WebClient {
public:
    // `url` answers 200 with `body`.
    void Serve(const std::string& url, std::string_view body);
    void Serve(const std::string& url, std::vector<std::uint8_t> body);
    // `url` fails with `error`.
    void Fail(const std::string& url, const std::string& error);
    void Forget(const std::string& url);

    std::shared_ptr<WebRequest> Get(const std::string& url, const WebLimits& limits) override;
    void Poll() override;

    // Every address asked for, refused ones included, in order.
    const std::vector<std::string>& Requested() const { return m_requested; }
    void ClearRequested() { m_requested.clear(); }

private:
    struct Pending {
        std::shared_ptr<WebRequest> request;
        WebLimits limits;
    };
    std::map<std::string, WebResponse> m_routes;
    std::vector<Pending> m_pending;
    std::vector<std::string> m_requested;
};

}  // namespace platform
