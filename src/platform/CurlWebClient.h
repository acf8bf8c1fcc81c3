// The real web client over libcurl's multi interface (the only place libcurl
// appears; the library is opened at the first transfer, so a run that
// downloads nothing never loads it). Transfers move on only inside Poll, which never waits; http and
// https are the only protocols, also after a redirect, and every limit of
// WebLimits ends the transfer with its own error text and a log line.
#pragma once

#include <memory>
#include <vector>

#include "platform/WebClient.h"

namespace platform {

class CurlWebClient final : public WebClient {
public:
    CurlWebClient();
    ~CurlWebClient() override;
    CurlWebClient(const CurlWebClient&) = delete;
    CurlWebClient& operator=(const CurlWebClient&) = delete;

    std::shared_ptr<WebRequest> Get(const std::string& url, const WebLimits& limits) override;
    void Poll() override;
    // Transfers still running.
    std::size_t ActiveCount() const { return m_transfers.size(); }

private:
    struct Transfer;
    void Finish(Transfer& t, int code);

    void* m_multi = nullptr;  // made at the first transfer
    bool m_multiFailed = false;
    std::vector<std::unique_ptr<Transfer>> m_transfers;
};

}  // namespace platform
